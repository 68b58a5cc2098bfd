#include "engine/zip_archive.h"

#include <minizip/unzip.h>

#include <memory>

#include "engine/files.h"

namespace engine {
namespace {

// The archive is opened as every file is read; the library's own functions read and seek in the stream it gives.
voidpf OpenArchive(voidpf, const void* path, int) { return OpenForReading(static_cast<const char*>(path)).release(); }

}  // namespace

std::optional<ZipMember> FindZipMember(const std::string& archivePath, const std::string& memberName) {
    constexpr int kCaseSensitive = 1;
    constexpr uLong kStored = 0;

    zlib_filefunc64_def files;
    fill_fopen64_filefunc(&files);
    files.zopen64_file = OpenArchive;
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen2_64(archivePath.c_str(), &files), unzClose);
    if (!archive || unzLocateFile(archive.get(), memberName.c_str(), kCaseSensitive) != UNZ_OK) return std::nullopt;

    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.compression_method != kStored || unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return std::nullopt;
    }
    return ZipMember{.offset = unzGetCurrentFileZStreamPos64(archive.get()), .size = info.compressed_size};
}

}  // namespace engine
