/*
 * Builds a small furnished scene in code and draws two 2D canvases for it. The furniture functions
 * return one mesh per object, assembled from primitives around a floor-level origin. BuildDemoRoom
 * uploads them, pairs them with materials and world matrices, and returns handles plus lighting
 * and two cameras; nothing here destroys those resources, so a second call creates a second set.
 * The laptop screen links the two halves: its quad samples a render texture that DrawLaptopCanvas
 * fills, so draw that canvas before the room view. DrawHud goes on top of the finished view.
 */
#include "DemoRoom.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx/Shapes.h"

namespace engine::gfx::demo {
namespace {
// Scale applies first, then rotation, then translation, so a part is sized and turned about its
// own centre before it is moved. Turning a Y-aligned cylinder by {0, 0, 90} therefore lays it
// along X without shifting its position.
glm::mat4 At(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f),
             glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::translate(glm::mat4(1.0f), position) *
           glm::mat4_cast(RotationFromEulerDegrees(eulerDegrees)) * glm::scale(glm::mat4(1.0f), scale);
}

glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

Image PlankTexture() {
    Image image(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Eight planks of 32 rows each. The factor 97 staggers the end joints: plank 1 has its
            // joint at x = 159, plank 2 at x = 62.
            const int plank = y / 32;
            const float grain = 0.5f + 0.5f * std::sin(x * 0.09f + plank * 1.7f + std::sin(y * 0.3f) * 0.6f);
            const bool seam = y % 32 == 0 || (x + plank * 97) % 256 == 0;
            // Outside seams the shade stays between 0.76 and 1.0, so the products below cannot
            // overflow a byte.
            const float shade = seam ? 0.55f : 0.86f + 0.14f * grain - 0.05f * (plank % 3);
            image.SetPixel(x, y, glm::u8vec4(196 * shade, 146 * shade, 100 * shade, 255));
        }
    return image;
}

// The top spans y = 0.725 to 0.775, and things placed on the desk rely on that upper height. The
// legs reach 0.73, running slightly into the top so no gap shows.
MeshData Desk() {
    MeshData mesh;
    mesh.Append(MakeBox({1.4f, 0.05f, 0.7f}), At({0, 0.75f, 0}), Rgb(150, 105, 70));
    for (float x : {-0.65f, 0.65f})
        for (float z : {-0.3f, 0.3f})
            mesh.Append(MakeBox({0.05f, 0.73f, 0.05f}), At({x, 0.365f, z}), Rgb(90, 70, 55));
    mesh.Append(MakeBox({0.4f, 0.3f, 0.6f}), At({0.45f, 0.55f, 0}), Rgb(130, 90, 60));
    return mesh;
}

// The backrest is on the -Z side, so a sitter faces +Z, towards the desk in BuildDemoRoom.
MeshData Chair() {
    MeshData mesh;
    mesh.Append(MakeBox({0.45f, 0.05f, 0.45f}), At({0, 0.46f, 0}), Rgb(60, 80, 120));
    mesh.Append(MakeBox({0.45f, 0.5f, 0.05f}), At({0, 0.72f, -0.21f}, {-8, 0, 0}), Rgb(60, 80, 120));
    mesh.Append(MakeCylinder(0.03f, 0.4f, 10), At({0, 0.24f, 0}), Rgb(50, 50, 55));
    mesh.Append(MakeCylinder(0.25f, 0.04f, 16), At({0, 0.04f, 0}), Rgb(50, 50, 55));
    return mesh;
}

// The lid's centre (y 0.125, z 0.13) and its 12 degree tilt are repeated in the placement of the
// screen quad in BuildDemoRoom; change them together.
MeshData Laptop() {
    MeshData mesh;
    mesh.Append(MakeBox({0.36f, 0.02f, 0.25f}), At({0, 0.01f, 0}), Rgb(70, 72, 80));
    mesh.Append(MakeBox({0.36f, 0.24f, 0.015f}), At({0, 0.125f, 0.13f}, {12, 0, 0}), Rgb(60, 62, 70));
    return mesh;
}

// The head of the bed is at +Z. The blanket sinks 1 cm into the mattress, whose top is at 0.48,
// which keeps their faces from coinciding.
MeshData Bed() {
    MeshData mesh;
    mesh.Append(MakeBox({1.0f, 0.3f, 2.0f}), At({0, 0.15f, 0}), Rgb(120, 85, 60));
    mesh.Append(MakeBox({0.95f, 0.18f, 1.9f}), At({0, 0.39f, 0}), Rgb(235, 235, 228));
    mesh.Append(MakeBox({0.97f, 0.06f, 1.2f}), At({0, 0.5f, -0.35f}), Rgb(90, 140, 190));
    mesh.Append(MakeCapsule(0.12f, 0.7f, 16, 6), At({0, 0.58f, 0.7f}, {0, 0, 90}), Rgb(250, 250, 245));
    mesh.Append(MakeBox({1.0f, 0.8f, 0.06f}), At({0, 0.4f, 0.98f}), Rgb(110, 78, 55));
    return mesh;
}

MeshData Fridge() {
    MeshData mesh;
    mesh.Append(MakeBox({0.7f, 1.8f, 0.65f}), At({0, 0.9f, 0}), Rgb(225, 230, 235));
    mesh.Append(MakeBox({0.72f, 0.02f, 0.66f}), At({0, 1.2f, 0}), Rgb(160, 165, 170));
    mesh.Append(MakeCylinder(0.015f, 0.5f, 8), At({-0.28f, 1.45f, -0.34f}), Rgb(120, 120, 125));
    return mesh;
}

MeshData Bike() {
    MeshData mesh;
    const glm::vec4 frame = Rgb(200, 60, 50), black = Rgb(35, 35, 38);
    mesh.Append(MakeCylinder(0.25f, 0.06f, 24), At({0, 0.3f, 0.45f}, {0, 0, 90}), black);
    mesh.Append(MakeBox({0.08f, 0.06f, 1.1f}), At({0, 0.06f, 0}), black);
    mesh.Append(MakeCylinder(0.03f, 0.8f, 10), At({0, 0.45f, -0.15f}, {20, 0, 0}), frame);
    mesh.Append(MakeCylinder(0.03f, 0.9f, 10), At({0, 0.55f, 0.35f}, {-15, 0, 0}), frame);
    mesh.Append(MakeBox({0.2f, 0.06f, 0.28f}), At({0, 0.88f, -0.3f}), black);
    mesh.Append(MakeCapsule(0.02f, 0.5f, 8, 3), At({0, 1.0f, 0.47f}, {0, 0, 90}), black);
    return mesh;
}

MeshData Shelf() {
    MeshData mesh;
    const glm::vec4 wood = Rgb(160, 120, 80);
    for (float y : {0.02f, 0.45f, 0.9f, 1.35f})
        mesh.Append(MakeBox({0.9f, 0.03f, 0.3f}), At({0, y, 0}), wood);
    for (float x : {-0.44f, 0.44f}) mesh.Append(MakeBox({0.03f, 1.4f, 0.3f}), At({x, 0.7f, 0}), wood);
    const glm::vec4 colours[] = {Rgb(180, 60, 60), Rgb(60, 120, 180), Rgb(220, 180, 60), Rgb(80, 150, 90),
                                 Rgb(120, 80, 150)};
    for (int i = 0; i < 14; ++i) {
        // Boxes are centred on their origin, so adding half the height lines up the bottoms of
        // books of different heights. Book 9 is in the upper row, third from the left: height
        // 0.25, centre at y = 0.48 + 0.45 + 0.125 = 1.055.
        const float height = 0.25f + 0.04f * (i % 3);
        mesh.Append(MakeBox({0.05f, height, 0.22f}),
                    At({-0.38f + 0.055f * (i % 7), 0.48f + 0.45f * (i / 7) + height * 0.5f, 0}),
                    colours[i % 5]);
    }
    return mesh;
}

MeshData WallWithWindow() {
    // A wall 6 m wide, 2.8 m tall along X, with a 1.4 x 1.1 m opening.
    MeshData mesh;
    const glm::vec4 paint = Rgb(236, 226, 206);
    mesh.Append(MakeBox({6.0f, 0.9f, 0.12f}), At({0, 0.45f, 0}), paint);
    mesh.Append(MakeBox({6.0f, 0.8f, 0.12f}), At({0, 2.4f, 0}), paint);
    // The side pieces cover x from -3.0 to -0.7 and 0.7 to 3.0, between the lower piece's top at
    // 0.9 and the upper piece's bottom at 2.0. Resizing one piece means adjusting its neighbours,
    // or the opening changes.
    mesh.Append(MakeBox({2.3f, 1.1f, 0.12f}), At({-1.85f, 1.45f, 0}), paint);
    mesh.Append(MakeBox({2.3f, 1.1f, 0.12f}), At({1.85f, 1.45f, 0}), paint);
    mesh.Append(MakeBox({1.5f, 0.05f, 0.2f}), At({0, 0.9f, -0.04f}), Rgb(250, 250, 250));
    return mesh;
}

struct Builder {
    Renderer& renderer;
    DemoRoom& room;
    // Uploads a new mesh on every call, even for identical data. Objects that repeat should share
    // one MeshId, as the barrels below do.
    void Add(const MeshData& mesh, MaterialId material, const glm::mat4& world) {
        room.items.push_back({renderer.CreateMesh(mesh), material, world});
    }
};
}  // namespace

