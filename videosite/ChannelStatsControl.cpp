/*
 * Shows the channel history as one plot per measure, with its latest value and its first and last
 * day. Refresh rebuilds everything when the page is enabled, and again when Update finds a
 * revision other than the one last shown, so an unchanged history costs one comparison.
 */
#include "videosite/ChannelStatsControl.h"

#include <string>

#include "videosite/ShortCount.h"
#include "videosite/ZodadivoManager.h"

namespace {

std::string DayText(int day) { return "第" + std::to_string(day) + "天"; }

}  // namespace

int64_t ChannelStatsControl::ValueOf(const ChannelDay& day, Measure measure) {
    switch (measure) {
        case Measure::Fans: return day.fans;
        case Measure::Views: return day.views;
        case Measure::Income: return day.income;
    }
    return 0;
}

void ChannelStatsControl::OnEnable() { Refresh(); }

void ChannelStatsControl::Update() {
    if (site && site->history.revision() != shownRevision_) Refresh();
}

void ChannelStatsControl::Refresh() {
    if (!site) return;
    shownRevision_ = site->history.revision();
    const bool empty = site->history.days().empty();
    if (plotsPanel) plotsPanel->SetActive(!empty);
    if (emptyNote) emptyNote->SetActive(empty);
    // The index doubles as the Measure, so the enumerators must run from 0 in the order of plots.
    for (int i = 0; i < kMeasureCount; ++i) ShowPlot(plots[i], static_cast<Measure>(i));
}

void ChannelStatsControl::ShowPlot(Plot& plot, Measure measure) {
    const std::vector<ChannelDay>& days = site->history.days();
    if (plot.line) {
        plot.line->points.clear();
        // The x value is the day number, not the position in the list, so missing days leave a
        // gap. Floats round large totals, while the label below is made from the exact integer.
        for (const ChannelDay& day : days)
            plot.line->points.emplace_back(static_cast<float>(day.day),
                                           static_cast<float>(ValueOf(day, measure)));
    }
    if (plot.latest) plot.latest->text = days.empty() ? "" : ConvertNum(ValueOf(days.back(), measure));
    if (plot.firstDay) plot.firstDay->text = days.empty() ? "" : DayText(days.front().day);
    if (plot.lastDay) plot.lastDay->text = days.empty() ? "" : DayText(days.back().day);
}
