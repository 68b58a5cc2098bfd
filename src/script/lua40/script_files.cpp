#include "script/lua40/script_files.h"

#include <lstate.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/files.h"
#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"

namespace lua40 {
namespace {

// A look at a file's status costs some microseconds, as much as this many steps of the time budget.
constexpr int64_t kStepsPerFileCounted = 50;

// What a file of that size takes, in whole blocks, so that an empty file counts too.
int64_t Blocks(int64_t size) {
    return std::max<int64_t>(1, (size + kScriptFileBlock - 1) / kScriptFileBlock) * kScriptFileBlock;
}

// A file as the disk knows it, whatever names lead to it, or none.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

struct FileIdHash {
    size_t operator()(const FileId& id) const {
        return std::hash<uint64_t>()(static_cast<uint64_t>(id.inode) * 31 + static_cast<uint64_t>(id.device));
    }
};

FileId IdOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

std::optional<struct stat> StatusOf(FILE* file) {
    struct stat status {};
    if (::fstat(fileno(file), &status) != 0) return std::nullopt;
    return status;
}

std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

// What a file takes of the quota, in bytes of whole blocks, and the scripts' handles that hold it open.
struct HeldFile {
    int64_t bytes = 0;
    int handles = 0;
};

// An open file of a script's: its state's and the file that it holds.
struct OpenFile {
    const global_State* owner;
    FileId id;
};

// Keeps errno through the bookkeeping that follows a call of the system's.
class KeptErrno {
public:
    KeptErrno() : m_error(errno) {}
    KeptErrno(const KeptErrno&) = delete;
    KeptErrno& operator=(const KeptErrno&) = delete;
    ~KeptErrno() { errno = m_error; }

private:
    int m_error;
};

// The use of the scripts' folder and the files that scripts hold open. The folder is walked when first needed, and
// again only when the writable directory has changed, whose files then count instead.
class Holdings {
public:
    // Never destroyed: a state may close from another object's destructor at exit, after this one's would have run.
    static Holdings& Get() {
        static Holdings* const holdings = new Holdings;
        return *holdings;
    }

    std::mutex& Mutex() { return m_mutex; }

    void CountFolder(lua_State* state) {
        std::string folder = ScriptFolder();
        if (folder == m_folder) return;
        m_folder = std::move(folder);
        m_files.clear();
        m_used = 0;
        int64_t visited = 0;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(m_folder, error), end; !error && it != end;
             it.increment(error)) {
            ++visited;
            const auto status = StatusOf(it->path().string());
            if (!status || S_ISDIR(status->st_mode)) continue;
            HeldFile& file = m_files[IdOf(*status)];
            m_used -= file.bytes;
            file.bytes = Blocks(S_ISREG(status->st_mode) ? status->st_size : 0);
            m_used += file.bytes;
        }
        // The walk happens once, but within the entry that needs it.
        if (state) SpendWithoutLooking(state, visited * kStepsPerFileCounted);
    }

    // Errno tells why not.
    bool MayOpen(const lua_State* state) const {
        const auto held = m_openOfState.find(G(state));
        if (held != m_openOfState.end() && held->second >= kMaxOpenFilesPerState) {
            errno = EMFILE;
            return false;
        }
        if (static_cast<int>(m_open.size()) >= OpenScriptFileLimit()) {
            errno = ENFILE;
            return false;
        }
        return true;
    }

    // Whether `bytes` more fit in the quota, which are then taken. Giving back never fails.
    bool Take(int64_t bytes) {
        if (bytes > 0 && m_used + bytes > kScriptFolderQuota) return false;
        m_used += bytes;
        return true;
    }

    // A file that the state has just opened. Its blocks count as they are now: a file that was emptied as it was
    // opened gave its blocks back, and one made outside the client's scripts is seen from now on.
    void Hold(const lua_State* state, FILE* file) {
        const auto status = StatusOf(file);
        if (!status) return;
        const FileId id = IdOf(*status);
        HeldFile& held = m_files[id];
        m_used += Blocks(status->st_size) - held.bytes;
        held.bytes = Blocks(status->st_size);
        ++held.handles;
        m_open[file] = {G(state), id};
        ++m_openOfState[G(state)];
    }

    void Release(FILE* file) {
        const auto open = m_open.find(file);
        if (open == m_open.end()) return;
        const auto owner = m_openOfState.find(open->second.owner);
        if (owner != m_openOfState.end() && --owner->second == 0) m_openOfState.erase(owner);
        const auto held = m_files.find(open->second.id);
        m_open.erase(open);
        if (held == m_files.end() || --held->second.handles > 0) return;
        // The file's bytes stay on the disk for as long as a handle or a name holds them.
        const auto status = StatusOf(file);
        if (status && status->st_nlink == 0) Forget(held);
    }

