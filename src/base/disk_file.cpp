/*
 * Gives byte-wise access to files on the disk through one owned C stream. Open and Create both go
 * through OpenAs, which turns the name into a path and keeps the stream if it belongs to a regular
 * file. From then on m_File being set is what marks the object as open, and the other calls test
 * it before they touch the stream.
 */
#include "base/disk_file.h"

#include <sys/stat.h>

#include <optional>

#include "base/file_path.h"

namespace {

// Nothing for a directory or a device, and for a file too large for 32-bit positions.
std::optional<uint32_t> RegularFileSize(std::FILE& file) {
    struct stat status {};
    if (fstat(fileno(&file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (status.st_size >= KFile::kNoPosition) return std::nullopt;
    return static_cast<uint32_t>(status.st_size);
}

int Whence(SeekOrigin origin) {
    if (origin == SeekOrigin::Start) return SEEK_SET;
    return origin == SeekOrigin::End ? SEEK_END : SEEK_CUR;
}

}  // namespace

bool KFile::Open(std::string_view name) { return OpenAs(name, "rb"); }

bool KFile::Create(std::string_view name) { return OpenAs(name, "wb+"); }

bool KFile::OpenAs(std::string_view name, const char* mode) {
    Close();
    if (const auto path = g_GetDiskPath(name)) {
        m_File = *mode == 'r' ? engine::OpenForReading(*path) : FileHandle(std::fopen(path->c_str(), mode));
    }
    // On Linux and Android fopen can succeed on a directory in read mode, so the kind of file is
    // checked after opening.
    if (m_File && !RegularFileSize(*m_File)) Close();
    return IsOpen();
}

size_t KFile::Read(std::span<uint8_t> destination) {
    if (!m_File || destination.empty()) return 0;
    return std::fread(destination.data(), 1, destination.size(), m_File.get());
}

size_t KFile::Write(std::span<const uint8_t> source) {
    if (!m_File || source.empty()) return 0;
    // The flush below also lets a Read follow directly. Going from reading to writing needs a Seek
    // in between, by the rules of C streams.
    const size_t written = std::fwrite(source.data(), 1, source.size(), m_File.get());
    // Without the flush a full disk would show only at closing, where nobody hears of it.
    return std::fflush(m_File.get()) == 0 ? written : 0;
}

uint32_t KFile::Seek(int64_t offset, SeekOrigin origin) {
    if (m_File) fseeko(m_File.get(), offset, Whence(origin));
    return Tell();
}

// A failing ftello gives -1, which the cast turns into 0xFFFFFFFF, the same as kNoPosition.
uint32_t KFile::Tell() const { return m_File ? static_cast<uint32_t>(ftello(m_File.get())) : kNoPosition; }

uint32_t KFile::Size() const { return m_File ? RegularFileSize(*m_File).value_or(0) : 0; }
