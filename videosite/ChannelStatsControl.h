#pragma once
// The site's statistics page: the channel's fans, total views and the day's income over all days of the
// history, each a line plot with its title, the latest value (short count) and the day range under its axis.
// It shows the history again whenever the page is shown and, while shown, after every day change; while the
// history is empty a note stands in for the plots.
#include <array>
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LinePlot.h"
#include "platform/ui/Text.h"
#include "videosite/ChannelHistoryFile.h"

class ZodadivoManager;

class ChannelStatsControl : public engine::ComponentOf<ChannelStatsControl> {
public:
    static constexpr const char* kEmptyNote = "还没有数据，睡一觉看看吧";

    // What one plot shows of each day.
    enum class Measure { Fans, Views, Income };
    static constexpr int kMeasureCount = 3;
    static int64_t ValueOf(const ChannelDay& day, Measure measure);

    struct Plot {
        engine::Ref<engine::Text> title;
        engine::Ref<engine::LinePlot> line;
        engine::Ref<engine::Text> latest;
        engine::Ref<engine::Text> firstDay;  // under the axis's left end
        engine::Ref<engine::Text> lastDay;   // under its right end
    };

    // Scene values.
    engine::Ref<ZodadivoManager> site;
    std::array<Plot, kMeasureCount> plots;       // in Measure order
    engine::Ref<engine::GameObject> plotsPanel;  // hidden while the history is empty
    engine::Ref<engine::GameObject> emptyNote;   // shown while it is

    void Refresh();

    void OnEnable() override;
    void Update() override;

private:
    void ShowPlot(Plot& plot, Measure measure);
    int shownRevision_ = -1;
};
