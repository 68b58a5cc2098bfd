// The app's directories and whole-file access.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The one way in which the app opens a file to read. It never waits: what is not a regular file (a pipe, a device, a
// folder) is refused as a missing file is, with ENOENT. Reads of the file it gives wait as usual.
FileHandle OpenForReading(const std::string& path);

// Through OpenForReading; nothing for a file larger than `maxSize`, before anything is read.
std::optional<Bytes> ReadFile(const std::string& path, uint64_t maxSize = UINT64_MAX);

// Reads a file of the asset directory. A name that leads out of it reads as missing.
std::optional<Bytes> ReadAsset(std::string_view name);

enum class FileAccess { Everyone, OwnerOnly };

// A file written in pieces into a draft beside its place, which takes that place only when committed: whenever the app
// dies or the disk fills, the file is there with all of its old content or all of its new. This is the one way in
// which the app replaces a file.
class FileDraft {
public:
    enum class Start { Empty, Continue };  // Continue appends to the bytes that an earlier draft left

    // The draft is `path` + `suffix`. Whether it opened, and why not, the result and `Error` tell.
    FileDraft(std::string path, std::string_view suffix, Start start, FileAccess access = FileAccess::Everyone);
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;
    ~FileDraft();  // an uncommitted draft stays, so that a later one may continue it

    explicit operator bool() const { return m_descriptor >= 0; }
    int Error() const { return m_error; }  // the errno of the first failure; 0 while there was none
    const std::string& DraftPath() const { return m_draft; }
    uint64_t Size() const { return m_size; }

    // Fails on a short write too (a full disk, a file-size limit); the bytes of a failed write are not counted.
    bool Write(std::span<const uint8_t> bytes);

    // Flushes the draft to the disk, renames it over the file and flushes the folder. After a failure the draft is
    // still there, and so is the old file unless the folder's flush was what failed.
    bool Commit();

    // Removes the draft.
    void Discard();

private:
    bool Fail(int error);
    void Close();

    const std::string m_path;
    const std::string m_draft;
    int m_descriptor = -1;
    int m_error = 0;
    uint64_t m_size = 0;
};

// Replaces the file at `path` with `content` through a draft that a failure removes. A failure is logged; it leaves
// the old file as it was unless only the folder's flush failed.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> content,
                         FileAccess access = FileAccess::Everyone);

// Creates a directory with its missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);

}  // namespace engine
