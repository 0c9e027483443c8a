#include "app/SiteConsole.h"

#include "app/SceneComponents.h"
#include "editor/ChooseFileContentControl.h"
#include "platform/console/DumpJson.h"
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

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

void WriteNamePanel(Writer& w, const ZodadivoManager& site) {
    w.Key("namePanel");
    w.StartObject();
    w.Key("active");
    w.Bool(Shown(site.enterNamePanel.Get()));
    w.EndObject();
}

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
    for (const engine::Transform* item : list ? list->transform().children() : std::vector<engine::Transform*>{}) {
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
    if (site.chosenCover && site.chosenCover->gameObject().activeSelf())
        engine::WriteDumpString(w, site.chosenCover->sprite);
    else
        w.Null();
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
        WriteNamePanel(w, *site);
        WriteUploadList(w, *site);
        WriteChosenCoverPicture(w, *site);
        WriteHome(w, *site);
        w.Key("videos");
        w.StartArray();
        for (const Video& video : site->videos) WriteVideo(w, video);
        w.EndArray();
        w.EndObject();
    });
}

}  // namespace

void AddSiteConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("site", [&app] { return SiteSection(app); });
}
