// Where tests find the source tree and what the build has made. All paths are absolute.
#pragma once

#include <string>
#include <string_view>

namespace support {

std::string SourcePath(std::string_view relative);

// A file of the preset that built this program, such as "bin/selvar".
std::string BinaryPath(std::string_view relative);

// A file of the generated sample world, such as "assets/" or "packs/".
std::string SamplePath(std::string_view relative);

std::string FontPath();

// The folder of the certificate authority that the sample assets trust.
std::string AuthorityPath();

// Where the screenshot of that name is saved. Its folder exists afterwards.
std::string ScreenshotPath(std::string_view name);

}  // namespace support
