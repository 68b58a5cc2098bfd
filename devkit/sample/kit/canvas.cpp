/*
 * Draws shapes, text and other canvases onto a Cairo image and hands the result out as pixels or
 * as a PNG. The shape methods only add to the current path; Fill, Stroke, FillAndStroke,
 * FillOutlined or Erase then paints and clears it, so several shapes can be joined before one
 * paint call. Path reads its text through PathReader and builds on the same shapes. Transform
 * saves the context when made and restores it when destroyed. LoadCaptionFont has to succeed
 * before Text is used.
 */
#include "sample/kit/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "base/string_util.h"
#include "engine/font_outlines.h"

namespace sample {
namespace {

std::optional<engine::FontOutlines> l_CaptionFont;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

class PathReader {
public:
    explicit PathReader(std::string_view commands) : m_Rest(TrimText(commands)) {}

    bool AtEnd() const { return m_Rest.empty(); }

    // Numbers without a letter before them repeat the command; after M they draw lines.
    char Command() {
        // The caller checks AtEnd first, since front() needs a character. In "M 0 0 10 0" the
        // second pair finds no letter and is read as L; the same happens to numbers after Z.
        if (m_Rest.front() >= 'A' && m_Rest.front() <= 'Z') {
            m_Command = m_Rest.front();
            m_Rest = TrimText(m_Rest.substr(1));
        } else if (m_Command == 'M' || m_Command == 'Z') {
            m_Command = 'L';
        }
        return m_Command;
    }

    // Not every standard library has std::from_chars for double. strtod follows the locale, which the generator leaves
    // at "C", and needs the number's characters ended.
    double Number() {
        // The characters are only candidates, and strtod decides where the number ends: for "3-4"
        // it reads 3, and the rest then starts at "-4". If it reads nothing, Fail throws, so the
        // loop in Path cannot stand still.
        const std::string text(m_Rest.substr(0, m_Rest.find_first_not_of("0123456789+-.eE")));
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) Fail();
        m_Rest = TrimText(m_Rest.substr(end - text.c_str()));
        return value;
    }

    // Braces guarantee that x is read before y; function arguments would have no fixed order.
    Point Place() { return {Number(), Number()}; }

    [[noreturn]] void Fail() const { throw std::runtime_error("Malformed path before \"" + std::string(m_Rest) + '"'); }

private:
    std::string_view m_Rest;
    char m_Command = 0;
};

void CurveTo(cairo_t* context, Point first, Point second, Point end) {
    cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
}

void QuadraticTo(cairo_t* context, Point control, Point end) {
    Point start;
    cairo_get_current_point(context, &start.x, &start.y);
    // Puts each cubic control point two thirds of the way from an end to the quadratic one, which
    // gives the same curve: with ends at 0 and 60 and the control at 30, they are 20 and 40.
    const auto raised = [control](Point at) { return Point{(at.x + 2 * control.x) / 3, (at.y + 2 * control.y) / 3}; };
    CurveTo(context, raised(start), raised(end), end);
}

void AddPathCommand(Canvas& canvas, PathReader& path) {
    cairo_t* context = canvas.Context();
    const char command = path.Command();
    if (command == 'Z') return cairo_close_path(context);

    const Point at = path.Place();
    switch (command) {
        case 'M': cairo_move_to(context, at.x, at.y); break;
        case 'L': cairo_line_to(context, at.x, at.y); break;
        case 'Q': QuadraticTo(context, at, path.Place()); break;
        case 'O': canvas.Circle(at, path.Number()); break;
        case 'C': {
            const Point second = path.Place();
            CurveTo(context, at, second, path.Place());
            break;
        }
        case 'A': {
            // Read into variables because the order in which arguments are evaluated is not fixed.
            // Only the last number may be read inside the call.
            const double radius = path.Number();
            const double from = path.Number();
            canvas.Arc(at, radius, from, path.Number());
            break;
        }
        case 'R': {
            const Box box{at.x, at.y, path.Number(), path.Number()};
            canvas.Rectangle(box, path.Number());
            break;
        }
        default: path.Fail();
    }
}

}  // namespace

Paint::Paint(Color color)
    : m_Pattern(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha), cairo_pattern_destroy) {}

