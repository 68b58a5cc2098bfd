/*
 * Keeps the app's directories and moves whole files in and out of them. SetDirectories fills one
 * shared record that the path functions read, so it must run before names are looked up. Both ways
 * of reading go through OpenRegularFile, which hands out an owned descriptor or an empty one.
 * Writing goes through FileDraft: the constructor opens the draft, Write appends to it, and Commit
 * flushes it and renames it over the target. WriteFileAtomically runs these steps in turn and
 * discards the draft when one fails.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/home.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The one owner of a descriptor, so that every early return closes it. Moving or Release leaves -1
// behind, which the destructor passes over.
class Descriptor {
public:
    explicit Descriptor(int value) : m_value(value) {}
    Descriptor(Descriptor&& other) noexcept : m_value(other.Release()) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return m_value >= 0; }
    int Get() const { return m_value; }
    // True only when a descriptor was open and closed without error, so a second call gives false.
    // The member is emptied before the close, so the same number is never closed twice.
    bool Close() { return m_value >= 0 && ::close(std::exchange(m_value, -1)) == 0; }
    int Release() { return std::exchange(m_value, -1); }

private:
    int m_value;
};

// An empty path means the working directory. The closing slash lets callers append a name
// directly: with "/app" as working directory, "data/../res" becomes "/app/res/".
std::string AbsoluteDirectory(const std::string& path) {
    std::error_code error;
    std::string result = fs::absolute(path.empty() ? "." : path, error).lexically_normal();
    if (!result.ends_with('/')) result += '/';
    return result;
}

// Made at first use; until SetDirectories runs, all three are the working directory. The path
// functions return references into this record, so a later SetDirectories changes what they show.
Directories& Current() {
    static Directories directories{AbsoluteDirectory("."), AbsoluteDirectory("."), AbsoluteDirectory(".")};
    return directories;
}

// Opening a pipe would wait for a writer, so the open does not wait, and what it opened must be a regular file.
Descriptor OpenRegularFile(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (!file || ::fstat(file.Get(), &status) != 0) return Descriptor(-1);
    if (!S_ISREG(status.st_mode)) {
        errno = ENOENT;
        return Descriptor(-1);
    }
    // Reads wait as usual, as a reader of the stream expects.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    // Clears that one flag and keeps the others that the descriptor has.
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Descriptor(-1);
    return file;
}

// Compares whole steps: "a/../b" is refused although it would stay inside, while "a..b" passes.
bool LeadsUpwards(std::string_view name) {
    const fs::path path(name);
    return std::ranges::any_of(path, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

bool SetDirectories(const Directories& directories) {
    Directories& current = Current();
    current.assets = AbsoluteDirectory(directories.assets);
    current.writable = AbsoluteDirectory(directories.writable);
    // Must follow the line that sets the writable directory, since an empty entry falls back on
    // the new value.
    current.preDownload =
        directories.preDownload.empty() ? current.writable : AbsoluteDirectory(directories.preDownload);
    return CreateDirectories(current.writable);
}

const std::string& AssetPath() { return Current().assets; }

const std::string& WritablePath() { return Current().writable; }

const std::string& PreDownloadPath() { return Current().preDownload; }

// An absolute name returns unchecked, even if no such file exists. The loop works on copies of the
// directories, so appending leaves the shared record alone. An empty name finds nothing, as a
// directory is no regular file.
std::string FullPath(std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    if (LeadsUpwards(name)) return {};
    for (std::string path : {AssetPath(), WritablePath()}) {
        if (FileExists(path.append(name))) return path;
    }
    return {};
}

bool FileExists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

FileHandle OpenForReading(const std::string& path) {
    Descriptor file = OpenRegularFile(path);
    FileHandle stream(file ? ::fdopen(file.Get(), "rb") : nullptr);
    // From here the stream closes the descriptor. Had fdopen failed, `file` would still own it and
    // close it.
    if (stream) file.Release();
    return stream;
}

// The size is taken once, after opening. A file that shrinks while it is read gives nothing, and
// bytes added later are left out. An empty file gives empty bytes, not nullopt.
std::optional<Bytes> ReadFile(const std::string& path, uint64_t maxSize) {
    const Descriptor file = OpenRegularFile(path);
    struct stat status;
    if (!file || ::fstat(file.Get(), &status) != 0) return std::nullopt;
    if (static_cast<uint64_t>(status.st_size) > maxSize) return std::nullopt;

    Bytes content(status.st_size);
    for (size_t filled = 0; filled < content.size();) {
        const ssize_t count = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        filled += count;
    }
    return content;
}

// Unlike in FullPath, a name with a leading slash is still looked up under the asset directory.
std::optional<Bytes> ReadAsset(std::string_view name) {
    if (LeadsUpwards(name)) return std::nullopt;
    return ReadFile(AssetPath() + std::string(name));
}

// `m_draft` is built from `m_path`, as `path` has been moved from by then; this relies on `m_path`
// being declared first.
FileDraft::FileDraft(std::string path, std::string_view suffix, Start start, FileAccess access)
    : m_path(std::move(path)), m_draft(m_path + std::string(suffix)) {
    // A stray draft's mode must not be inherited, so a fresh one is made anew rather than truncated.
    if (start == Start::Empty) ::unlink(m_draft.c_str());
    // The mode counts only when the file is created, and the umask narrows it: 0666 under 022
    // gives 0644. A continued draft keeps the mode it had.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // A draft that is a link is none of ours: what it leads to is never written.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (start == Start::Empty ? O_EXCL : O_APPEND);
    m_descriptor = ::open(m_draft.c_str(), flags, mode);
    struct stat status;
    if (m_descriptor < 0) {
        Fail(errno);
    } else if (::fstat(m_descriptor, &status) != 0) {
        Fail(errno);
        Close();
    } else if (!S_ISREG(status.st_mode)) {
        Fail(EISDIR);
        Close();
    } else {
        // For a continued draft this is the length already there, so Size tells where the next
        // bytes go.
        m_size = status.st_size;
    }
}

FileDraft::~FileDraft() { Close(); }

// Loops because one call may take only a part: of 10 bytes, a call that takes 6 leaves 4 for the
// next. Bytes taken before a failure stay in the draft and in `m_size`.
bool FileDraft::Write(std::span<const uint8_t> bytes) {
    if (m_descriptor < 0) return Fail(EBADF);
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write that stops short says nothing more; the next one gives the reason.
        if (written <= 0) return Fail(written < 0 ? errno : ENOSPC);
        bytes = bytes.subspan(written);
        m_size += written;
    }
    return true;
}

bool FileDraft::Commit() {
    if (m_descriptor < 0) return Fail(EBADF);
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on incomplete content.
    if (::fsync(m_descriptor) != 0) return Fail(errno);
    // Emptied first, so that neither Discard nor the destructor closes the number again. From here
    // on the draft tests false and Write fails.
    const int descriptor = std::exchange(m_descriptor, -1);
    if (::close(descriptor) != 0) return Fail(errno);
    if (std::rename(m_draft.c_str(), m_path.c_str()) != 0) return Fail(errno);

    // Without this the rename itself may be lost with the power, leaving the old file after the app went on.
    const std::string folder = fs::path(m_path).parent_path().empty() ? "." : fs::path(m_path).parent_path().string();
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory || ::fsync(directory.Get()) != 0) return Fail(errno);
    return true;
}

void FileDraft::Discard() {
    Close();
    ::unlink(m_draft.c_str());
}

// Keeps the first error, so that a later EBADF from a draft that never opened does not hide the
// reason. Returns false for callers to pass on.
bool FileDraft::Fail(int error) {
    if (m_error == 0) m_error = error;
    return false;
}

void FileDraft::Close() {
    if (m_descriptor >= 0) ::close(std::exchange(m_descriptor, -1));
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> content, FileAccess access) {
    // One fixed name, so that interrupted writes leave one stray file at most.
    FileDraft draft(path, home::kDraftSuffix, FileDraft::Start::Empty, access);
    if (draft && draft.Write(content) && draft.Commit()) return true;
    // The draft holds its own error number, so the unlink here cannot change the reason logged
    // below. If only the folder's flush failed, the draft has already been renamed, and the new
    // file stays.
    draft.Discard();
    Log("Cannot write %s: %s", path.c_str(), std::strerror(draft.Error()));
    return false;
}

bool CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asks again because create_directories also returns false for a directory that was already
    // there.
    return fs::is_directory(path, error);
}

}  // namespace engine
