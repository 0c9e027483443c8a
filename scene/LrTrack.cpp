/*
 * Builds the track of the editing game under a given parent and hands its pieces to an
 * EditGameControl: spawn points, the parent for sources, the end wall's limits and one source
 * template per type. The array index ties everything together, as lane i, spawn point i, template
 * i and look i belong to the same type. Images are laid out in layout units, while positions and
 * colliders use track units, with kPixelsPerUnit converting between them. Sources start at the
 * right and the end wall closes the left.
 */
#include "scene/LrTrack.h"

#include <array>
#include <string>

#include "editor/TrackSource.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

// Track units to layout units: the track is 10 units long, its lanes 0.378 high.
constexpr float kPixelsPerUnit = 180.0f;
// Centred on 0, so x runs from -5 to 5, or 1800 layout units.
constexpr float kTrackLength = 10.0f;
constexpr float kSpawnX = 4.6f;
// The side facing the sources. With the thickness of 0.8 the wall's back falls at -5, the track's
// left edge.
constexpr float kWallFront = -4.2f;
constexpr float kWallThickness = 0.8f;
constexpr glm::vec2 kTrackCentre{0, -60};

struct SourceLook {
    const char* label;
    glm::vec4 colour;
};
// Each type and its lane share a colour and a name, so the player sees where each source belongs.
constexpr std::array<SourceLook, EditGameControl::kTypes> kLooks{{
    {"画面", {0.30f, 0.62f, 0.95f, 1.0f}},
    {"音效", {0.36f, 0.80f, 0.46f, 1.0f}},
    {"字幕", {0.98f, 0.78f, 0.30f, 1.0f}},
    {"特效", {0.90f, 0.40f, 0.72f, 1.0f}},
}};

// Lane 0 is the top one; each further lane lies one kLaneStep lower.
float LaneHeight(int lane) { return TrackSource::kTopLane - lane * TrackSource::kLaneStep; }

