/*
 * Loads fonts through FreeType, measures lines with them and turns glyphs into textures. Get keeps
 * one shared font for each name, with the default font standing in for those that cannot be read.
 * LetterOf supplies the glyph index and advance on which Measure and Fit are built; the index then
 * goes to Rasterize, which caches what Render draws. Both caches belong to the font and fill on
 * demand, so even measuring changes it.
 */
#include "engine/detail/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/diagnostics.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr float kFixedOne = 64;  // FreeType counts 64ths of a pixel
constexpr float kMaxPixelSize = 1024;
constexpr size_t kGlyphsKept = 4096;

std::string l_defaultName;
// The transparent comparison lets Get search with a string_view without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>> l_fonts;

// Control codes, zero-width marks and variation selectors.
bool IsInvisible(char32_t c) {
    return c < U' ' || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF;
}

// Replaces the glyph with its stroked outline. If any step fails, the glyph stays as it was and is
// drawn filled.
void Stroke(FT_Library library, FT_Glyph& glyph, FT_Fixed radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On failure the library clears the pointer and leaves the glyph to its owner.
    if (FT_Glyph stroked = glyph; FT_Glyph_Stroke(&stroked, stroker, false) == 0) {
        FT_Done_Glyph(std::exchange(glyph, stroked));
    }
    FT_Stroker_Done(stroker);
}

// A clear margin lets the edges fade out when the glyph is scaled or turned.
Font::Glyph ToGlyph(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& bitmap = rendered.bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A space, for one, has no pixels; it gets no texture.
    if (width == 0 || height == 0) return {};
    Image image = Image::Filled(width + 2, height + 2, kWhite.WithAlpha(0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.Set(x + 1, y + 1, kWhite.WithAlpha(bitmap.buffer[y * bitmap.pitch + x]));
    }
    // FreeType's top is the height of the upper edge above the base line. With top 9 and 12 rows
    // the glyph ends at -3, and the margin puts the corner at -4.
    return {Texture::Create(std::move(image)), {rendered.left - 1, rendered.top - height - 1}};
}

}  // namespace

std::shared_ptr<Font> Font::Get(std::string_view name) {
    if (name.empty()) name = l_defaultName;
    if (const auto found = l_fonts.find(name); found != l_fonts.end()) return found->second;

    // An unreadable file becomes empty bytes, which give a font without a face.
    auto font = std::make_shared<Font>(ReadFile(FullPath(name)).value_or(Bytes()));
    if (!font->m_face) {
        if (name != l_defaultName) {
            font = Get(l_defaultName);
        } else if (!name.empty()) {
            Log("The font %s cannot be read", l_defaultName.c_str());
        }
    }
    l_fonts.emplace(name, font);
    return font;
}

void Font::SetDefault(std::string name) {
    l_defaultName = std::move(name);
    l_fonts.clear();
}

Font::Font(Bytes file) : m_file(std::move(file)), m_purgeAt(kGlyphsKept) {
    // FreeType reads from m_file for as long as the face lives and makes no copy, so the bytes
    // have to stay in the font.
    if (m_file.empty() || FT_Init_FreeType(&m_library) != 0) return;
    const bool opened =
        FT_New_Memory_Face(m_library, m_file.data(), static_cast<FT_Long>(m_file.size()), 0, &m_face) == 0;
    if (!opened || !FT_IS_SCALABLE(m_face)) m_face = nullptr;
}

// The library takes its faces with it.
Font::~Font() { FT_Done_FreeType(m_library); }

float Font::LineHeight(float size) const {
    // The descender is negative below the base line, so subtracting it adds its depth. With 1900,
    // -500 and 2048 units per em, size 20 gives 23.4, rounded to 23. Without a face the size
    // itself serves.
    return m_face ? std::round(size * (m_face->ascender - m_face->descender) / m_face->units_per_EM) : size;
}

float Font::Ascent(float size) const {
    return m_face ? std::round(size * m_face->ascender / m_face->units_per_EM) : size;
}

Font::Letter Font::LetterOf(char32_t character, float size) {
    if (character == U'\t') character = U' ';
    if (!m_face || IsInvisible(character)) return {};

    const auto [entry, isNew] = m_letters.try_emplace(character);
    Letter& letter = entry->second;
    if (isNew) {
        letter.glyph = FT_Get_Char_Index(m_face, character);
        // Unscaled metrics are in font units and do not depend on the size that Render last set.
        // Dividing by the em gives the advance at size 1, so one entry serves all sizes. If
        // loading fails, the advance stays 0.
        if (FT_Load_Glyph(m_face, letter.glyph, FT_LOAD_NO_SCALE) == 0) {
            letter.advance = static_cast<float>(m_face->glyph->metrics.horiAdvance) / m_face->units_per_EM;
            letter.inked = m_face->glyph->outline.n_contours > 0;
        }
    }
    // Index 0 is the font's own mark for a missing character; it is still measured and returned.
    if (letter.glyph == 0) ReportMissingGlyph(character);
    return {letter.glyph, std::round(letter.advance * size), letter.inked};
}

float Font::Measure(std::u32string_view line, float size) {
    float width = 0;
    for (const char32_t character : line) width += LetterOf(character, size).advance;
    return width;
}

size_t Font::Fit(std::u32string_view line, float size, float width, bool splitWord) {
    size_t lastBreak = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        width -= LetterOf(line[i], size).advance;
        // A space never ends the line, even past the width. With advances of 10 and a width of 25,
        // "ab cd" overflows at the space, moves the break to 3, and returns 3 at the c.
        if (line[i] == U' ') {
            lastBreak = i + 1;
        } else if (width < 0) {
            // With the same numbers "abc" has no break: the result is 2 with splitWord and 0
            // without.
            return lastBreak > 0 || !splitWord ? lastBreak : std::max<size_t>(i, 1);
        }
    }
    return line.size();
}

Font::Glyph Font::Rasterize(unsigned glyph, float size, float stroke) {
    // Written as a negation so that a size that is not a number is refused too.
    if (!m_face || !(size >= 1 && size <= kMaxPixelSize)) return {};
    const GlyphKey key{glyph, std::lround(size * kFixedOne), std::lround(std::min(stroke, size) * kFixedOne)};
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

    if (m_glyphs.size() >= m_purgeAt) {
        // Drops glyphs whose texture only this cache holds, and those without one. Counting the
        // next limit from the survivors keeps a cache full of glyphs in use from being searched
        // again at every new glyph.
        std::erase_if(m_glyphs, [](const auto& entry) { return entry.second.texture.use_count() <= 1; });
        m_purgeAt = m_glyphs.size() + kGlyphsKept;
    }
    return m_glyphs[key] = Render(key);
}

Font::Glyph Font::Render(const GlyphKey& key) {
    FT_Glyph glyph = nullptr;
    // Zero resolutions mean 72 dots per inch, where a point is a pixel. Embedded bitmaps are
    // refused because the stroker needs an outline.
    if (FT_Set_Char_Size(m_face, 0, key.size, 0, 0) != 0 ||
        FT_Load_Glyph(m_face, key.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
        return {};
    }
    if (key.stroke > 0) Stroke(m_library, glyph, key.stroke);
    // On success this frees the outline and puts the bitmap in its place; on failure the glyph is
    // untouched. Either way one FT_Done_Glyph below releases it.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Glyph result = rendered ? ToGlyph(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Glyph();
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
