// Finds where a member's bytes lie in a zip file, so that they can be read in place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct ZipMember {
    uint64_t offset = 0;  // of the member's data in the archive
    uint64_t size = 0;
};

// Nothing when the archive cannot be opened, or the member is missing or not stored uncompressed.
std::optional<ZipMember> FindZipMember(const std::string& archivePath, const std::string& memberName);

}  // namespace engine
