#pragma once
// A small vector rasteriser for the game's UI art: shapes are signed distance functions (negative
// inside), filled with a paint and anti-aliased by their distance to the edge, composited "over" in
// premultiplied RGBA. Drawing happens in units of a view (a scale and an offset onto the pixels), so one
// drawing serves any size. y points down, as in the picture.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace art {

using Color = glm::vec4;  // straight RGBA, 0..1
Color Hex(uint32_t rgb, float alpha = 1.0f);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // factor < 1 darkens, > 1 lightens toward white

struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
};

// A shape: distance in units from a point in units, and a box that holds it.
struct Shape {
    std::function<float(glm::vec2)> distance;
    Box bounds;
};

Shape Circle(glm::vec2 centre, float radius);
Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius);
// Corner radii: top-left, top-right, bottom-right, bottom-left.
Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, glm::vec4 radii);
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
Shape Polygon(std::vector<glm::vec2> points);
Shape Ring(glm::vec2 centre, float radius, float halfThickness);
Shape Star(glm::vec2 centre, int points, float outer, float inner, float turn = 0.0f);
// Turns the shape about `pivot` by `degrees` (clockwise on the picture).
Shape Rotated(Shape shape, glm::vec2 pivot, float degrees);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Offset(Shape shape, float grow);  // positive grows, rounding corners

// A paint: colour at a point in units.
using Paint = std::function<Color(glm::vec2)>;
Paint Solid(Color c);
Paint Linear(glm::vec2 from, Color a, glm::vec2 to, Color b);
Paint Radial(glm::vec2 centre, float radius, Color inner, Color outer);

class Raster {
public:
    Raster(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Units to pixels: pixel = offset + unit * scale.
    void SetView(float scale, glm::vec2 offset = glm::vec2(0.0f)) { scale_ = scale, offset_ = offset; }
    float scale() const { return scale_; }

    // `softness` widens the edge to that many units (shadows, glows); 0 is a crisp anti-aliased edge.
    void Fill(const Shape& shape, const Paint& paint, float softness = 0.0f);
    void Fill(const Shape& shape, Color color, float softness = 0.0f) { Fill(shape, Solid(color), softness); }

    // 8-bit RGBA PNG. False with the reason in `error` when it cannot be written.
    bool WritePng(const std::string& path, std::string& error) const;

private:
    int width_, height_;
    float scale_ = 1.0f;
    glm::vec2 offset_{0.0f};
    std::vector<glm::vec4> pixels_;  // premultiplied
};

}  // namespace art
