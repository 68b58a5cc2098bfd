// The app's directories and whole-file access.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

struct Directories {
    std::string assets;
    std::string writable;
    std::string preDownload;  // the writable directory when empty
};

// Called by the host before anything else runs. Creates the writable directory; false when that fails.
bool SetDirectories(const Directories& directories);

// Absolute and ending in "/".
const std::string& AssetPath();
const std::string& WritablePath();
const std::string& PreDownloadPath();

// An absolute name as it is; else the asset of that name; else the file in the writable directory; else empty.
std::string FullPath(std::string_view name);

// Whether `path` names a regular file.
bool FileExists(const std::string& path);

std::optional<Bytes> ReadFile(const std::string& path);

// Reads a file of the asset directory. A name that leads out of it reads as missing.
std::optional<Bytes> ReadAsset(std::string_view name);

enum class FileAccess { Everyone, OwnerOnly };

// Writes beside `path`, flushes and renames, so that a failure or a crash leaves the old file whole.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> content,
                         FileAccess access = FileAccess::Everyone);

// Creates a directory with its missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);

}  // namespace engine
