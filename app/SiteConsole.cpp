#include "app/SiteConsole.h"

#include "app/SceneComponents.h"
#include "platform/console/DumpJson.h"
#include "videosite/ChannelStatsControl.h"
#include "videosite/ZodadivoManager.h"

namespace {

using Writer = engine::DumpWriter;

void WriteLabel(Writer& w, const char* key, const engine::Ref<engine::Text>& label) {
    w.Key(key);
    engine::WriteDumpString(w, label ? label->text : "");
}

void WriteHome(Writer& w, const ZodadivoManager& site) {
    static constexpr const char* kFigures[] = {"fans", "views", "comments", "likes", "coins", "collections"};
    w.Key("home");
    w.StartObject();
    WriteLabel(w, "dayCounter", site.dayCounterText);
    for (size_t i = 0; i < site.homeFigureTexts.size(); ++i) WriteLabel(w, kFigures[i], site.homeFigureTexts[i]);
    WriteLabel(w, "dayIncome", site.dayIncomeText);
    WriteLabel(w, "incomeSoFar", site.incomeSoFarText);
    w.EndObject();
}

void WriteVideo(Writer& w, const Video& video) {
    w.StartObject();
    w.Key("videoID");
    w.Int(video.videoID);
    w.Key("name");
    engine::WriteDumpString(w, video.name);
    const std::pair<const char*, int> figures[] = {{"views", video.views}, {"likes", video.likes},
                                                    {"coins", video.coins}, {"collections", video.collections},
                                                    {"newIncome", video.newIncome}, {"cover", video.gameSpriteNum},
                                                    {"comments", static_cast<int>(video.comments.size())}};
    for (const auto& [key, value] : figures) {
        w.Key(key);
        w.Int(value);
    }
    w.Key("growthScore");
    w.Double(video.growthScore);
    w.EndObject();
}

void WriteInfoPanel(Writer& w, const ZodadivoManager& site) {
    w.Key("infoPanel");
    w.StartObject();
    w.Key("active");
    w.Bool(site.infoPanel && site.infoPanel->activeInHierarchy());
    WriteLabel(w, "text", site.infoText);
    w.EndObject();
}

void WriteChannelDay(Writer& w, const ChannelDay& day) {
    const std::pair<const char*, int64_t> members[] = {
        {"day", day.day}, {"fans", day.fans}, {"views", day.views}, {"income", day.income}};
    w.StartObject();
    for (const auto& [key, value] : members) {
        w.Key(key);
        w.Int64(value);
    }
    w.EndObject();
}

void WriteStatsPlot(Writer& w, const ChannelStatsControl::Plot& plot) {
    w.StartObject();
    WriteLabel(w, "title", plot.title);
    WriteLabel(w, "latest", plot.latest);
    WriteLabel(w, "firstDay", plot.firstDay);
    WriteLabel(w, "lastDay", plot.lastDay);
    w.Key("points");
    w.Int(plot.line ? static_cast<int>(plot.line->points.size()) : 0);
    w.EndObject();
}

// The statistics page: the history's days (oldest first), the last one, and the page as shown.
void WriteStats(Writer& w, const ZodadivoManager& site, const ChannelStatsControl* page) {
    const std::vector<ChannelDay>& days = site.history.days();
    w.Key("stats");
    w.StartObject();
    w.Key("days");
    w.StartArray();
    for (const ChannelDay& day : days) WriteChannelDay(w, day);
    w.EndArray();
    w.Key("last");
    if (days.empty())
        w.Null();
    else
        WriteChannelDay(w, days.back());
    w.Key("note");
    w.Bool(page && page->emptyNote && page->emptyNote->activeSelf());
    w.Key("plots");
    w.StartArray();
    if (page)
        for (const ChannelStatsControl::Plot& plot : page->plots) WriteStatsPlot(w, plot);
    w.EndArray();
    w.EndObject();
}

std::string SiteSection(engine::Application& app) {
    const auto* site = FirstIncludingInactive<ZodadivoManager>(app.scene());
    if (!site) return {};
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("name");
        engine::WriteDumpString(w, site->upName);
        w.Key("page");
        const int shown = site->sitePages ? site->sitePages->shown() : -1;
        if (shown >= 0 && site->sitePages->pages[shown].page)
            engine::WriteDumpString(w, site->sitePages->pages[shown].page->name);
        else
            w.Null();
        const std::pair<const char*, int> counters[] = {{"days", ZodadivoManager::days},
                                                         {"fans", ZodadivoManager::fansCount},
                                                         {"incomeSoFar", ZodadivoManager::incomeSoFar},
                                                         {"videoID", site->videoID},
                                                         {"chosenCover", site->chosenCoverSpriteNum}};
        for (const auto& [key, value] : counters) {
            w.Key(key);
            w.Int(value);
        }
        w.Key("chosenRawVideoID");
        if (site->chosenRawVideoID)
            w.Int(*site->chosenRawVideoID);
        else
            w.Null();
        WriteInfoPanel(w, *site);
        WriteHome(w, *site);
        w.Key("videos");
        w.StartArray();
        for (const Video& video : site->videos) WriteVideo(w, video);
        w.EndArray();
        WriteStats(w, *site, FirstIncludingInactive<ChannelStatsControl>(app.scene()));
        w.EndObject();
    });
}

}  // namespace

void AddSiteConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("site", [&app] { return SiteSection(app); });
}
