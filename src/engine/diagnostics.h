// What went wrong quietly, and what is alive: for tests and tools. Used from the render thread.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Every picture file that was asked for and could not be had.
const std::set<std::string, std::less<>>& MissingPictures();
// Every character of a label that its font lacks.
const std::set<char32_t>& MissingGlyphs();
void ForgetMissingResources();

// Each logs its subject the first time.
void ReportMissingPicture(std::string_view file);
void ReportMissingGlyph(char32_t character);

// Nodes that exist, whether in the scene or not.
size_t LiveNodeCount();
// Textures that exist, cached or not, and four bytes for each of their pixels. Any thread may ask.
size_t LiveTextureCount();
size_t LiveTextureBytes();
// Four bytes for each pixel of the pages of textures that the graphics card holds. Any thread may ask.
size_t TexturePageBytes();

}  // namespace engine
