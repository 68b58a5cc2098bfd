// A picture being drawn: shapes, paints and text on top of Cairo. The origin is the top left corner; y grows down.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/byte_reader.h"
#include "sample/kit/palette.h"

namespace sample {

struct Point {
    double x = 0, y = 0;
};

struct Box {
    Box Inset(double amount) const { return {x + amount, y + amount, width - 2 * amount, height - 2 * amount}; }
    Box Moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    Point Center() const { return At(0.5, 0.5); }
    Point At(double across, double down) const { return {x + width * across, y + height * down}; }
    double ShortSide() const { return width < height ? width : height; }
    static Box Around(Point center, double size) { return {center.x - size / 2, center.y - size / 2, size, size}; }

    double x = 0, y = 0, width = 0, height = 0;
};

// One colour, or a gradient between two.
class Paint {
public:
    Paint(Color color);
    static Paint Linear(Point from, Color fromColor, Point to, Color toColor);
    static Paint Vertical(Box box, Color top, Color bottom);
    static Paint Radial(Point center, double radius, Color inner, Color outer);

    cairo_pattern_t* Pattern() const { return m_Pattern.get(); }

private:
    Paint(cairo_pattern_t* gradient, Color first, Color last);

    std::shared_ptr<cairo_pattern_t> m_Pattern;
};

// Shapes add to the current path, and painting uses it up: canvas.Circle({8, 8}, 6).Fill(palette::kRed).
class Canvas {
public:
    Canvas(int width, int height);  // transparent

    int Width() const;
    int Height() const;
    Box Bounds() const;

    // For clipping, other operators and whatever else is not offered here.
    cairo_t* Context() const { return m_Context.get(); }

    Canvas& Rectangle(Box box, double cornerRadius = 0);
    Canvas& Circle(Point center, double radius);
    Canvas& Ellipse(Point center, double radiusX, double radiusY);
    Canvas& Arc(Point center, double radius, double fromDegrees, double toDegrees);  // clockwise from the right
    Canvas& Polygon(std::span<const Point> corners);
    Canvas& Polygon(std::initializer_list<Point> corners) { return Polygon(std::span(corners.begin(), corners.end())); }
    Canvas& Line(std::initializer_list<Point> points);

    // Commands with absolute numbers, all separated by blanks: M x y, L x y, Q x y x y, C x y x y x y and Z as in
    // SVG; O x y radius; A x y radius from to; R x y width height cornerRadius.
    Canvas& Path(std::string_view commands);

    // The outline of one line of UTF-8 text, centred in the box and made smaller where it would not fit.
    Canvas& Text(std::string_view text, Box box, double size);

    void Fill(const Paint& paint);
    void Stroke(const Paint& paint, double width);  // with round ends and joins
    void FillAndStroke(const Paint& fill, const Paint& stroke, double width);
    void FillOutlined(const Paint& fill, const Paint& outline, double width);  // the outline lies behind the fill
    void Erase();
    void Draw(const Canvas& other, Point topLeft, double opacity = 1);

    // Moves, turns (clockwise) and scales what is drawn while it lives, and undoes any clipping at its end.
    class Transform {
    public:
        explicit Transform(Canvas& canvas, Point origin = {}, double degrees = 0, double scale = 1);
        Transform(const Transform&) = delete;
        Transform& operator=(const Transform&) = delete;
        ~Transform();

    private:
        cairo_t* m_pContext;
    };

    // Premultiplied 0xAARRGGBB, top row first.
    std::span<const uint32_t> Pixels() const;
    Bytes ToPng() const;

private:
    cairo_surface_t* Surface() const { return cairo_get_target(Context()); }

    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_Context;
};

// For layouts that count y from the bottom of the picture.
inline Box FromBottom(const Canvas& canvas, double x, double y, double width, double height) {
    return {x, canvas.Height() - y - height, width, height};
}

// Loads the font of Canvas::Text. Called once, before anything is drawn.
void LoadCaptionFont(const std::string& path);

// The same numbers on every run and with every standard library, unlike the distributions of <random>.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_State(seed) {}

    double Between(double low, double high);
    int Below(int limit) { return static_cast<int>(Between(0, limit)); }

private:
    uint64_t m_State;
};

}  // namespace sample