DemoRoom BuildDemoRoom(Renderer& renderer) {
    DemoRoom room;
    Builder b{renderer, room};
    // Furniture colours are baked into the mesh parts, so one plain material serves many objects.
    const MaterialId painted = renderer.CreateMaterial({});
    const MaterialId glossy = renderer.CreateMaterial({.specular = 0.5f});
    // The 3 x 3 repeat over the 6 m floor makes each copy of the texture 2 m wide and each plank
    // 25 cm. It depends on CreateTexture's default Repeat wrap.
    const MaterialId floor = renderer.CreateMaterial(
        {.texture = renderer.CreateTexture(PlankTexture()), .uvScale = {3.0f, 3.0f}, .specular = 0.15f});
    const MaterialId grass = renderer.CreateMaterial({.colour = Rgb(110, 160, 80)});

    // The grass sits 1 cm below the floor's top face at y = 0, so the two do not fight for the
    // same depth inside the room.
    b.Add(MakePlane({40, 40}), grass, At({0, -0.01f, 0}));
    b.Add(MakeBox({6, 0.1f, 6}), floor, At({0, -0.05f, 0}));
    b.Add(WallWithWindow(), painted, At({0, 0, 3.0f}));
    MeshData sideWall;
    sideWall.Append(MakeBox({0.12f, 2.8f, 6.0f}), At({0, 1.4f, 0}), Rgb(225, 215, 196));
    b.Add(sideWall, painted, At({-3.0f, 0, 0}));
    // Half-length scaling gives a 3 m wall from z = 0 to 3, leaving the rest of this side open.
    b.Add(sideWall, painted, At({3.0f, 0, 1.5f}, {0, 0, 0}, {1, 1, 0.5f}));
    b.Add(Desk(), painted, At({-1.2f, 0, 2.4f}));
    b.Add(Chair(), painted, At({-1.3f, 0, 1.8f}, {0, 10, 0}));
    b.Add(Laptop(), glossy, At({-1.3f, 0.775f, 2.35f}));
    b.Add(Bed(), painted, At({1.9f, 0, 0.4f}));
    b.Add(Fridge(), glossy, At({2.5f, 0, 2.55f}, {0, 180, 0}));
    b.Add(Bike(), painted, At({0.5f, 0, 1.6f}, {0, 90, 0}));
    b.Add(Shelf(), painted, At({-2.75f, 0, 0.5f}, {0, 90, 0}));
    b.Add(MakeBox({1.8f, 0.01f, 1.3f}), renderer.CreateMaterial({.colour = Rgb(170, 70, 60)}),
          At({0, 0.005f, 0.2f}));

    // The laptop screen shows a canvas drawn into a render texture.
    room.laptopScreen = renderer.CreateRenderTarget({512, 320, TextureFormat::RGBA8, DepthBuffer::None});
    const MaterialId screen = renderer.CreateMaterial({.texture = renderer.ColourTexture(room.laptopScreen),
                                                       .shading = Shading::Unlit,
                                                       .castsShadows = false});
    // The lid's centre lands at y = 0.775 + 0.125 = 0.9, z = 2.35 + 0.13 = 2.48. The quad shares
    // its tilt but sits 14 mm nearer the viewer; the lid is only 7.5 mm thick from its centre, so
    // the picture clears its face.
    b.Add(MakeQuad({0.33f, 0.21f}), screen, At({-1.3f, 0.9f, 2.466f}, {12, 0, 0}));

    const MeshId barrel = renderer.CreateMesh(MakeCylinder(0.3f, 0.9f, 20));
    const MaterialId barrelPaint = renderer.CreateMaterial({.colour = Rgb(60, 110, 160), .specular = 0.3f});
    // The barrels stand beyond the window wall at z = 3, in two staggered rows. Their centre
    // height of 0.45 is half the mesh height, which puts their bases at y = 0.
    for (int i = 0; i < 6; ++i)
        room.items.push_back({barrel, barrelPaint, At({-2.0f + 0.7f * i, 0.45f, 5.0f + 0.3f * (i % 2)})});

    // Points down and towards -Z, so sunlight enters through the window wall.
    room.environment.sun.direction = {0.35f, -0.8f, -0.5f};
    room.environment.ambientSky = {0.62f, 0.62f, 0.66f};
    room.environment.ambientGround = {0.40f, 0.37f, 0.34f};
    // Fog takes the sky's horizon colour so that distant ground fades into the sky. Any change to
    // the sky has to come before this line to be picked up.
    room.environment.fog = {
        .enabled = true, .colour = room.environment.sky.horizon, .start = 15.0f, .end = 60.0f};
    room.camera.position = {0.6f, 1.6f, -1.4f};
    room.camera.rotation = RotationFromEulerDegrees({18, -28, 0});
    room.camera.verticalFovDegrees = 65.0f;
    // Copying first lets the seated camera inherit every setting not overridden below.
    room.seatedCamera = room.camera;
    room.seatedCamera.position = {-1.3f, 1.12f, 1.9f};
    // From this seat the screen's centre is 0.22 m lower and 0.566 m ahead, about 21 degrees down,
    // so a 22 degree pitch nearly centres it.
    room.seatedCamera.rotation = RotationFromEulerDegrees({22, 0, 0});
    room.seatedCamera.verticalFovDegrees = 40.0f;
    return room;
}

