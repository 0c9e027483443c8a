// The furniture that is always in the room (see Room.cpp for the plan): the desk with the laptop, the
// chair, the makeshift bed, the exercise bike, the kitchen corner, and the small things of a home.
#include <string>

#include "scene/House.h"
#include "scene/HouseBuilder.h"
#include "scene/HouseLayers.h"

namespace house {
using engine::GameObject;
namespace {

// Looks shared by several builders below; changing one recolours every piece that uses it. Each
// holds a std::string, so it is constructed during static initialisation, and the builders must
// run after that.
const Look kDeskWood{Rgb(170, 118, 76), "pattern:planks", {2, 1}, 0.2f};
const Look kDarkWood{Rgb(112, 78, 54), "pattern:planks", {1, 1}};
const Look kPlastic{Rgb(62, 64, 72), "", {1, 1}, 0.4f};
const Look kMetal{Rgb(168, 172, 178), "", {1, 1}, 0.6f};
const Look kRed{Rgb(214, 74, 62), "", {1, 1}, 0.3f};
const Look kCardboard{Rgb(196, 156, 104), "pattern:fabric", {1, 1}};
const Look kWhite{Rgb(244, 242, 236)};
const Look kLeaf{Rgb(86, 158, 84)};
const Look kPot{Rgb(196, 108, 72)};

// Sets the object alone, not its children. The interaction ray looks only at this layer, so
// callers also put a Blocker on the same object; the tagged object is then the one whose collider
// is met.
void MakeInteractable(GameObject& object, const std::string& tag) {
    object.tag = tag;
    object.layer = kInteractableLayer;
}

// The origin is on the floor under the middle of the top. The sitter's side is -z: the drawer
// fronts and the chair are there.
void BuildDesk(GameObject& house) {
    GameObject& desk = Group(house, "Desk", {-1.2f, 0, 3.05f});
    // 4 cm thick around 0.74, so the surface is at 0.74 + 0.02 = 0.76. The laptop here and the
    // desk products in HouseProducts.cpp use that height as a literal and are not children of the
    // desk, so moving or raising the desk means changing them too.
    Part(desk, "Top", Shape::Box, {0, 0.74f, 0}, {1.6f, 0.04f, 0.8f}, kDeskWood);
    // Legs 0.72 tall centred at 0.36 reach from the floor to the underside of the top.
    for (float x : {-0.76f, 0.76f})
        for (float z : {-0.36f, 0.36f})
            Part(desk, "Leg", Shape::Box, {x, 0.36f, z}, {0.05f, 0.72f, 0.05f}, kDarkWood);
    // Spans y 0.28 to 0.72, hanging directly under the top. Its front face is at z = 0.02 - 0.36 =
    // -0.34, which is where the 2 cm drawer fronts begin.
    Part(desk, "Drawers", Shape::Box, {0.5f, 0.5f, 0.02f}, {0.5f, 0.44f, 0.72f}, kDarkWood);
    Part(desk, "DrawerFront", Shape::Box, {0.5f, 0.6f, -0.35f}, {0.46f, 0.16f, 0.02f}, kDeskWood);
    Part(desk, "DrawerFrontLow", Shape::Box, {0.5f, 0.41f, -0.35f}, {0.46f, 0.16f, 0.02f}, kDeskWood);
    Part(desk, "Knob", Shape::Sphere, {0.5f, 0.6f, -0.37f}, {0.03f, 0.03f, 0.03f}, kMetal);
    Part(desk, "KnobLow", Shape::Sphere, {0.5f, 0.41f, -0.37f}, {0.03f, 0.03f, 0.03f}, kMetal);
    // One box from the floor to the surface, so the space between the legs is blocked as well.
    Blocker(desk, {1.6f, 0.76f, 0.8f}, {0, 0.38f, 0});
    // What lies on it.
    Part(desk, "Mouse", Shape::Capsule, {0.38f, 0.775f, -0.1f}, {0.05f, 0.035f, 0.08f}, kPlastic, {90, 0, 0});
    // Centred 2 mm above the surface because it is 4 mm thick; its underside rests exactly at
    // 0.76.
    Part(desk, "MousePad", Shape::Box, {0.38f, 0.762f, -0.1f}, {0.22f, 0.004f, 0.18f},
         Look{Rgb(72, 110, 160)});
    // A group at surface height lets the cup's parts be measured from its foot.
    GameObject& mug = Group(desk, "Mug", {-0.62f, 0.76f, -0.15f});
    Part(mug, "Cup", Shape::Cylinder, {0, 0.05f, 0}, {0.08f, 0.05f, 0.08f}, Look{Rgb(250, 196, 70)});
    // The cup ends at 0.05 + 0.05 = 0.1; this disc reaches 0.102, so the coffee shows above the
    // closed end of the cylinder.
    Part(mug, "Coffee", Shape::Cylinder, {0, 0.1f, 0}, {0.07f, 0.002f, 0.07f}, Look{Rgb(90, 56, 36)});
    // Steps of 0.022 for books 0.02 thick leave a 2 mm gap, and the turn grows by 8 degrees each:
    // -6, 2, 10.
    for (int i = 0; i < 3; ++i)  // a stack of notebooks
        Part(desk, "Notebook", Shape::Box, {-0.62f, 0.77f + i * 0.022f, 0.2f}, {0.24f, 0.02f, 0.3f},
             Look{i == 1 ? Rgb(94, 140, 200) : Rgb(236, 120, 110)}, {0, 8.0f * i - 6, 0});
    GameObject& lamp = Group(desk, "DeskLamp", {0.68f, 0.76f, 0.22f});
    Part(lamp, "Base", Shape::Cylinder, {0, 0.01f, 0}, {0.14f, 0.01f, 0.14f}, kPlastic);
    // A negative turn about X tips the upper end toward -z: the top lands near y 0.39, z -0.05,
    // just under the head.
    Part(lamp, "Arm", Shape::Cylinder, {0, 0.2f, 0.0f}, {0.02f, 0.2f, 0.02f}, kPlastic, {-15, 0, 0});
    Part(lamp, "Head", Shape::Cylinder, {0, 0.4f, -0.08f}, {0.12f, 0.05f, 0.12f}, Look{Rgb(96, 190, 170)},
         {-40, 0, 0});
    // World z is 3.05 + 0.43 = 3.48. The pieces that follow sit at smaller z, each a little nearer
    // the viewer, because faces in one plane would flicker.
    Part(desk, "Poster", Shape::Box, {0, 1.75f, 0.43f}, {0.8f, 0.56f, 0.01f}, Look{Rgb(255, 170, 150)});
    Part(desk, "PosterPicture", Shape::Box, {0, 1.8f, 0.42f}, {0.62f, 0.36f, 0.01f}, Look{Rgb(70, 110, 190)});
    Part(desk, "PosterBand", Shape::Box, {0, 1.55f, 0.42f}, {0.62f, 0.07f, 0.01f}, Look{Rgb(255, 236, 120)});
    // Turned 90 degrees about X so that the cylinder's flat end, not its side, faces the room.
    Part(desk, "PosterSun", Shape::Cylinder, {0.16f, 1.9f, 0.41f}, {0.12f, 0.005f, 0.12f},
         Look{Rgb(255, 220, 110)}, {90, 0, 0});
    Part(desk, "PosterHill", Shape::Sphere, {-0.1f, 1.66f, 0.412f}, {0.5f, 0.2f, 0.01f},
         Look{Rgb(110, 190, 120)});
    Part(desk, "PosterPlay", Shape::Box, {-0.12f, 1.86f, 0.41f}, {0.1f, 0.1f, 0.005f},
         Look{Rgb(255, 110, 130)}, {0, 0, 45});
}

// The laptop: a base and a lid opened 12 degrees past upright, whose screen shows the laptop's canvas.
// Returns the seated view's place in front of the screen.
GameObject& BuildLaptop(GameObject& house) {
    // A child of the house, not of the desk: y 0.76 is the desk's surface height repeated.
    GameObject& laptop = Group(house, "Laptop", {-1.2f, 0.76f, 3.0f});
    MakeInteractable(laptop, "Laptop");
    // The lid's top edge is about 0.02 + 0.26 * cos 12° = 0.27 above the desk, so a box 0.3 high
    // lets the ray meet the open lid as well as the base.
    Blocker(laptop, {0.44f, 0.3f, 0.32f}, {0, 0.15f, 0});
    Part(laptop, "Base", Shape::Box, {0, 0.01f, 0}, {0.4f, 0.02f, 0.28f},
         Look{Rgb(196, 200, 208), "", {1, 1}, 0.5f});
    Part(laptop, "Keyboard", Shape::Box, {0, 0.021f, 0.02f}, {0.34f, 0.002f, 0.12f}, kPlastic);
    Part(laptop, "Touchpad", Shape::Box, {0, 0.021f, -0.09f}, {0.1f, 0.002f, 0.06f},
         Look{Rgb(176, 180, 188)});
    // The group's origin is the hinge, at the top of the base's rear edge. Its children are laid
    // out as if the lid stood upright and take the tilt from the group; the seated view is one of
    // them, so it stays square to the screen if the angle changes.
    GameObject& lid = Group(laptop, "Lid", {0, 0.02f, 0.14f}, {12, 0, 0});
    Part(lid, "Back", Shape::Box, {0, 0.13f, 0.004f}, {0.4f, 0.26f, 0.01f},
         Look{Rgb(196, 200, 208), "", {1, 1}, 0.5f});
    // The layers step toward the sitter: the back ends at z -0.001, the bezel at -0.003, and the
    // screen lies at -0.0035. Bringing them level would make them fight for the same pixels.
    Part(lid, "Bezel", Shape::Box, {0, 0.13f, -0.002f}, {0.39f, 0.25f, 0.002f}, Look{Rgb(30, 30, 34)});
    // White, unlit and without a shadow, so that the room's lighting does not shade the picture.
    // 0.37 by 0.208 is close to 16:9.
    GameObject& screen = Part(lid, "LaptopScreen", Shape::Quad, {0, 0.135f, -0.0035f}, {0.37f, 0.208f, 1},
                              Look{glm::vec4(1.0f), "", {1, 1}, 0, false, false});
    // The pointer is used unchecked: this relies on Part putting a MeshRenderer on the object it
    // returns.
    screen.GetComponent<engine::MeshRenderer>()->canvasTexture = "ScreenCanvas";
    // Must get the screen object itself, since the added component looks up the MeshRenderer on
    // its own object and then switches its canvas pointers each frame by whether the player is
    // seated.
    MakeSeatedScreen(screen);
    // Far enough back and high enough that the whole screen shows low in the view, leaving a band above it
    // for the stand-up button, clear of every window's title bar.
    return Group(lid, "WatchScreenPos", {0, 0.1498f, -0.2145f});
}

void BuildChair(GameObject& house) {
    GameObject& chair = Group(house, "Chair", {-1.2f, 0, 2.25f}, {0, 8, 0});
    const Look seat{Rgb(72, 96, 150), "pattern:fabric", {2, 2}};
    Part(chair, "Seat", Shape::Box, {0, 0.48f, 0}, {0.48f, 0.07f, 0.46f}, seat);
    // Leans its upper end 8 degrees toward -z, away from the desk.
    Part(chair, "Back", Shape::Box, {0, 0.85f, -0.22f}, {0.46f, 0.55f, 0.06f}, seat, {-8, 0, 0});
    // Runs from 0.06, the top of the feet, to 0.46, just inside the seat, whose underside is at
    // 0.445.
    Part(chair, "Post", Shape::Cylinder, {0, 0.26f, 0}, {0.05f, 0.2f, 0.05f}, kMetal);
    // Each bar passes through the centre and so makes two spokes; five bars at 0, 36, 72, 108 and
    // 144 degrees give ten evenly spaced ones.
    for (int i = 0; i < 5; ++i)
        Part(chair, "Foot", Shape::Box, {0, 0.04f, 0}, {0.05f, 0.04f, 0.56f}, kPlastic, {0, 36.0f * i, 0});
    // Reaches about 0.55, just over the seat; the backrest above it does not block.
    Blocker(chair, {0.5f, 0.55f, 0.5f}, {0, 0.27f, 0});
}

// Cardboard, a thin mattress and a rolled blanket on the floor, where the real bed will stand. Child 1
// is the lying place (the player's body lies along the mattress, the eye at the pillow).
void BuildMakeshiftBed(GameObject& house) {
    // The same position as "Bed" in HouseProducts.cpp; the two need to move together.
    GameObject& bed = Group(house, "SimpleBed", {-3.35f, 0, -2.4f});
    MakeInteractable(bed, "SimpleBed");
    // Must stay the first child, with LiePlace created right after it, because the lying place is
    // found by index. Visible parts go under Model so that adding one does not shift that index.
    GameObject& model = Group(bed, "Model", {0, 0, 0});
    // Turned -90 degrees about X, its local Y runs along the mattress toward the pillow (-z) and
    // its local Z points up.
    Group(bed, "LiePlace", {0, 0.2f, 0.85f}, {-90, 0, 0});
    Part(model, "Cardboard", Shape::Box, {0, 0.01f, 0}, {1.0f, 0.02f, 2.0f}, kCardboard, {0, 2, 0});
    Part(model, "Mattress", Shape::Box, {0, 0.07f, 0.05f}, {0.8f, 0.1f, 1.8f},
         Look{Rgb(226, 222, 206), "pattern:fabric", {2, 4}});
    Part(model, "Blanket", Shape::Box, {0.02f, 0.13f, 0.35f}, {0.82f, 0.04f, 1.0f},
         Look{Rgb(120, 170, 120), "pattern:fabric", {3, 3}});
    Part(model, "Pillow", Shape::Capsule, {0, 0.16f, -0.65f}, {0.16f, 0.25f, 0.16f}, kWhite, {0, 0, 90});
    // On the bed itself, which carries the tag, so this low box both blocks and serves as the
    // ray's target.
    Blocker(bed, {0.9f, 0.2f, 1.9f}, {0, 0.1f, 0});
}

// Pedalling charges the laptop: a flywheel, a saddle and handlebars, facing into the room.
void BuildExerciseBike(GameObject& house) {
    // The turn of -90 degrees maps local +z, where the handlebars are, to world -x, into the room.
    // All the parts below are in the unturned frame.
    GameObject& bike = Group(house, "ExerciseBike", {3.0f, 0, 2.4f}, {0, -90, 0});
    MakeInteractable(bike, "Bike");
    Blocker(bike, {0.6f, 1.1f, 1.2f}, {0, 0.55f, 0});
    Part(bike, "Rail", Shape::Box, {0, 0.04f, 0}, {0.12f, 0.08f, 1.1f}, kPlastic);
    Part(bike, "FrontFoot", Shape::Box, {0, 0.03f, 0.5f}, {0.55f, 0.06f, 0.08f}, kPlastic);
    Part(bike, "BackFoot", Shape::Box, {0, 0.03f, -0.5f}, {0.55f, 0.06f, 0.08f}, kPlastic);
    // Turned about Z so the axle lies along x and the wheel stands upright. With a radius of 0.25
    // around y 0.34 its lowest point is 0.09, 1 cm clear of the rail's top at 0.08.
    Part(bike, "Flywheel", Shape::Cylinder, {0, 0.34f, 0.38f}, {0.5f, 0.04f, 0.5f}, kRed, {0, 0, 90});
    // Half length 0.06 against the wheel's 0.04, so it shows 2 cm on both sides.
    Part(bike, "Hub", Shape::Cylinder, {0, 0.34f, 0.38f}, {0.12f, 0.06f, 0.12f}, kMetal, {0, 0, 90});
    Part(bike, "Down", Shape::Cylinder, {0, 0.45f, 0.12f}, {0.06f, 0.36f, 0.06f}, kRed, {-40, 0, 0});
    // The tilt puts its upper end at about y 1.0, z -0.31, where the saddle sits; the stem
    // likewise ends at about y 1.09, z 0.5, at the bars. Changing an angle or a length parts them.
    Part(bike, "Column", Shape::Cylinder, {0, 0.65f, -0.22f}, {0.06f, 0.36f, 0.06f}, kRed, {-15, 0, 0});
    Part(bike, "Saddle", Shape::Capsule, {0, 1.0f, -0.3f}, {0.16f, 0.14f, 0.26f}, kPlastic, {90, 0, 0});
    Part(bike, "Stem", Shape::Cylinder, {0, 0.8f, 0.42f}, {0.05f, 0.3f, 0.05f}, kRed, {15, 0, 0});
    Part(bike, "Bars", Shape::Cylinder, {0, 1.08f, 0.5f}, {0.04f, 0.22f, 0.04f}, kPlastic, {0, 0, 90});
    Part(bike, "Display", Shape::Box, {0, 1.08f, 0.44f}, {0.14f, 0.09f, 0.04f}, Look{Rgb(40, 44, 52)},
         {-30, 0, 0});
    Part(bike, "Pedals", Shape::Box, {0, 0.3f, 0.1f}, {0.4f, 0.03f, 0.08f}, kPlastic);
}

// The front faces -x, into the room. The worktop's surface is at 0.9 + 0.02 = 0.92, and the hot
// plate, the kettle and the window plant stand on that height.
void BuildKitchen(GameObject& house) {
    GameObject& kitchen = Group(house, "KitchenCorner", {3.7f, 0, -2.8f});
    Part(kitchen, "Cabinet", Shape::Box, {0, 0.44f, 0}, {0.6f, 0.88f, 1.4f}, Look{Rgb(236, 232, 222)});
    Part(kitchen, "Worktop", Shape::Box, {-0.02f, 0.9f, 0}, {0.66f, 0.04f, 1.44f},
         Look{Rgb(120, 124, 130), "", {1, 1}, 0.5f});
    for (float z : {-0.35f, 0.35f}) {
        Part(kitchen, "Door", Shape::Box, {-0.305f, 0.44f, z}, {0.01f, 0.78f, 0.66f},
             Look{Rgb(170, 206, 214)});
        // Knobs go on the edges where the doors meet: the door at -0.35 has its knob at z -0.1,
        // the one at 0.35 at z 0.1.
        Part(kitchen, "Knob", Shape::Sphere, {-0.32f, 0.7f, z + (z < 0 ? 0.25f : -0.25f)},
             {0.03f, 0.03f, 0.03f}, kMetal);
    }
    Part(kitchen, "HotPlate", Shape::Box, {-0.02f, 0.94f, -0.3f}, {0.4f, 0.04f, 0.5f}, kPlastic);
    Part(kitchen, "Pot", Shape::Cylinder, {-0.02f, 1.02f, -0.3f}, {0.24f, 0.07f, 0.24f}, kMetal);
    GameObject& kettle = Group(kitchen, "Kettle", {-0.05f, 0.92f, 0.35f});
    Part(kettle, "Body", Shape::Cylinder, {0, 0.11f, 0}, {0.16f, 0.11f, 0.16f}, kWhite);
    Part(kettle, "Lid", Shape::Sphere, {0, 0.22f, 0}, {0.1f, 0.04f, 0.1f}, kPlastic);
    Part(kitchen, "Shelf", Shape::Box, {0.05f, 1.7f, 0}, {0.3f, 0.03f, 1.2f}, kDarkWood);
    // Jars at z -0.45, -0.15, 0.15 and 0.45, in two alternating colours.
    for (int i = 0; i < 4; ++i)
        Part(kitchen, "Jar", Shape::Cylinder, {0.05f, 1.78f, -0.45f + i * 0.3f}, {0.1f, 0.06f, 0.1f},
             Look{i % 2 ? Rgb(230, 190, 120) : Rgb(180, 214, 170)});
    // Covers the cabinet to just above the worktop; the wall shelf and its jars have no collider.
    Blocker(kitchen, {0.6f, 0.95f, 1.4f}, {0, 0.47f, 0});
    // The fridge's place: a socket on the wall until one is bought.
    Part(house, "FridgeSocket", Shape::Box, {3.99f, 0.35f, -1.65f}, {0.01f, 0.1f, 0.07f}, kWhite);
}

// `at` is the foot of the pot in the parent's frame. Heights and sizes are multiplied by `scale`,
// so the parts keep meeting: at 1.2 the pot is 0.36 tall and the soil lies at 0.36. There is no
// collider, so a plant does not stop the player.
void BuildPlant(GameObject& parent, const std::string& name, glm::vec3 at, float scale) {
    GameObject& plant = Group(parent, name, at);
    Part(plant, "Pot", Shape::Cylinder, {0, 0.15f * scale, 0}, glm::vec3(0.3f, 0.15f, 0.3f) * scale, kPot);
    Part(plant, "Soil", Shape::Cylinder, {0, 0.3f * scale, 0}, glm::vec3(0.27f, 0.005f, 0.27f) * scale,
         Look{Rgb(90, 64, 44)});
    Part(plant, "Leaves", Shape::Sphere, {0, 0.6f * scale, 0}, glm::vec3(0.55f, 0.7f, 0.55f) * scale, kLeaf);
    Part(plant, "Top", Shape::Sphere, {0.06f * scale, 0.92f * scale, 0.03f},
         glm::vec3(0.32f, 0.4f, 0.32f) * scale, Look{Rgb(110, 180, 96)});
}

// A small sofa against the south wall with cushions and a throw, and a low table before it.
void BuildSofa(GameObject& house) {
    GameObject& sofa = Group(house, "Sofa", {-1.3f, 0, -3.05f});
    const Look cloth{Rgb(96, 150, 160), "pattern:fabric", {3, 2}};
    const Look cushion{Rgb(110, 168, 176), "pattern:fabric", {2, 2}};
    Part(sofa, "Base", Shape::Box, {0, 0.22f, 0}, {1.8f, 0.3f, 0.8f}, cloth);
    Part(sofa, "Back", Shape::Box, {0, 0.6f, -0.3f}, {1.8f, 0.6f, 0.2f}, cloth);
    for (float x : {-0.82f, 0.82f}) Part(sofa, "Arm", Shape::Box, {x, 0.48f, 0}, {0.18f, 0.3f, 0.8f}, cloth);
    // Cushions 0.72 wide at ±0.37 span 0.01 to 0.73 on each side: a 2 cm gap in the middle, and
    // flush with the arms, which start at 0.82 - 0.09 = 0.73.
    for (float x : {-0.37f, 0.37f})
        Part(sofa, "Seat", Shape::Box, {x, 0.42f, 0.06f}, {0.72f, 0.12f, 0.64f}, cushion);
    // The -10 degrees about X tips the top back toward the backrest, and the second angle turns
    // the pillow a little inward or outward.
    Part(sofa, "Pillow", Shape::Box, {-0.55f, 0.62f, -0.12f}, {0.36f, 0.34f, 0.12f},
         Look{Rgb(250, 200, 90), "pattern:fabric", {1, 1}}, {-10, 15, 0});
    Part(sofa, "Pillow2", Shape::Box, {0.55f, 0.62f, -0.12f}, {0.36f, 0.34f, 0.12f},
         Look{Rgb(240, 130, 120), "pattern:fabric", {1, 1}}, {-10, -12, 0});
    Part(sofa, "Throw", Shape::Box, {0.2f, 0.49f, 0.1f}, {0.5f, 0.03f, 0.66f},
         Look{Rgb(236, 226, 200), "pattern:fabric", {2, 2}}, {0, 8, 0});
    for (float x : {-0.8f, 0.8f})
        for (float z : {-0.32f, 0.32f})
            Part(sofa, "Foot", Shape::Cylinder, {x, 0.035f, z}, {0.06f, 0.035f, 0.06f}, kDarkWood);
    // A full box as high as the backrest (0.9), so the seat is blocked too, not only the frame.
    Blocker(sofa, {1.8f, 0.9f, 0.8f}, {0, 0.45f, 0});
    // A separate object beside the sofa. Its near edge is at z -2.225 and the sofa's front at
    // -2.65, leaving about 0.42 between the two colliders.
    GameObject& table = Group(house, "LowTable", {-1.3f, 0, -1.95f});
    Part(table, "Top", Shape::Box, {0, 0.38f, 0}, {1.0f, 0.04f, 0.55f}, kDeskWood);
    for (float x : {-0.44f, 0.44f})
        for (float z : {-0.22f, 0.22f})
            Part(table, "Leg", Shape::Box, {x, 0.18f, z}, {0.04f, 0.36f, 0.04f}, kDarkWood);
    Part(table, "Snacks", Shape::Box, {0.25f, 0.43f, 0.05f}, {0.16f, 0.06f, 0.22f}, Look{Rgb(240, 80, 60)},
         {0, 20, 0});
    Part(table, "Remote", Shape::Box, {-0.2f, 0.41f, -0.05f}, {0.05f, 0.02f, 0.16f}, kPlastic, {0, -30, 0});
    GameObject& cup = Group(table, "Cup", {-0.32f, 0.4f, 0.12f});
    Part(cup, "Body", Shape::Cylinder, {0, 0.05f, 0}, {0.08f, 0.05f, 0.08f}, Look{Rgb(120, 190, 230)});
    Blocker(table, {1.0f, 0.42f, 0.55f}, {0, 0.21f, 0});
}

// Beside the makeshift bed: a crate as a night table with an alarm clock, a floor lamp and a laundry basket.
void BuildBedside(GameObject& house) {
    GameObject& crate = Group(house, "NightCrate", {-3.55f, 0, -0.95f});
    Part(crate, "Crate", Shape::Box, {0, 0.22f, 0}, {0.44f, 0.44f, 0.4f},
         Look{Rgb(200, 160, 110), "pattern:planks", {1, 1}});
    GameObject& clock = Group(crate, "AlarmClock", {0.05f, 0.44f, 0}, {0, 60, 0});
    Part(clock, "Body", Shape::Cylinder, {0, 0.07f, 0}, {0.12f, 0.03f, 0.12f}, kRed, {90, 0, 0});
    // Reaches z -0.033 while the body ends at -0.03, so the white disc stands out in front of the
    // red one.
    Part(clock, "Face", Shape::Cylinder, {0, 0.07f, -0.031f}, {0.1f, 0.002f, 0.1f}, kWhite, {90, 0, 0});
    Part(crate, "Book", Shape::Box, {-0.1f, 0.455f, 0.05f}, {0.16f, 0.03f, 0.22f}, Look{Rgb(90, 120, 200)},
         {0, 12, 0});
    Blocker(crate, {0.44f, 0.5f, 0.4f}, {0, 0.25f, 0});
    GameObject& lamp = Group(house, "FloorLamp", {-3.55f, 0, 2.2f});
    Part(lamp, "Foot", Shape::Cylinder, {0, 0.015f, 0}, {0.3f, 0.015f, 0.3f}, kPlastic);
    Part(lamp, "Pole", Shape::Cylinder, {0, 0.75f, 0}, {0.03f, 0.75f, 0.03f}, kMetal);
    Part(lamp, "Shade", Shape::Cylinder, {0, 1.55f, 0}, {0.42f, 0.14f, 0.42f},
         Look{Rgb(255, 236, 200), "pattern:fabric", {2, 1}});
    // As wide as the foot (0.3), not the shade (0.42), so the player can pass under the shade's
    // rim. The height of 1.7 takes in the shade's top at 1.69.
    Blocker(lamp, {0.3f, 1.7f, 0.3f}, {0, 0.85f, 0});
    GameObject& basket = Group(house, "LaundryBasket", {-2.3f, 0, -3.1f});
    Part(basket, "Basket", Shape::Cylinder, {0, 0.2f, 0}, {0.45f, 0.2f, 0.45f},
         Look{Rgb(214, 190, 140), "pattern:fabric", {4, 1}});
    Part(basket, "Shirt", Shape::Sphere, {0.05f, 0.4f, 0}, {0.38f, 0.12f, 0.36f}, Look{Rgb(250, 160, 170)});
}

// The group sits at the house's origin without a turn, so the positions given to its direct
// children are house coordinates.
void BuildHomeThings(GameObject& house) {
    GameObject& things = Group(house, "HomeThings", {0, 0, 0});
    // The discs are stacked by height: the rug's top is at 0.011 and the inner one's at 0.016,
    // which keeps the inner pattern visible and both off the floor's plane.
    GameObject& rug = Part(things, "Rug", Shape::Cylinder, {0.2f, 0.006f, 0.4f}, {2.6f, 0.005f, 2.0f},
                           Look{Rgb(196, 112, 84), "pattern:fabric", {6, 6}});
    rug.layer = kGroundLayer;
    Part(things, "RugInner", Shape::Cylinder, {0.2f, 0.012f, 0.4f}, {1.8f, 0.004f, 1.3f},
         Look{Rgb(226, 196, 150), "pattern:fabric", {5, 5}});
    BuildPlant(things, "PlantCorner", {-3.5f, 0, 3.0f}, 1.2f);
    // Stands on the kitchen worktop, hence y 0.92, although it is not a child of the kitchen.
    BuildPlant(things, "PlantWindow", {3.75f, 0.92f, -2.3f}, 0.35f);
    GameObject& boxes = Group(things, "MovingBoxes", {-3.45f, 0, -0.5f});
    Solid(boxes, "Large", {0, 0.25f, 0}, {0.6f, 0.5f, 0.5f}, kCardboard, {0, 6, 0});
    // Rests on the large box: 0.68 - 0.18 = 0.5, that box's top. Solid gives each box its own
    // collider, turned with it.
    Solid(boxes, "Small", {0.02f, 0.68f, 0.02f}, {0.42f, 0.36f, 0.4f}, kCardboard, {0, -10, 0});
    // Shares the small box's x, z and turn of -10 degrees so it stays aligned with the lid at
    // 0.86.
    Part(boxes, "Tape", Shape::Box, {0.02f, 0.865f, 0.02f}, {0.08f, 0.005f, 0.41f}, Look{Rgb(214, 196, 150)},
         {0, -10, 0});
    GameObject& bin = Group(things, "Bin", {-0.2f, 0, 3.2f});
    Part(bin, "Can", Shape::Cylinder, {0, 0.18f, 0}, {0.26f, 0.18f, 0.26f}, Look{Rgb(110, 170, 200)});
    Part(bin, "Paper", Shape::Sphere, {0.03f, 0.36f, 0.02f}, {0.1f, 0.09f, 0.1f}, kWhite);
    // Turned 90 degrees, so local +z points from the west wall into the room; here the layers in
    // front have the larger z. The face ends at 0.027 and the hands begin at 0.0275.
    GameObject& clock = Group(things, "WallClock", {-3.99f, 2.2f, 1.9f}, {0, 90, 0});
    Part(clock, "Rim", Shape::Cylinder, {0, 0, 0.005f}, {0.37f, 0.01f, 0.37f}, kRed, {90, 0, 0});
    Part(clock, "Face", Shape::Cylinder, {0, 0, 0.012f}, {0.34f, 0.015f, 0.34f}, kWhite, {90, 0, 0});
    // The offset matches the -45 degree turn, so the hand starts at the clock's centre and points
    // up and right. The hands are fixed parts.
    Part(clock, "Hour", Shape::Box, {0.03f, 0.03f, 0.03f}, {0.02f, 0.09f, 0.005f}, kPlastic, {0, 0, -45});
    Part(clock, "Minute", Shape::Box, {0, 0.06f, 0.03f}, {0.015f, 0.13f, 0.005f}, kPlastic);
    GameObject& shoes = Group(things, "ShoeRack", {3.4f, 0, -3.25f});
    Part(shoes, "Rack", Shape::Box, {0, 0.15f, 0}, {0.7f, 0.3f, 0.28f}, kDarkWood);
    Part(shoes, "Sneaker", Shape::Capsule, {-0.15f, 0.35f, 0}, {0.1f, 0.14f, 0.26f}, kWhite, {90, 0, 0});
    Part(shoes, "Sneaker2", Shape::Capsule, {0.15f, 0.35f, 0}, {0.1f, 0.14f, 0.26f}, kRed, {90, 0, 0});
    GameObject& wallShelf = Group(things, "WallShelf", {-3.86f, 1.6f, -2.4f}, {0, 90, 0});
    Part(wallShelf, "Board", Shape::Box, {0, 0, 0}, {1.0f, 0.03f, 0.24f}, kDarkWood);
    // Books 0.045 wide every 0.06 leave gaps of 0.015. Heights alternate between 0.22 and 0.19,
    // and colours repeat every three, so books 0 and 3 are red.
    for (int i = 0; i < 5; ++i)
        Part(wallShelf, "Book", Shape::Box, {-0.35f + i * 0.06f, 0.12f, 0},
             {0.045f, 0.22f - i % 2 * 0.03f, 0.17f},
             Look{i % 3 == 0 ? Rgb(200, 80, 70) : (i % 3 == 1 ? Rgb(230, 200, 90) : Rgb(80, 130, 190))});
    // y 0.015 is the board's upper face, half its 0.03 thickness; the place is in the shelf's
    // turned frame.
    BuildPlant(wallShelf, "ShelfPlant", {0.3f, 0.015f, 0}, 0.25f);
}

}  // namespace

// Each builder hangs its own groups on the house and reads nothing from the others; pieces that
// touch agree only through literal coordinates. Only the laptop's result is passed on, as the
// caller needs the seated view's place.
GameObject& BuildFurniture(GameObject& house) {
    BuildDesk(house);
    GameObject& watchScreenPos = BuildLaptop(house);
    BuildChair(house);
    BuildMakeshiftBed(house);
    BuildExerciseBike(house);
    BuildKitchen(house);
    BuildHomeThings(house);
    BuildSofa(house);
    BuildBedside(house);
    return watchScreenPos;
}

}  // namespace house
