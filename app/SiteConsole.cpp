/*
 * Writes the video site's whole state as one JSON object, both the underlying data and the texts
 * its pages show. SiteSection finds the ZodadivoManager and passes it, with one shared writer,
 * through the page helpers, each adding its own keys to the open object. Many labels have no named
 * reference and are reached by child index, so the layout of the page objects is part of what this
 * code relies on. Missing parts become empty texts, false or null, and only a missing manager
 * leaves the section empty.
 */
#include "app/SiteConsole.h"

#include "app/SceneComponents.h"
#include "editor/ChooseFileContentControl.h"
#include "platform/console/DumpJson.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "videosite/VideoContentHeighControl.h"
#include "videosite/VideoPageCommentControl.h"
#include "videosite/ChannelStatsControl.h"
#include "videosite/ZodadivoManager.h"

namespace {

using Writer = engine::DumpWriter;

// Writes the key even when the reference is empty, so a missing label looks the same as a blank
// one.
void WriteLabel(Writer& w, const char* key, const engine::Ref<engine::Text>& label) {
    w.Key(key);
    engine::WriteDumpString(w, label ? label->text : "");
}

void WriteHome(Writer& w, const ZodadivoManager& site) {
    // Paired by index with `homeFigureTexts`: index 0 is fans, index 3 is likes. The loop runs
    // over the texts, so this list needs a name for each of them, in the same order.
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
    // Gathers the whole-number figures so that one loop can write them in this order;
    // `growthScore` is fractional and is written separately. The comments appear only as a count.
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

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

void WriteNamePanel(Writer& w, const ZodadivoManager& site) {
    w.Key("namePanel");
    w.StartObject();
    w.Key("active");
    w.Bool(Shown(site.enterNamePanel.Get()));
    w.EndObject();
}

// Searches depth first, testing the object itself before its children, and returns the first list
// met. Active flags are not looked at, so the list is found in a closed panel too.
const ChooseFileContentControl* ListIn(const engine::GameObject& object) {
    if (const auto* list = object.GetComponent<ChooseFileContentControl>()) return list;
    for (const engine::Transform* child : object.transform().children())
        if (const auto* list = ListIn(child->gameObject())) return list;
    return nullptr;
}

// The upload page's list of raw videos: each entry's label, in list order, as its last opening built it.
void WriteUploadList(Writer& w, const ZodadivoManager& site) {
    w.Key("uploadList");
    w.StartObject();
    w.Key("active");
    w.Bool(Shown(site.chooseVideoPanel.Get()));
    w.Key("entries");
    w.StartArray();
    const auto* list = site.chooseVideoPanel ? ListIn(*site.chooseVideoPanel) : nullptr;
    // The fallback is an empty vector so that a missing list makes the loop run zero times. Both
    // branches yield one vector type, and the loop keeps that temporary alive until it ends.
    for (const engine::Transform* item : list ? list->transform().children() : std::vector<engine::Transform*>{}) {
        // The label is the entry's second child. An entry without it still writes an empty text,
        // so positions in the array match the entries.
        const engine::Transform* label = item->GetChild(1);
        const auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
        engine::WriteDumpString(w, text ? text->text : "");
    }
    w.EndArray();
    w.EndObject();
}

// The picture the chosen cover shows, null while it is hidden.
void WriteChosenCoverPicture(Writer& w, const ZodadivoManager& site) {
    w.Key("chosenCoverPicture");
    // Tests the cover's own flag, not its parents', so the picture is reported even while the page
    // around it is closed.
    if (site.chosenCover && site.chosenCover->gameObject().activeSelf())
        engine::WriteDumpString(w, site.chosenCover->sprite);
    else
        w.Null();
}

// The object down `path` of child indices, or nullptr: quietly, a dump logs nothing.
const engine::GameObject* ChildAt(const engine::GameObject* root, std::initializer_list<int> path) {
    // Each step goes one level down: {2, 0} takes child 2 of the root, then child 0 of that. Once
    // a step finds nothing, `root` stays null for the remaining indices, and an empty path returns
    // the root itself.
    for (int index : path) {
        const engine::Transform* child = root ? root->transform().GetChild(index) : nullptr;
        root = child ? &child->gameObject() : nullptr;
    }
    return root;
}

// A broken path and an object without a Text both end as an empty string under the same key.
void WriteChildText(Writer& w, const char* key, const engine::GameObject& root, std::initializer_list<int> path) {
    const engine::GameObject* at = ChildAt(&root, path);
    const auto* label = at ? at->GetComponent<engine::Text>() : nullptr;
    w.Key(key);
    engine::WriteDumpString(w, label ? label->text : "");
}

// Shown children of `parent`, each written by `entry`.
template <class Entry>
void WriteShownChildren(Writer& w, const engine::GameObject* parent, Entry entry) {
    // Only a child's own flag counts, so entries are listed even while the parent is hidden. The
    // array is written without a parent as well, because the caller has already written its key.
    w.StartArray();
    if (parent)
        for (const engine::Transform* child : parent->transform().children())
            if (child->gameObject().activeSelf()) entry(child->gameObject());
    w.EndArray();
}

// The management list's entries that have copies (the rows in view), top first, as shown.
void WriteManagement(Writer& w, engine::Application& app) {
    // Follows the order of the count cells in an entry, which differs from the order used for the
    // home figures.
    static constexpr const char* kCounts[] = {"views", "comments", "coins", "collections", "likes"};
    const auto* list = FirstIncludingInactive<VideoContentHeighControl>(app.scene());
    w.Key("management");
    w.StartObject();
    w.Key("countText");
    engine::WriteDumpString(w, list && list->videoCountText ? list->videoCountText->text : "");
    w.Key("entries");
    // The entries are direct children of the object that carries the list component.
    WriteShownChildren(w, list ? &list->gameObject() : nullptr, [&](const engine::GameObject& entry) {
        w.StartObject();
        w.Key("name");
        engine::WriteDumpString(w, entry.name);
        WriteChildText(w, "title", entry, {1});
        // Child 2 holds the counts, one cell per index, with the number in the cell's child 1: for
        // k = 2 the path {2, 2, 1} leads to `coins`. The bound is the list class's constant, so
        // the local names must cover that many.
        for (int k = 0; k < VideoContentHeighControl::kCounts; ++k) WriteChildText(w, kCounts[k], entry, {2, k, 1});
        w.EndObject();
    });
    w.EndObject();
}

void WriteComments(Writer& w, const VideoPageCommentControl* comments) {
    w.Key("noComment");
    // Follows the notice's own flag and does not check whether the comments below are in fact
    // empty.
    w.Bool(comments && comments->noCommentText && comments->noCommentText->activeSelf());
    w.Key("comments");
    WriteShownChildren(w, comments ? comments->commentsParent.Get() : nullptr, [&](const engine::GameObject& entry) {
        w.StartObject();
        WriteChildText(w, "name", entry, {1});
        WriteChildText(w, "level", entry, {2, 0});
        WriteChildText(w, "text", entry, {3});
        // The object's being switched on is the information here; it needs no text. An entry
        // without a child 5 reads as false.
        const engine::GameObject* mark = ChildAt(&entry, {5});
        w.Key("isUp");
        w.Bool(mark && mark->activeSelf());
        w.EndObject();
    });
}

// The video page's labels as shown, its content object's name (the shown video's ID) and its comments.
void WriteVideoPage(Writer& w, const ZodadivoManager& site) {
    // Five levels below the panel; any missing level gives null.
    const engine::GameObject* page = ChildAt(site.videoPagePanel.Get(), {1, 0, 0, 0, 0});
    w.Key("videoPage");
    w.StartObject();
    // Without the content object its keys are left out entirely, while the comments further down
    // are still written.
    if (page) {
        const engine::GameObject& content = *page;
        w.Key("name");
        engine::WriteDumpString(w, content.name);
        WriteChildText(w, "title", content, {0});
        WriteChildText(w, "views", content, {1});
        WriteChildText(w, "likes", content, {3, 1});
        WriteChildText(w, "coins", content, {4, 1});
        WriteChildText(w, "collections", content, {5, 1});
        WriteChildText(w, "commentCount", content, {8});
        // The field's current content is read, so text typed but not yet sent shows up here.
        const engine::GameObject* input = ChildAt(&content, {9});
        const auto* field = input ? input->GetComponent<engine::InputField>() : nullptr;
        w.Key("commentInput");
        engine::WriteDumpString(w, field ? field->text() : "");
    }
    WriteComments(w, site.videoPageCommentControl.Get());
    w.EndObject();
}

void WriteChannelDay(Writer& w, const ChannelDay& day) {
    // Every member is widened to 64 bits so that one loop can write them without cutting off large
    // values.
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
    // Gives the number of points on the line, not their positions, and 0 when there is no line.
    w.Int(plot.line ? static_cast<int>(plot.line->points.size()) : 0);
    w.EndObject();
}

// The statistics page: the history's days (oldest first), the last one, and the page as shown.
void WriteStats(Writer& w, const ZodadivoManager& site, const ChannelStatsControl* page) {
    // Bound by reference, so a long history is not copied for the dump.
    const std::vector<ChannelDay>& days = site.history.days();
    w.Key("stats");
    w.StartObject();
    w.Key("days");
    w.StartArray();
    for (const ChannelDay& day : days) WriteChannelDay(w, day);
    w.EndArray();
    w.Key("last");
    // The last day is a repeat of the final entry in `days`; an empty history has no back element,
    // so it must take the null branch.
    if (days.empty())
        w.Null();
    else
        WriteChannelDay(w, days.back());
    w.Key("note");
    w.Bool(page && page->emptyNote && page->emptyNote->activeSelf());
    w.Key("plots");
    w.StartArray();
    // The days above come from the site's history, so they are written even when there is no
    // statistics page; only the note and the plots depend on it.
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
        // -1 covers missing pages, and the test below keeps any negative value from being used as
        // an index into `pages`.
        const int shown = site->sitePages ? site->sitePages->shown() : -1;
        if (shown >= 0 && site->sitePages->pages[shown].page)
            engine::WriteDumpString(w, site->sitePages->pages[shown].page->name);
        else
            w.Null();
        // The first three are static members of the manager class, the last two belong to the
        // instance found.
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
        // An unset choice is written as null, which keeps it apart from any real ID, 0 included.
        if (site->chosenRawVideoID)
            w.Int(*site->chosenRawVideoID);
        else
            w.Null();
        WriteInfoPanel(w, *site);
        WriteNamePanel(w, *site);
        WriteUploadList(w, *site);
        WriteChosenCoverPicture(w, *site);
        WriteHome(w, *site);
        // Takes the application instead of the site, because its list component is found by
        // searching the scene.
        WriteManagement(w, app);
        WriteVideoPage(w, *site);
        w.Key("videos");
        w.StartArray();
        // Writes every stored video, whereas `management` above covers just the rows that have a
        // shown object.
        for (const Video& video : site->videos) WriteVideo(w, video);
        w.EndArray();
        WriteStats(w, *site, FirstIncludingInactive<ChannelStatsControl>(app.scene()));
        w.EndObject();
    });
}

}  // namespace

// One section covers the whole site, so its parts are read in the same call and describe the same
// moment.
void AddSiteConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("site", [&app] { return SiteSection(app); });
}
