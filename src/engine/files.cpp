#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int value) : m_value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return m_value >= 0; }
    int Get() const { return m_value; }
    bool Close() { return m_value >= 0 && ::close(std::exchange(m_value, -1)) == 0; }

private:
    int m_value;
};

std::string AbsoluteDirectory(const std::string& path) {
    std::error_code error;
    std::string result = fs::absolute(path.empty() ? "." : path, error).lexically_normal();
    if (!result.ends_with('/')) result += '/';
    return result;
}

Directories& Current() {
    static Directories directories{AbsoluteDirectory("."), AbsoluteDirectory("."), AbsoluteDirectory(".")};
    return directories;
}

bool LeadsUpwards(std::string_view name) {
    const fs::path path(name);
    return std::ranges::any_of(path, [](const fs::path& step) { return step == ".."; });
}

bool WriteAll(int descriptor, std::span<const uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content = content.subspan(written);
    }
    return true;
}

}  // namespace

bool SetDirectories(const Directories& directories) {
    Directories& current = Current();
    current.assets = AbsoluteDirectory(directories.assets);
    current.writable = AbsoluteDirectory(directories.writable);
    current.preDownload =
        directories.preDownload.empty() ? current.writable : AbsoluteDirectory(directories.preDownload);
    return CreateDirectories(current.writable);
}

const std::string& AssetPath() { return Current().assets; }

const std::string& WritablePath() { return Current().writable; }

const std::string& PreDownloadPath() { return Current().preDownload; }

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

std::optional<Bytes> ReadFile(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status;
    if (!file || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    Bytes content(status.st_size);
    for (size_t filled = 0; filled < content.size();) {
        const ssize_t count = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        filled += count;
    }
    return content;
}

std::optional<Bytes> ReadAsset(std::string_view name) {
    if (LeadsUpwards(name)) return std::nullopt;
    return ReadFile(AssetPath() + std::string(name));
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> content, FileAccess access) {
    // One fixed name, so that interrupted writes leave one stray file at most. A stray's mode must not be inherited.
    const std::string draft = path + ".new";
    ::unlink(draft.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file) return false;

    if (WriteAll(file.Get(), content) && ::fdatasync(file.Get()) == 0 && file.Close() &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

bool CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

}  // namespace engine
