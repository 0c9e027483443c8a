// The site's statistics page: three plots side by side (fans, total views, the day's income), each in its
// own card with the title and latest value over the plot and the day range under its axis; a note in their
// place while the history is empty.
#include <array>

#include "platform/ui/LinePlot.h"
#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/ChannelStatsControl.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;
using engine::TextAnchor;

struct PlotCard {
    const char* name;
    const char* title;
};
constexpr std::array<PlotCard, ChannelStatsControl::kMeasureCount> kCards{
    {{"FansPlot", "粉丝"}, {"ViewsPlot", "总播放"}, {"IncomePlot", "每日收益"}}};
constexpr float kCardMargin = 20.0f;
constexpr float kHeaderHeight = 90.0f;  // title and latest value
constexpr float kFooterHeight = 60.0f;  // the day range
constexpr float kLineWidth = 6.0f;

// The card's share of the panel's width: the i-th of three columns.
void PlaceInColumn(GameObject& card, int column) {
    auto* rect = card.GetComponent<engine::RectTransform>();
    const float columns = ChannelStatsControl::kMeasureCount;
    rect->anchorMin = {column / columns, 0};
    rect->anchorMax = {(column + 1) / columns, 1};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {-2 * kCardMargin, -2 * kCardMargin};
}

engine::LinePlot& BuildLine(GameObject& card) {
    GameObject& area = ui::MakePanel(card, "PlotArea", {}, site::kBack, "");
    area.GetComponent<engine::RectTransform>()->Stretch(kGap, kFooterHeight, kGap, kHeaderHeight);
    GameObject& object = ui::MakeRect(area, "Line", {});
    object.GetComponent<engine::RectTransform>()->Stretch(kGap, 0, kGap, kGap);
    auto& line = object.AddComponent<engine::LinePlot>();
    line.color = site::kAccent;
    line.lineWidth = kLineWidth;
    line.axisColor = site::kMuted;
    return line;
}

ChannelStatsControl::Plot BuildCard(GameObject& panel, int column) {
    const PlotCard& card = kCards[column];
    GameObject& object = ui::MakePanel(panel, card.name, {}, site::kCard);
    PlaceInColumn(object, column);
    ChannelStatsControl::Plot plot;
    plot.title = &ui::MakeLabel(object, "Title", card.title, {{0, 1}, {kGap, -10}, {280, 70}}, 40, site::kInk,
                                TextAnchor::MiddleLeft);
    plot.latest = &ui::MakeLabel(object, "Latest", "", {{1, 1}, {-kGap, -10}, {300, 70}}, 48, site::kAccent,
                                 TextAnchor::MiddleRight);
    plot.line = &BuildLine(object);
    plot.firstDay = &ui::MakeLabel(object, "FirstDay", "", {{0, 0}, {kGap, 5}, {240, 50}}, 30, site::kMuted,
                                   TextAnchor::MiddleLeft);
    plot.lastDay = &ui::MakeLabel(object, "LastDay", "", {{1, 0}, {-kGap, 5}, {240, 50}}, 30, site::kMuted,
                                  TextAnchor::MiddleRight);
    return plot;
}

}  // namespace

GameObject& BuildSiteStatsPage(GameObject& pages, ZodadivoManager& site) {
    GameObject& page = ui::MakeRect(pages, "StatsPage", {});
    page.GetComponent<engine::RectTransform>()->Stretch();
    auto& control = page.AddComponent<ChannelStatsControl>();
    control.site = &site;
    GameObject& plots = ui::MakeRect(page, "Plots", {});
    plots.GetComponent<engine::RectTransform>()->Stretch();
    for (int column = 0; column < ChannelStatsControl::kMeasureCount; ++column)
        control.plots[column] = BuildCard(plots, column);
    control.plotsPanel = &plots;
    control.emptyNote = &ui::MakeLabel(page, "EmptyNote", ChannelStatsControl::kEmptyNote,
                                       {{0.5f, 0.5f}, {0, 0}, {1200, 120}}, 48, site::kMuted)
                             .gameObject();
    return page;
}

}  // namespace desktop
