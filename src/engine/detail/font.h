// TrueType fonts: measuring text, and making pictures of its glyphs.
#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/files.h"
#include "engine/texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// Text is measured in whole design units, whatever the display, so layouts are the same on every device.
class Font {
public:
    struct Letter {
        unsigned glyph = 0;
        float advance = 0;
        bool inked = false;
    };
    // White, with the glyph as its alpha. The offset, in pixels, leads from the pen to its bottom-left corner.
    struct Glyph {
        TexturePtr texture;
        Vec2 offset;
    };

    // The font of that file, else the default font, else one that draws nothing. Never null.
    static std::shared_ptr<Font> Get(std::string_view name);
    // Forgets the fonts loaded so far.
    static void SetDefault(std::string name);

    explicit Font(Bytes file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float LineHeight(float size) const;
    // From a line's top to its base line.
    float Ascent(float size) const;
    Letter LetterOf(char32_t character, float size);
    float Measure(std::u32string_view line, float size);
    // How many characters of the line go into `width`: all, or those up to and including a run of spaces. When not
    // even a word fits, the result is 0, unless `splitWord` asks for as much of it as fits and at least one character.
    size_t Fit(std::u32string_view line, float size, float width, bool splitWord);

    // With a stroke width, the glyph's outline in place of its fill. Sizes are in pixels.
    Glyph Rasterize(unsigned glyph, float size, float stroke);

private:
    struct GlyphKey {
        unsigned glyph;
        long size;  // both in 64ths of a pixel
        long stroke;

        auto operator<=>(const GlyphKey&) const = default;
    };

    Glyph Render(const GlyphKey& key);

    Bytes m_file;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, Letter> m_letters;  // at size 1
    std::map<GlyphKey, Glyph> m_glyphs;
    size_t m_purgeAt;
};

}  // namespace engine
