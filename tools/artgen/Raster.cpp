/*
 * Builds shapes as closures with bounding boxes and paints them into a float pixel buffer that can
 * be saved as a PNG. Primitives supply a distance function; the combining functions move their
 * inputs' functions into a new closure and derive new bounds from the old. Fill visits only pixels
 * near those bounds, so a box that is too small cuts the shape off. Later fills cover earlier
 * ones, and each uses the view set at that moment.
 */
#include "Raster.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

Box Grow(Box b, float by) { return {b.min - by, b.max + by}; }
Box Join(Box a, Box b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Needs at least one point, since the box starts from the first.
Box BoundsOf(const std::vector<glm::vec2>& points) {
    Box b{points[0], points[0]};
    for (glm::vec2 p : points) b = Join(b, {p, p});
    return b;
}

}  // namespace

// Reads 0xRRGGBB and ignores higher bits: 0xf6c343 gives about (0.965, 0.765, 0.263).
Color Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// Blends alpha along with colour and does not clamp t; the gradients clamp it before calling.
Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

// Alpha is kept. A factor of 1.25 goes a quarter of the way to white, and 2 or more gives white.
Color Shade(Color c, float factor) {
    if (factor <= 1.0f) return {glm::vec3(c) * factor, c.a};
    return {glm::mix(glm::vec3(c), glm::vec3(1.0f), std::min(factor - 1.0f, 1.0f)), c.a};
}

Shape Circle(glm::vec2 centre, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - centre) - radius; }, {centre - radius, centre + radius}};
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius) {
    return RoundedBox(centre, halfSize, glm::vec4(radius));
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, glm::vec4 radii) {
    return {[=](glm::vec2 p) {
                const glm::vec2 d = p - centre;
                // Picks the radius of the quadrant holding the point; y points down, so a negative
                // d.y is the top half.
                const float r = d.y < 0 ? (d.x < 0 ? radii.x : radii.y) : (d.x < 0 ? radii.w : radii.z);
                // Measures from the centre of the corner's arc. With half size 42 and radius 21, a
                // point 42 to the right of the centre gives q = (21, -21) and a distance of 21 + 0
                // - 21 = 0, on the edge. The min term supplies the negative depth inside.
                const glm::vec2 q = glm::abs(d) - halfSize + r;
                return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            {centre - halfSize, centre + halfSize}};
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return {[=](glm::vec2 p) {
                const glm::vec2 pa = p - a, ba = b - a;
                // Finds the nearest place on the segment, clamped to its ends. The small floor
                // avoids dividing by zero when both ends coincide, which yields a circle.
                const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
                return glm::length(pa - ba * h) - radius;
            },
            Grow(Join({a, a}, {b, b}), radius)};
}

Shape Polygon(std::vector<glm::vec2> v) {
    // Computed before the points are moved into the closure, which leaves v without them.
    const Box bounds = BoundsOf(v);
    return {[v = std::move(v)](glm::vec2 p) {
                float d = glm::dot(p - v[0], p - v[0]);
                float s = 1.0f;
                // j trails i and starts at the last point, so the outline closes itself.
                // Neighbouring points must differ, because the edge's squared length is a divisor.
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    const glm::vec2 e = v[j] - v[i], w = p - v[i];
                    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
                    d = std::min(d, glm::dot(b, b));
                    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    // Flips the sign whenever the point's horizontal line crosses an edge on one
                    // side; an odd number of crossings means inside. This works for either winding
                    // direction.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            bounds};
}

Shape Ring(glm::vec2 centre, float radius, float halfThickness) {
    return {[=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfThickness; },
            Grow({centre - radius, centre + radius}, halfThickness)};
}

Shape Star(glm::vec2 centre, int points, float outer, float inner, float turn) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top, as -90 degrees points up when y grows downward. Outer and inner
        // points alternate: for four points they are 45 degrees apart.
        const float a = (turn - 90.0f) * kPi / 180.0f + kPi * i / points;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(v));
}

Shape Rotated(Shape shape, glm::vec2 pivot, float degrees) {
    const float a = degrees * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
    // The bounds turn as a circle about the pivot would: loose but safe.
    const glm::vec2 far = glm::max(glm::abs(shape.bounds.min - pivot), glm::abs(shape.bounds.max - pivot));
    // Distance to the farthest corner of the old box, which holds at any angle. A box of 44 to 56
    // by 16 to 32 about (50, 50) gives roughly 34.5.
    const float reach = glm::length(far);
    auto inner = std::move(shape.distance);
    return {[=](glm::vec2 p) {
                const glm::vec2 d = p - pivot;
                // Turns the sample point backwards instead of turning the shape. Only the distance
                // is affected: a paint still receives the unturned point.
                return inner(pivot + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
            },
            {pivot - reach, pivot + reach}};
}

Shape Union(Shape a, Shape b) {
    const Box bounds = Join(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::min(a(p), b(p)); },
            bounds};
}

Shape Subtract(Shape a, Shape b) {
    // Cutting can only remove area, so the first shape's box still holds the result.
    const Box bounds = a.bounds;
    return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::max(a(p), -b(p)); },
            bounds};
}

