/*
 * Writes the editor's state as one JSON object for the dump. EditorSection finds the EditManager,
 * hidden or not, and reaches the EditGameControl through it; the helpers then write the info panel
 * and the sources into the same writer. The manager decides whether the section exists, while a
 * missing control only empties the percentage and the sources.
 */
#include "app/EditorConsole.h"

#include "app/SceneComponents.h"
#include "editor/EditGameControl.h"
#include "editor/EditManager.h"
#include "editor/TrackSource.h"
#include "platform/console/DumpJson.h"

namespace {

using Writer = engine::DumpWriter;

void WriteInfoPanel(Writer& w, const EditManager& manager) {
    w.Key("infoPanel");
    w.StartObject();
    w.Key("active");
    // Counts as active only when the panel's parents are active too.
    w.Bool(manager.infoPanel && manager.infoPanel->activeInHierarchy());
    w.Key("text");
    engine::WriteDumpString(w, manager.infoText ? manager.infoText->text : "");
    w.EndObject();
}

void WriteSource(Writer& w, const TrackSource& source) {
    w.StartObject();
    w.Key("type");
    w.Int(source.sourceType);
    w.Key("lane");
    // The lane is not stored but worked out from the height, so `lane` and `y` come from the same
    // value.
    w.Int(TrackSource::LaneOf(source.height()));
    w.Key("x");
    w.Double(source.transform().localPosition.x);
    w.Key("y");
    w.Double(source.height());
    w.Key("active");
    w.Bool(source.isActive);
    w.EndObject();
}

// The sources on the track, in spawning order (the templates are not on it).
void WriteSources(Writer& w, const EditGameControl* control) {
    // The key and array are written even without a control or parent, which keeps the JSON's shape
    // fixed.
    w.Key("sources");
    w.StartArray();
    if (control && control->sourcesParent)
        for (const engine::Transform* child : control->sourcesParent->transform().children())
            if (const auto* source = child->gameObject().GetComponent<TrackSource>();
                source && !child->gameObject().destroyRequested())
                WriteSource(w, *source);
    w.EndArray();
}

std::string EditorSection(engine::Application& app) {
    const auto* manager = FirstIncludingInactive<EditManager>(app.scene());
    if (!manager) return {};
    // Can be null while the manager exists, so each use below tests it.
    const EditGameControl* control = manager->editGameControl.Get();
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("state");
        w.String(manager->editing() ? "editing" : "idle");
        w.Key("currentFileID");
        // The key is already written, so both branches must write exactly one value.
        if (manager->currentFile)
            w.Int(manager->currentFile->fileID);
        else
            w.Null();
        WriteInfoPanel(w, *manager);
        w.Key("percentage");
        engine::WriteDumpString(w, control && control->editScoreText ? control->editScoreText->text : "");
        w.Key("rawVideoID");
        w.Int(manager->rawVideoID);
        WriteSources(w, control);
        w.EndObject();
    });
}

}  // namespace

void AddEditorConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("editor", [&app] { return EditorSection(app); });
}