// Takes ownership of the gradient, which the pattern's deleter releases.
Paint::Paint(cairo_pattern_t* gradient, Color first, Color last) : m_Pattern(gradient, cairo_pattern_destroy) {
    cairo_pattern_add_color_stop_rgba(gradient, 0, first.red, first.green, first.blue, first.alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, last.red, last.green, last.blue, last.alpha);
}

Paint Paint::Linear(Point from, Color fromColor, Point to, Color toColor) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), fromColor, toColor};
}

Paint Paint::Vertical(Box box, Color top, Color bottom) { return Linear(box.At(0, 0), top, box.At(0, 1), bottom); }

Paint Paint::Radial(Point center, double radius, Color inner, Color outer) {
    return {cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius), inner, outer};
}

Canvas::Canvas(int width, int height) : m_Context(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_Context.reset(cairo_create(surface));
    // The context holds its own reference, so the surface lives on until the context is destroyed.
    cairo_surface_destroy(surface);
    // Cairo reports failure through a status instead of a null pointer, and it accepts a size of
    // zero, which is therefore tested separately.
    if (width < 1 || height < 1 || cairo_status(Context()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot make a canvas of " + std::to_string(width) + " by " + std::to_string(height));
    }
    cairo_set_line_cap(Context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Context(), CAIRO_LINE_JOIN_ROUND);
}

int Canvas::Width() const { return cairo_image_surface_get_width(Surface()); }

int Canvas::Height() const { return cairo_image_surface_get_height(Surface()); }

Box Canvas::Bounds() const { return {0, 0, static_cast<double>(Width()), static_cast<double>(Height())}; }

Canvas& Canvas::Rectangle(Box box, double cornerRadius) {
    if (box.ShortSide() <= 0) return *this;
    // A larger radius would make the corners overlap, so a bar 12 high has at most 6.
    const double radius = std::min(cornerRadius, box.ShortSide() / 2);
    if (radius <= 0) {
        cairo_rectangle(Context(), box.x, box.y, box.width, box.height);
        return *this;
    }
    const Box centers = box.Inset(radius);
    // Without this, Cairo would draw a line from the end of the previous shape to the first arc.
    // The straight sides come from Cairo joining one arc to the next.
    cairo_new_sub_path(Context());
    double degrees = 0;
    for (const Point center : {centers.At(1, 1), centers.At(0, 1), centers.At(0, 0), centers.At(1, 0)}) {
        cairo_arc(Context(), center.x, center.y, radius, Radians(degrees), Radians(degrees + 90));
        degrees += 90;
    }
    cairo_close_path(Context());
    return *this;
}

Canvas& Canvas::Circle(Point center, double radius) { return Ellipse(center, radius, radius); }

Canvas& Canvas::Ellipse(Point center, double radiusX, double radiusY) {
    if (radiusX <= 0 || radiusY <= 0) return *this;
    // The scale lasts only while the circle is added. The path keeps its place after the restore,
    // and a later stroke has an even width instead of a stretched one.
    const Transform toCenter(*this, center);
    cairo_scale(Context(), radiusX, radiusY);
    Arc({}, 1, 0, 360);
    cairo_close_path(Context());
    return *this;
}

Canvas& Canvas::Arc(Point center, double radius, double fromDegrees, double toDegrees) {
    cairo_new_sub_path(Context());
    cairo_arc(Context(), center.x, center.y, radius, Radians(fromDegrees), Radians(toDegrees));
    return *this;
}

Canvas& Canvas::Polygon(std::span<const Point> corners) {
    cairo_new_sub_path(Context());
    for (const Point corner : corners) cairo_line_to(Context(), corner.x, corner.y);
    cairo_close_path(Context());
    return *this;
}

Canvas& Canvas::Line(std::initializer_list<Point> points) {
    cairo_new_sub_path(Context());
    for (const Point point : points) cairo_line_to(Context(), point.x, point.y);
    return *this;
}

Canvas& Canvas::Path(std::string_view commands) {
    for (PathReader path(commands); !path.AtEnd();) AddPathCommand(*this, path);
    return *this;
}

Canvas& Canvas::Text(std::string_view text, Box box, double size) {
    const auto outline = l_CaptionFont ? l_CaptionFont->Trace(engine::DisplayView(text)) : std::nullopt;
    if (!outline) throw std::runtime_error("The font cannot draw \"" + std::string(text) + '"');
    // Widths are in ems, so text of 5 ems at size 20 needs 100; in a box 80 wide the size drops to
    // 16. Text that fits is not enlarged.
    if (outline->width * size > box.width) size = box.width / outline->width;

    constexpr double kMiddleOfLetters = 0.38;  // ems above the baseline
    const Point origin{box.Center().x - outline->width * size / 2,
                       std::round(box.Center().y + kMiddleOfLetters * size)};
    for (const auto& segment : outline->segments) {
        const auto place = [&](size_t i) {
            // Outlines have y pointing up and the canvas has it pointing down, hence the minus.
            return Point{origin.x + segment.points[i].x * size, origin.y - segment.points[i].y * size};
        };
        if (segment.startsContour) {
            cairo_move_to(Context(), place(2).x, place(2).y);
        } else {
            CurveTo(Context(), place(0), place(1), place(2));
        }
    }
    return *this;
}

void Canvas::Fill(const Paint& paint) {
    cairo_set_source(Context(), paint.Pattern());
    cairo_fill(Context());
}

void Canvas::Stroke(const Paint& paint, double width) {
    cairo_set_source(Context(), paint.Pattern());
    cairo_set_line_width(Context(), width);
    cairo_stroke(Context());
}

void Canvas::FillAndStroke(const Paint& fill, const Paint& stroke, double width) {
    cairo_set_source(Context(), fill.Pattern());
    cairo_fill_preserve(Context());
    Stroke(stroke, width);
}

void Canvas::FillOutlined(const Paint& fill, const Paint& outline, double width) {
    cairo_set_source(Context(), outline.Pattern());
    // Half of a stroke lies inside the shape, where the fill then covers it. Doubling the width
    // leaves the full width visible outside: 3 is stroked as 6.
    cairo_set_line_width(Context(), 2 * width);
    cairo_stroke_preserve(Context());
    Fill(fill);
}

void Canvas::Erase() {
    const Transform keepOperator(*this);
    cairo_set_operator(Context(), CAIRO_OPERATOR_CLEAR);
    cairo_fill(Context());
}

void Canvas::Draw(const Canvas& other, Point topLeft, double opacity) {
    // The painted canvas stays the source only until this restores the state.
    const Transform keepSource(*this);
    cairo_set_source_surface(Context(), other.Surface(), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(Context(), opacity);
}

Canvas::Transform::Transform(Canvas& canvas, Point origin, double degrees, double scale)
    : m_pContext(canvas.Context()) {
    // Cairo refuses all further drawing after a scale of 0, which an animation may well start from.
    constexpr double kSmallestScale = 1e-3;
    if (std::abs(scale) < kSmallestScale) scale = kSmallestScale;
    cairo_save(m_pContext);
    cairo_translate(m_pContext, origin.x, origin.y);
    cairo_rotate(m_pContext, Radians(degrees));
    cairo_scale(m_pContext, scale, scale);
}

Canvas::Transform::~Transform() { cairo_restore(m_pContext); }

std::span<const uint32_t> Canvas::Pixels() const {
    // A Cairo error sticks to the context and later calls do nothing, so one check here catches a
    // failure in any earlier drawing.
    if (const cairo_status_t status = cairo_status(Context()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("Drawing failed: ") + cairo_status_to_string(status));
    }
    cairo_surface_flush(Surface());
    // Rows of 32-bit pixels have no padding.
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface())),
            static_cast<size_t>(Width()) * Height()};
}

Bytes Canvas::ToPng() const {
    const auto append = [](void* png, const unsigned char* data, unsigned length) {
        auto& bytes = *static_cast<Bytes*>(png);
        bytes.insert(bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    Bytes png;
    // Pixels is called first for its error check and flush.
    if (Pixels().empty() || cairo_surface_write_to_png_stream(Surface(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot encode a PNG");
    }
    return png;
}

void LoadCaptionFont(const std::string& path) {
    l_CaptionFont = engine::FontOutlines::Open(path);
    if (!l_CaptionFont) throw std::runtime_error("Cannot load the font " + path);
}

double Dice::Between(double low, double high) {
    // SplitMix64, which gives unrelated numbers even for neighbouring seeds.
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // The upper 32 bits become a fraction from 0 up to, but not including, 1. A fraction of 0.5
    // between 14 and 40 gives 27.
    return low + (high - low) * std::ldexp(static_cast<double>(bits >> 32), -32);
}

}  // namespace sample