    // The held file of an open handle, if it is counted.
    HeldFile* Of(FILE* file) {
        const auto open = m_open.find(file);
        if (open == m_open.end()) return nullptr;
        const auto held = m_files.find(open->second.id);
        return held == m_files.end() ? nullptr : &held->second;
    }

    // The file that lost the name of this status: its blocks come back once no handle holds it either.
    void NameRemoved(const struct stat& status) {
        const auto held = m_files.find(IdOf(status));
        if (held != m_files.end() && status.st_nlink <= 1 && held->second.handles == 0) Forget(held);
    }

private:
    using Files = std::unordered_map<FileId, HeldFile, FileIdHash>;

    void Forget(Files::iterator held) {
        m_used -= held->second.bytes;
        m_files.erase(held);
    }

    std::mutex m_mutex;
    std::string m_folder;  // that the count is of
    int64_t m_used = 0;    // of the quota, the sum of m_files' bytes
    Files m_files;
    std::unordered_map<FILE*, OpenFile> m_open;
    std::unordered_map<const global_State*, int> m_openOfState;
};

}  // namespace

int OpenScriptFileLimit() {
    static const int limit = [] {
        rlimit descriptors{};
        if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) {
            return kMaxOpenScriptFiles;
        }
        return static_cast<int>(std::min<rlim_t>(kMaxOpenScriptFiles, descriptors.rlim_cur / 4));
    }();
    return limit;
}

FILE* OpenScriptFile(lua_State* state, const std::string& path, const char* mode) {
    Holdings& holdings = Holdings::Get();
    const std::lock_guard lock(holdings.Mutex());
    holdings.CountFolder(state);
    if (!holdings.MayOpen(state)) return nullptr;
    FILE* file;
    bool isNew = false;
    if (std::strpbrk(mode, "wa+") == nullptr) {
        file = engine::OpenForReading(path).release();
    } else {
        engine::CreateDirectories(ScriptFolder());
        isNew = !engine::FileExists(path);
        if (isNew && !holdings.Take(kScriptFileBlock)) {
            errno = EDQUOT;
            return nullptr;
        }
        file = std::fopen(path.c_str(), mode);
    }
    const KeptErrno error;
    // The block taken for a new file comes back, and the file, if made, counts as it is held.
    if (isNew) holdings.Take(-kScriptFileBlock);
    if (file) holdings.Hold(state, file);
    return file;
}

bool CloseScriptFile(FILE* file) {
    {
        Holdings& holdings = Holdings::Get();
        const std::lock_guard lock(holdings.Mutex());
        holdings.Release(file);
    }
    return std::fclose(file) == 0;
}

bool ReserveFileSize(FILE* file, int64_t size) {
    Holdings& holdings = Holdings::Get();
    const std::lock_guard lock(holdings.Mutex());
    HeldFile* held = holdings.Of(file);
    if (!held) return true;
    const int64_t growth = std::max<int64_t>(0, Blocks(size) - held->bytes);
    if (!holdings.Take(growth)) return false;
    held->bytes += growth;
    return true;
}

void SettleFileSize(FILE* file) {
    const KeptErrno error;
    const auto status = StatusOf(file);
    Holdings& holdings = Holdings::Get();
    const std::lock_guard lock(holdings.Mutex());
    HeldFile* held = holdings.Of(file);
    if (!held || !status) return;
    holdings.Take(Blocks(status->st_size) - held->bytes);
    held->bytes = Blocks(status->st_size);
}

bool RemoveScriptFile(lua_State* state, const std::string& path) {
    Holdings& holdings = Holdings::Get();
    const std::lock_guard lock(holdings.Mutex());
    holdings.CountFolder(state);
    const auto status = StatusOf(path);
    const bool removed = std::remove(path.c_str()) == 0;
    const KeptErrno error;
    if (removed && status) holdings.NameRemoved(*status);
    return removed;
}

bool RenameScriptFile(lua_State* state, const std::string& from, const std::string& to) {
    Holdings& holdings = Holdings::Get();
    const std::lock_guard lock(holdings.Mutex());
    holdings.CountFolder(state);
    const auto moved = StatusOf(from);
    const auto replaced = StatusOf(to);
    const bool renamed = std::rename(from.c_str(), to.c_str()) == 0;
    const KeptErrno error;
    // A file renamed to one of its own names loses none.
    if (renamed && moved && replaced && IdOf(*moved) != IdOf(*replaced)) holdings.NameRemoved(*replaced);
    return renamed;
}

}  // namespace lua40
