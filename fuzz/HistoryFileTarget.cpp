// The channel's history beside the save, and what the statistics page makes of it. The days a load keeps
// are those up to the save's day; a day recorded after the load must come back with the others.
#include <climits>

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/GameStatics.h"
#include "videosite/ChannelHistory.h"
#include "videosite/ChannelStatsControl.h"
#include "videosite/ShortCount.h"

namespace {

constexpr ChannelStatsControl::Measure kMeasures[] = {ChannelStatsControl::Measure::Fans,
                                                      ChannelStatsControl::Measure::Views,
                                                      ChannelStatsControl::Measure::Income};

// The texts the statistics page and the home page write of the figures.
void WriteFigures(const std::vector<ChannelDay>& days) {
    for (const ChannelDay& day : days)
        for (const ChannelStatsControl::Measure measure : kMeasures) {
            const int64_t value = ChannelStatsControl::ValueOf(day, measure);
            FuzzExpect(!ConvertNum(value).empty() && !GroupThousands(value).empty(),
                       "a count written as nothing");
        }
}

}  // namespace

void FuzzHistoryFile(std::string_view input) {
    fuzz::ResetGameStatics();
    fuzz::FreshFolder();
    const std::string path = fuzz::FileInFolder("fuzz.save.history");
    fuzz::WriteWhole(path, input);

    ChannelHistory everything;
    everything.Load(path, INT_MAX);
    WriteFigures(everything.days());
    if (everything.days().empty()) return;

    // A save a few days behind the history: the later days go.
    const int lastDay = everything.days()[everything.days().size() / 2].day;
    ChannelHistory history;
    history.Load(path, lastDay);
    for (const ChannelDay& day : history.days())
        FuzzExpect(day.day <= lastDay, "a day after the save's is kept");
    WriteFigures(history.days());

    history.RecordDay({lastDay, 1, 2, 3});
    FuzzExpect(ChannelHistoryFile(path).Read() == history.days(), "the written history reads back otherwise");
}
