/*
 * Turns a line of text into cubic curves measured in ems. Open loads a face that Trace then walks
 * one character at a time, with FreeType calling the four functions below for the pieces of each
 * outline. They share a Tracer, whose growing width is also the origin of the next letter.
 * Advances are simply summed, without kerning.
 */
#include "engine/font_outlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <mutex>

#include "engine/utf8.h"

namespace engine {
namespace {

using Point = TextOutline::Point;

struct Tracer {
    Point Place(const FT_Vector* point) const { return {outline.width + point->x / unitsPerEm, point->y / unitsPerEm}; }
    // Needs an earlier segment; FreeType begins each contour with MoveTo, which supplies it.
    Point Pen() const { return outline.segments.back().points.back(); }

    int Add(bool startsContour, Point first, Point second, Point end) {
        outline.segments.push_back({startsContour, {first, second, end}});
        return FT_Err_Ok;
    }

    TextOutline outline;
    // A double, so that dividing FreeType's integers keeps the fraction.
    double unitsPerEm = 1;
};

Tracer& TracerOf(void* user) { return *static_cast<Tracer*>(user); }

int MoveTo(const FT_Vector* to, void* user) { return TracerOf(user).Add(true, {}, {}, TracerOf(user).Place(to)); }

// A line as a cubic: with its control points on the two ends, the curve stays straight.
int LineTo(const FT_Vector* to, void* user) {
    Tracer& tracer = TracerOf(user);
    return tracer.Add(false, tracer.Pen(), tracer.Place(to), tracer.Place(to));
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Tracer& tracer = TracerOf(user);
    const Point pull = tracer.Place(control);
    // Raises a quadratic curve to the same cubic: each control point lies two thirds of the way
    // from an end to the pull. With ends at 0 and 6 and the pull at 3, they are 2 and 4.
    const auto raised = [pull](Point end) { return Point{(end.x + 2 * pull.x) / 3, (end.y + 2 * pull.y) / 3}; };
    return tracer.Add(false, raised(tracer.Pen()), raised(tracer.Place(to)), tracer.Place(to));
}

int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    Tracer& tracer = TracerOf(user);
    return tracer.Add(false, tracer.Place(first), tracer.Place(second), tracer.Place(to));
}

}  // namespace

struct FontOutlines::Face {
    ~Face() { FT_Done_FreeType(library); }

    std::mutex mutex;
    FT_Library library = nullptr;
    FT_Face face = nullptr;  // owned by the library
};

std::optional<FontOutlines> FontOutlines::Open(const std::string& path) {
    FontOutlines font;
    font.m_face = std::make_shared<Face>();
    Face& own = *font.m_face;
    if (FT_Init_FreeType(&own.library) != FT_Err_Ok) return std::nullopt;
    if (FT_New_Face(own.library, path.c_str(), 0, &own.face) != FT_Err_Ok || !FT_IS_SCALABLE(own.face)) {
        return std::nullopt;
    }
    return font;
}

std::optional<TextOutline> FontOutlines::Trace(DisplayView text) const {
    static constexpr FT_Outline_Funcs kCallbacks = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    // Loading a glyph overwrites the face's single glyph slot, and copies of a FontOutlines share
    // the face, so one trace runs at a time.
    const std::scoped_lock lock(m_face->mutex);
    const FT_Face face = m_face->face;
    Tracer tracer{.unitsPerEm = static_cast<double>(face->units_per_EM)};
    for (const char32_t character : DecodeUtf8(text.view())) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Index 0 is the font's missing glyph. Unscaled loading keeps font units: at 1000 units an
        // em, an advance of 500 adds 0.5.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != FT_Err_Ok ||
            FT_Outline_Decompose(&face->glyph->outline, &kCallbacks, &tracer) != FT_Err_Ok) {
            return std::nullopt;
        }
        tracer.outline.width += face->glyph->advance.x / tracer.unitsPerEm;
    }
    return tracer.outline;
}

}  // namespace engine