Shape Intersect(Shape a, Shape b) {
    // Boxes that do not meet give a minimum beyond the maximum; Fill's loops then run empty unless
    // its padding bridges the gap.
    const Box bounds{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)};
    return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::max(a(p), b(p)); },
            bounds};
}

Shape Offset(Shape shape, float grow) {
    // A negative amount shrinks the shape but leaves the box alone, which is merely larger than
    // needed.
    const Box bounds = Grow(shape.bounds, std::max(grow, 0.0f));
    return {[d = std::move(shape.distance), grow](glm::vec2 p) { return d(p) - grow; }, bounds};
}

Paint Solid(Color c) {
    return [c](glm::vec2) { return c; };
}

Paint Linear(glm::vec2 from, Color a, glm::vec2 to, Color b) {
    const glm::vec2 axis = to - from;
    // The floor covers equal end points: the projection is then zero and the whole paint is the
    // first colour.
    const float length2 = std::max(glm::dot(axis, axis), 1e-9f);
    return [=](glm::vec2 p) { return Mix(a, b, std::clamp(glm::dot(p - from, axis) / length2, 0.0f, 1.0f)); };
}

Paint Radial(glm::vec2 centre, float radius, Color inner, Color outer) {
    // The radius must not be zero, as it divides the distance. Beyond it the outer colour
    // continues.
    return [=](glm::vec2 p) { return Mix(inner, outer, std::clamp(glm::length(p - centre) / radius, 0.0f, 1.0f)); };
}

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, glm::vec4(0.0f)) {}

void Raster::Fill(const Shape& shape, const Paint& paint, float softness) {
    // Edge width in pixels: one pixel for anti-aliasing, more for a soft edge.
    const float edge = std::max(1.0f, softness * scale_);
    // Pads by the softness plus two pixels converted to units, so the faded edge is not cut off at
    // the box.
    const Box b = Grow(shape.bounds, softness + 2.0f / scale_);
    const int x0 = std::max(0, static_cast<int>(std::floor(offset_.x + b.min.x * scale_)));
    const int y0 = std::max(0, static_cast<int>(std::floor(offset_.y + b.min.y * scale_)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(offset_.x + b.max.x * scale_)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(offset_.y + b.max.y * scale_)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Samples at the pixel's centre and undoes the view, since shapes and paints both work
            // in units.
            const glm::vec2 unit = (glm::vec2(x + 0.5f, y + 0.5f) - offset_) / scale_;
            // The outline itself gets half coverage. A crisp edge runs from full to none over one
            // pixel; softness 4.5 at scale 2 fades over 9 pixels, half of them inside the outline.
            const float coverage = std::clamp(0.5f - shape.distance(unit) * scale_ / edge, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Color c = paint(unit);
            const float a = c.a * coverage;
            glm::vec4& d = pixels_[static_cast<size_t>(y) * width_ + x];
            // Half-transparent white over opaque black gives colour 0.5 + 0 * 0.5 = 0.5 and alpha
            // 0.5 + 1 * 0.5 = 1.
            d = glm::vec4(glm::vec3(c) * a, a) + d * (1.0f - a);
        }
}

bool Raster::WritePng(const std::string& path, std::string& error) const {
    // The pointer closes the file on every return, including the one reached by libpng's jump.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    // Everything with a destructor exists before the setjmp, which libpng's errors jump back to.
    std::vector<uint8_t> row(static_cast<size_t>(width_) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp returns zero at first and nonzero when libpng jumps back after an error, so one
    // branch handles both a failed setup and a failed write. Objects with destructors must not be
    // created below, as the jump would skip them.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot encode " + path;
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec4 p = pixels_[static_cast<size_t>(y) * width_ + x];
            // PNG stores straight colour, so the alpha is divided out again; fully transparent
            // pixels become black rather than dividing by zero.
            const glm::vec3 straight = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
            // Adding 0.5 makes the later truncation round to nearest: 0.5 becomes 128, and 1.0
            // gives 255.5, stored as 255. Clamping first keeps the value within a byte.
            const glm::vec4 out = glm::clamp(glm::vec4(straight, p.a), 0.0f, 1.0f) * 255.0f + 0.5f;
            for (int k = 0; k < 4; ++k) row[static_cast<size_t>(x) * 4 + k] = static_cast<uint8_t>(out[k]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace art