glm::vec4 Faded(glm::vec4 colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// An object in track units: its Transform carries the scale, its rectangle fills the track.
GameObject& TrackFrame(GameObject& track, const std::string& name) {
    // Children of this frame take their localPosition in track units, and the scale of 180 brings
    // them to layout size.
    GameObject& frame = ui::MakeRect(track, name, {});
    frame.GetComponent<engine::RectTransform>()->Stretch();
    frame.transform().localScale = {kPixelsPerUnit, kPixelsPerUnit, 1};
    return frame;
}

void BuildLane(GameObject& track, int lane) {
    // A band is drawn 6 lower than its lane, which leaves a thin dark line between neighbours.
    const float height = TrackSource::kLaneStep * kPixelsPerUnit;
    GameObject& band = ui::MakePanel(track, "Lane" + std::to_string(lane),
                                     {{0.5f, 0.5f}, {0, LaneHeight(lane) * kPixelsPerUnit}, {kTrackLength * kPixelsPerUnit, height - 6}},
                                     Faded(kLooks[lane].colour, 0.28f));
    band.GetComponent<engine::Image>()->raycastTarget = false;
    ui::MakeLabel(band, "Name", kLooks[lane].label, {{1, 0.5f}, {-20, 0}, {140, height}}, 34,
                  Faded(kLooks[lane].colour, 1.0f), engine::TextAnchor::MiddleRight);
}

void BuildEndWall(GameObject& track, EditGameControl& control) {
    GameObject& ends = TrackFrame(track, "Ends");
    // Covers four lanes plus 0.1 above and below. The centre lies 1.5 steps under lane 0, midway
    // between lanes 0 and 3. Both numbers are written for four lanes and do not follow kTypes.
    const float span = 4 * TrackSource::kLaneStep + 0.2f;
    const float centreY = LaneHeight(0) - 1.5f * TrackSource::kLaneStep;
    GameObject& wall = ui::MakePanel(ends, "EndWall",
                                     {{0.5f, 0.5f},
                                      {(kWallFront - kWallThickness / 2) * kPixelsPerUnit, centreY * kPixelsPerUnit},
                                      {kWallThickness * kPixelsPerUnit, span * kPixelsPerUnit}},
                                     {0.22f, 0.24f, 0.30f, 1.0f});
    // The same tag as the sources carry, so the tag alone does not tell the wall from a source.
    wall.tag = TrackSource::kTrackTag;
    // Repeats the rectangle's position in track units; the two must agree, or the drawn wall and
    // its collider part ways.
    wall.transform().localPosition = {kWallFront - kWallThickness / 2, centreY, 0};
    wall.AddComponent<engine::BoxCollider2D>().size = {kWallThickness, span};
    ui::MakeLabel(wall, "Text", "终点", {{0.5f, 0.5f}, {0, 0}, {kWallThickness * kPixelsPerUnit, 200}}, 36,
                  palette::kWhite);
    control.endWallFront = kWallFront;
    // The wall's back, x = -5, while endWallFront is its face at -4.2.
    control.endLineX = kWallFront - kWallThickness;
}

void BuildSpawnPoints(GameObject& track, EditGameControl& control) {
    GameObject& points = TrackFrame(track, "SpawnPoints");
    for (int lane = 0; lane < EditGameControl::kTypes; ++lane) {
        GameObject& point = ui::MakeRect(points, "Spawn" + std::to_string(lane), {});
        point.transform().localPosition = {kSpawnX, LaneHeight(lane), 0};
        // The control keeps a plain pointer, so the point has to stay alive as long as the control
        // uses it.
        control.spawnPos[lane] = &point;
    }
}

// A source: a coloured block named by its type, a body without gravity and a box the size of the block.
GameObject& BuildSource(GameObject& templates, int type) {
    const SourceLook& look = kLooks[type];
    GameObject& source = ui::MakePanel(templates, "Source" + std::to_string(type),
                                       {{0.5f, 0.5f}, {0, 0}, {TrackSource::kWidth * kPixelsPerUnit, TrackSource::kHeight * kPixelsPerUnit}},
                                       look.colour, "button");
    source.tag = TrackSource::kTrackTag;
    source.GetComponent<engine::Image>()->raycastTarget = false;
    ui::MakeFillLabel(source, "Text", look.label, 32, palette::kWhite, 4);
    auto& body = source.AddComponent<engine::Rigidbody2D>();
    // Without gravity a source is not pulled down out of its lane, and the fixed rotation keeps it
    // level when it bumps into something.
    body.SetGravityScale(0);
    body.SetFixedRotation(true);
    source.AddComponent<engine::BoxCollider2D>().size = {TrackSource::kWidth, TrackSource::kHeight};
    // The type is also the index of the lane with the same colour and name.
    source.AddComponent<TrackSource>().sourceType = type;
    return source;
}

}  // namespace

void BuildLrTrack(GameObject& content, EditGameControl& control) {
    // The panel is 40 higher than its four lanes, a margin of 20 above and below.
    GameObject& track = ui::MakePanel(content, "Track",
                                      {{0.5f, 0.5f}, kTrackCentre, {kTrackLength * kPixelsPerUnit, 4 * TrackSource::kLaneStep * kPixelsPerUnit + 40}},
                                      {0.12f, 0.13f, 0.17f, 1.0f});
    for (int lane = 0; lane < EditGameControl::kTypes; ++lane) BuildLane(track, lane);
    BuildSpawnPoints(track, control);
    GameObject& sources = TrackFrame(track, "Sources");
    control.sourcesParent = &sources;
    // Built after the sources' parent, so the wall is drawn over the sources.
    BuildEndWall(track, control);
    GameObject& templates = TrackFrame(track, "Templates");
    for (int type = 0; type < EditGameControl::kTypes; ++type) control.trackSources[type] = &BuildSource(templates, type);
    // Only the parent is switched off: the templates stay hidden while each keeps its own active
    // flag.
    templates.SetActive(false);
}

}  // namespace desktop
