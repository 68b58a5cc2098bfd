/*
 * Joins paths as plain text onto the source and binary folders compiled in as SELVAR_SOURCE_DIR
 * and SELVAR_BINARY_DIR, so the working directory has no say in them.
 */
#include "support/build_paths.h"

#include <filesystem>

namespace support {

std::string SourcePath(std::string_view relative) { return std::string(SELVAR_SOURCE_DIR "/").append(relative); }

std::string BinaryPath(std::string_view relative) { return std::string(SELVAR_BINARY_DIR "/").append(relative); }

std::string SamplePath(std::string_view relative) { return SourcePath("build/sample/").append(relative); }

std::string FontPath() { return SourcePath("build/fonts/Oswald_500Medium.ttf"); }

std::string AuthorityPath() { return SourcePath("build/authority"); }

std::string ScreenshotPath(std::string_view name) {
    std::string folder = SourcePath("build/screens/");
    // Does nothing when the folder is there, and throws when it can't be made.
    std::filesystem::create_directories(folder);
    return folder.append(name).append(".png");
}

}  // namespace support
