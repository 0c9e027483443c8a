// The parcels: the manager "Parcels" stands on the floor in the middle of the room, between the spawn and
// the bike, and its parcels stand in rows of four from there toward the door, each at its own place, so
// that every one can be looked at and opened. The parcel is a taped cardboard box (tag "Package").
#include "scene/House.h"
#include "scene/HouseBuilder.h"
#include "scene/HouseLayers.h"
#include "shops/PackageItem.h"
#include "shops/PackageManager.h"

namespace house {
using engine::GameObject;
namespace {

const Look kCardboard{Rgb(196, 150, 96), "pattern:fabric", {1, 1}, 0.1f};
const Look kTape{Rgb(236, 214, 170)};
const Look kLabel{Rgb(250, 248, 240)};
constexpr glm::vec3 kBox{0.5f, 0.4f, 0.45f};

GameObject& ParcelTemplate(GameObject& house) {
    GameObject& templates = Group(house, "ParcelTemplates", {0, 0, 0});
    templates.SetActive(false);
    GameObject& parcel = Group(templates, "Package", {0, 0, 0}, {0, 8, 0});
    parcel.tag = "Package";
    parcel.layer = kInteractableLayer;
    parcel.AddComponent<PackageItem>();
    Part(parcel, "Box", Shape::Box, {0, kBox.y / 2, 0}, kBox, kCardboard);
    Part(parcel, "Tape", Shape::Box, {0, kBox.y + 0.002f, 0}, {0.1f, 0.004f, kBox.z + 0.004f}, kTape);
    Part(parcel, "Label", Shape::Box, {0.12f, kBox.y + 0.003f, -0.1f}, {0.14f, 0.004f, 0.1f}, kLabel);
    Blocker(parcel, kBox, {0, kBox.y / 2, 0});
    // Inactive itself too, so that a copy joins the collision world only once it stands at its place.
    parcel.SetActive(false);
    return parcel;
}

}  // namespace

PackageManager& BuildParcels(GameObject& house) {
    GameObject& holder = Group(house, "Parcels", {0.8f, 0, 0.9f});
    auto& manager = holder.AddComponent<PackageManager>();
    manager.packagePrefab = &ParcelTemplate(house);
    return manager;
}

}  // namespace house