void DrawLaptopCanvas(Renderer& renderer, Font& font, RenderTargetId screen) {
    UiBatch& ui = renderer.ui();
    // The 960 x 600 canvas has the same 1.6 aspect as the 512 x 320 texture, so nothing is
    // distorted. The clear colour doubles as the wallpaper.
    ui.Begin({screen, {960, 600}, true, {0.15f, 0.35f, 0.55f, 1.0f}});
    ui.DrawRect({0, 560, 960, 40}, {0.1f, 0.1f, 0.12f, 0.9f});
    const char* names[] = {"商店", "剪辑", "视频", "购物"};
    for (int i = 0; i < 4; ++i) {
        ui.DrawRect({30.0f + 110 * i, 30, 80, 80}, {0.95f, 0.75f - 0.1f * i, 0.3f + 0.15f * i, 1.0f});
        // The label box is 20 units wider than the icon and starts 10 units further left, so both
        // share the centre x = 70 + 110 * i.
        ui.DrawText(font, names[i], {20.0f + 110 * i, 115, 100, 30}, {.size = 22, .hAlign = HAlign::Centre},
                    {1, 1, 1, 1});
    }
    ui.DrawRect({300, 150, 560, 360}, {0.97f, 0.97f, 0.97f, 1.0f});
    ui.DrawRect({300, 150, 560, 40}, {0.25f, 0.45f, 0.85f, 1.0f});
    ui.DrawText(font, "Zodadivo 视频网站", {312, 150, 500, 40}, {.size = 24, .vAlign = VAlign::Middle},
                {1, 1, 1, 1});
    // The text box extends to y = 510 but the clip ends at 500, so long text is cut inside the
    // window frame. Each push needs its matching pop.
    ui.PushClip({310, 200, 540, 300});
    ui.DrawText(font, "欢迎来到UP小窝！今天也要努力更新视频，粉丝们都在等你。Play, record, edit and upload.",
                {320, 210, 520, 300}, {.size = 26}, {0.1f, 0.1f, 0.1f, 1.0f});
    ui.PopClip();
    ui.End();
}

