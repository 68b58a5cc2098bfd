#include "engine/zip_archive.h"

#include <minizip/unzip.h>

#include <memory>

namespace engine {

std::optional<ZipMember> FindZipMember(const std::string& archivePath, const std::string& memberName) {
    constexpr int kCaseSensitive = 1;
    constexpr uLong kStored = 0;

    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(archivePath.c_str()), unzClose);
    if (!archive || unzLocateFile(archive.get(), memberName.c_str(), kCaseSensitive) != UNZ_OK) return std::nullopt;

    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.compression_method != kStored || unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return std::nullopt;
    }
    return ZipMember{.offset = unzGetCurrentFileZStreamPos64(archive.get()), .size = info.compressed_size};
}

}  // namespace engine
