/*
 * Keeps the names of missing pictures and glyphs in two sets and logs each one as it enters, so
 * that something drawn in every frame does not fill the log.
 */
#include "engine/diagnostics.h"

#include "engine/log.h"

namespace engine {
namespace {

std::set<std::string, std::less<>> l_missingPictures;
std::set<char32_t> l_missingGlyphs;

}  // namespace

const std::set<std::string, std::less<>>& MissingPictures() { return l_missingPictures; }

const std::set<char32_t>& MissingGlyphs() { return l_missingGlyphs; }

// Whatever is still missing will be logged again when next reported.
void ForgetMissingResources() {
    l_missingPictures.clear();
    l_missingGlyphs.clear();
}

void ReportMissingPicture(std::string_view file) {
    const auto [name, isNew] = l_missingPictures.emplace(file);
    if (isNew) Log("Missing picture: %s", name->c_str());
}

void ReportMissingGlyph(char32_t character) {
    if (l_missingGlyphs.insert(character).second) Log("Missing glyph: U+%04X", static_cast<unsigned>(character));
}

}  // namespace engine