void DrawHud(Renderer& renderer, Font& font) {
    UiBatch& ui = renderer.ui();
    // A null target means the window, and clear stays false, which keeps the room view underneath.
    // Positions are in 1280 x 720 units and stretch with the window.
    ui.Begin({{}, {1280, 720}});
    ui.DrawRect({20, 20, 300, 110}, {0, 0, 0, 0.45f});
    ui.DrawText(font, "UP小窝", {34, 26, 280, 40}, {.size = 30}, {1, 0.9f, 0.5f, 1});
    ui.DrawText(font, "饥饿", {34, 70, 60, 24}, {.size = 18}, {1, 1, 1, 1});
    ui.DrawRect({90, 76, 200, 12}, {0.3f, 0.3f, 0.3f, 1});
    // Drawn after the grey track so it covers it: 150 of 200 units shows 75 percent. The values
    // are fixed samples.
    ui.DrawRect({90, 76, 150, 12}, {0.9f, 0.55f, 0.2f, 1});
    ui.DrawText(font, "金钱 1200", {34, 96, 200, 24}, {.size = 18}, {1, 1, 1, 1});
    ui.DrawRect({80, 540, 140, 140}, {1, 1, 1, 0.25f});
    ui.DrawRect({1120, 580, 110, 110}, {1, 1, 1, 0.3f});
    ui.DrawText(font, "互动", {1120, 580, 110, 110},
                {.size = 28, .hAlign = HAlign::Centre, .vAlign = VAlign::Middle}, {1, 1, 1, 1});
    ui.End();
}

}  // namespace engine::gfx::demo
