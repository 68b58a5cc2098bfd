/*
 * Maps game file names to disk paths, pack paths and hashed ids. Disk paths start in Resolve,
 * which splits the result into a root and a rest, so that g_GetDiskPath can check the rest alone
 * before joining them. The root and the sub-directory are shared between threads and are touched
 * under l_PathMutex; Resolve returns copies, which the callers use after the lock is released. The
 * folding functions and the two id functions work on their arguments alone.
 */
#include "base/file_path.h"

#include <algorithm>
#include <mutex>

#include "base/string_util.h"

std::string m_SDcardDirPath;
std::string m_PreDownloadDirPath;

namespace {

constexpr std::string_view kSeparators = "/\\";

// The region loader computes paths while the render thread sets the sub-directory.
std::mutex l_PathMutex;
std::string l_Root = "/Android/data/com.rk7.Corvessa";
std::string l_SubDirectory = "/";

bool StartsWithSeparator(std::string_view path) { return !path.empty() && IsPathSeparator(path.front()); }
bool EndsWithSeparator(std::string_view path) { return !path.empty() && IsPathSeparator(path.back()); }
bool HasDrive(std::string_view path) { return path.size() > 1 && path[1] == ':'; }

std::string_view WithoutLeadingSeparator(std::string_view path) { return path.substr(StartsWithSeparator(path)); }

// The bool counts as 0 or 1 and cuts one trailing separator, because the rest that Resolve puts
// behind the root brings its own.
void SetRoot(std::string_view path) { l_Root = path.substr(0, path.size() - EndsWithSeparator(path)); }

std::string WithForwardSlashes(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

struct FullPath {
    std::string root;  // empty for a path with a drive letter
    std::string rest;
};

FullPath Resolve(std::string_view name) {
    const std::scoped_lock lock(l_PathMutex);
    // Applied anew at each call, so once the writable directory is known a root from g_SetRootPath
    // lasts only until the next name is resolved.
    if (!m_SDcardDirPath.empty()) SetRoot(m_SDcardDirPath);

    if (HasDrive(name)) return {{}, std::string(name)};
    if (StartsWithSeparator(name)) return {l_Root, std::string(name)};
    if (HasDrive(l_SubDirectory)) return {{}, std::string(l_SubDirectory).append(name)};

    if (name.starts_with("./") || name.starts_with(".\\")) name.remove_prefix(2);
    // With the sub-directory "maps/" the name "a.txt" gives "/maps/a.txt". The stored directory
    // can itself begin with a separator: it starts out as "/", and folding turns "maps/../x/" into
    // "/x/".
    return {l_Root, std::string("/").append(WithoutLeadingSeparator(l_SubDirectory)).append(name)};
}

}  // namespace

bool IsSafePath(std::string_view name) {
    // C functions such as fopen stop at a zero byte and would open a different path from the one
    // checked here.
    if (HasDrive(name) || name.find('\0') != std::string_view::npos) return false;
    const std::string path = WithForwardSlashes(std::string(name));
    int depth = 0;
    for (const std::string_view step : SplitText(path, '/')) {
        if (step == "..") {
            // Tested at every step, not at the end: "../a" finishes at depth 0 although it has
            // been outside.
            if (--depth < 0) return false;
        } else if (!step.empty() && step != ".") {
            ++depth;
        }
    }
    return true;
}

std::optional<std::string> g_GetDiskPath(std::string_view name) {
    const FullPath path = Resolve(name);
    // The rest includes the sub-directory, so from "maps/" the name "../a" passes and "../../a"
    // does not. A rest with a drive letter, which has no root, is refused as well.
    if (!IsSafePath(path.rest)) return std::nullopt;
    return WithForwardSlashes(path.root + path.rest);
}

std::string g_GetFullPath(std::string_view name) {
    const FullPath path = Resolve(name);
    return path.root + path.rest;
}

void g_SetFilePath(std::string_view path) {
    std::string directory(WithoutLeadingSeparator(path));
    if (!directory.empty() && !EndsWithSeparator(directory)) directory += '/';
    const std::scoped_lock lock(l_PathMutex);
    l_SubDirectory = WithForwardSlashes(RemoveAllPointPath(std::move(directory)));
}

void g_SetRootPath(std::optional<std::string_view> path) {
    const std::scoped_lock lock(l_PathMutex);
    // With neither a path nor a pre-download directory the root stays as it was.
    if (path || !m_PreDownloadDirPath.empty()) SetRoot(path.value_or(m_PreDownloadDirPath));
}

std::string g_GetRootPath() {
    const std::scoped_lock lock(l_PathMutex);
    return l_Root;
}

std::string g_GetPackPath(std::string_view name) {
    return RemoveAllPointPath(g_StrLower(WithoutLeadingSeparator(name)));
}

std::string g_UnitePathAndName(std::string_view directory, std::string_view name) {
    return std::string(directory).append("\\").append(name.substr(name.starts_with('\\')));
}

std::string RemoveTwoPointPath(std::string path) {
    constexpr std::string_view kParent = "/../";
    // Each search starts at the front, since a fold can bring a new "/../" together: "a/b/../../c"
    // becomes "a/../c" and then "/c". Where nothing precedes it, the step is just dropped, so
    // "/../x" becomes "/x".
    for (size_t at; (at = path.find(kParent)) != std::string::npos;) {
        const size_t separator = std::string_view(path).substr(0, at).find_last_of(kSeparators);
        const size_t from = separator == std::string::npos ? 0 : separator;
        path.erase(from, at + kParent.size() - 1 - from);
    }
    return path;
}

std::string RemoveOnePointPath(std::string path) {
    constexpr std::string_view kHere = "/./";
    // The second separator is kept and the search resumes on it, so "a/././b" folds all the way to
    // "a/b".
    for (size_t at = 0; (at = path.find(kHere, at)) != std::string::npos;) path.erase(at, kHere.size() - 1);
    return path;
}

std::string RemoveAllPointPath(std::string path) { return RemoveOnePointPath(RemoveTwoPointPath(std::move(path))); }

uint32_t g_FileName2Id(std::string_view name) {
    NameHash hash;
    uint32_t position = 0;
    // Going through int8_t makes bytes from 0x80 up count as negative on platforms where char is
    // unsigned too. "ab" adds 1 * 97 and then 2 * 98.
    for (const char byte : name) hash.Add(++position * static_cast<uint32_t>(static_cast<int8_t>(byte)));
    return hash.Id();
}

uint32_t g_CheckFileExist(std::string_view name) {
    // Both bytes of a double-byte character count as negative, even a second byte below 0x80 or the terminator.
    constexpr uint32_t kFirstLeadByte = 0x80;
    constexpr uint32_t kByteRange = 0x100;
    const auto byteAt = [name](size_t at) -> uint32_t { return at < name.size() ? static_cast<uint8_t>(name[at]) : 0; };

    NameHash hash;
    for (uint32_t at = 0; at < name.size(); ++at) {
        // For names in plain ASCII this adds the same values as g_FileName2Id, so both give the
        // same id.
        if (byteAt(at) < kFirstLeadByte) {
            hash.Add((at + 1) * byteAt(at));
        } else {
            // Unsigned wrap-around stands in for a negative number: 0xB5 counts as 181 - 256 =
            // -75, and a second byte 0x41 as 65 - 256 = -191.
            hash.Add((at + 1) * (byteAt(at) - kByteRange));
            ++at;
            hash.Add((at + 1) * (byteAt(at) - kByteRange));
        }
    }
    return hash.Id();
}
