#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "base/file_path.h"
#include "base/string_util.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "script/lua40/budget.h"
#include "script/lua40/libraries.h"
#include "script/lua40/runtime.h"
#include "script/lua40/script_files.h"
#include "script/lua40/tags.h"

namespace lua40 {
namespace {

// A file is userdata that holds a FILE*, null once it is closed. No other full userdata exists in a script's state.
constexpr char kFileTagKey[] = "lua40.filetag";
// What the stream of a file that a script opens reads ahead and writes behind. It follows the FILE* in the file's
// userdata, where it counts in the state's memory, taken before the file is opened: the C library would take it
// outside the state, at the file's first read or write.
constexpr size_t kFileBufferBytes = 4096;

// The current input or output: the global that holds it, and the one that holds its default.
struct Channel {
    const char* current;
    const char* standard;
};
constexpr Channel kInput{"_INPUT", "_STDIN"};
constexpr Channel kOutput{"_OUTPUT", "_STDOUT"};

FILE** Handle(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TUSERDATA ? static_cast<FILE**>(lua_touserdata(state, index)) : nullptr;
}

FILE* CheckFile(lua_State* state, int index) {
    FILE** handle = Handle(state, index);
    luaL_argcheck(state, handle, index, "invalid file handle");
    if (!*handle) luaL_error(state, "cannot access a closed file");
    return *handle;
}

// Pushes a file, with room for a buffer of that many bytes after its FILE*.
FILE** PushFile(lua_State* state, FILE* file, size_t bufferBytes = 0) {
    lua_getfield(state, LUA_REGISTRYINDEX, kFileTagKey);
    const int tag = CheckInt(state, -1);
    lua_pop(state, 1);
    auto* handle = static_cast<FILE**>(lua_newuserdata(state, sizeof(FILE*) + bufferBytes));
    *handle = file;
    SetTag(state, -1, tag);
    return handle;
}

// Nil with the system's text and number for the error.
int PushFailure(lua_State* state, int error) {
    lua_pushnil(state);
    lua_pushstring(state, std::strerror(error));
    lua_pushinteger(state, error);
    return 3;
}

// Success, or the failure that errno tells.
int PushOutcome(lua_State* state, bool succeeded) {
    const int error = errno;
    if (!succeeded) return PushFailure(state, error);
    PushSuccess(state);
    return 1;
}

bool IsStandard(FILE* file) { return file == stdin || file == stdout || file == stderr; }

int64_t FileSize(FILE* file) {
    struct stat status {};
    return ::fstat(fileno(file), &status) == 0 ? status.st_size : 0;
}

bool Close(FILE** handle) {
    if (!handle || !*handle || IsStandard(*handle)) return true;
    const bool closed = CloseScriptFile(*handle);
    *handle = nullptr;
    return closed;
}

// A name that leads out of the scripts' folder fails as a missing file does.
std::optional<std::string> CheckPath(lua_State* state, int index) {
    auto path = ScriptFilePath(CheckText(state, index));
    if (!path) errno = ENOENT;
    return path;
}

// Pushes the file that argument 1 names, or nothing.
bool Open(lua_State* state, const char* mode) {
    const auto path = CheckPath(state, 1);
    if (!path) return false;
    // The handle comes first, with the file's buffer, so that a state out of memory leaves no file open.
    FILE** handle = PushFile(state, nullptr, kFileBufferBytes);
    *handle = OpenScriptFile(state, *path, mode);
    if (*handle) {
        std::setvbuf(*handle, reinterpret_cast<char*>(handle + 1), _IOFBF, kFileBufferBytes);
        return true;
    }
    const int error = errno;
    lua_pop(state, 1);
    errno = error;
    return false;
}

int OpenFile(lua_State* state) {
    const std::string_view mode = CheckText(state, 2);
    luaL_argcheck(state, mode.find_first_not_of("rwab+t") == std::string_view::npos, 2, "invalid mode");
    return Open(state, mode.data()) ? 1 : PushOutcome(state, false);
}

int CloseFile(lua_State* state) {
    CheckFile(state, 1);
    return PushOutcome(state, Close(Handle(state, 1)));
}

int CollectFile(lua_State* state) {
    Close(Handle(state, 1));
    return 0;
}

// With a name or a file, switches the channel to it. With nothing, closes the channel's file and restores its default.
int Redirect(lua_State* state, const Channel& channel, const char* mode) {
    if (lua_isnone(state, 1)) {
        // The default comes back even when the close fails, which is then the outcome.
        RawGetGlobal(state, channel.current);
        const bool closed = Close(Handle(state, -1));
        const int error = errno;
        RawGetGlobal(state, channel.standard);
        RawSetGlobal(state, channel.current);
        if (!closed) return PushFailure(state, error);
        RawGetGlobal(state, channel.standard);
        return 1;
    } else if (Handle(state, 1)) {
        lua_settop(state, 1);
    } else if (!Open(state, mode)) {
        return PushOutcome(state, false);
    }
    lua_pushvalue(state, -1);
    RawSetGlobal(state, channel.current);
    return 1;
}

// The file in argument 1. When that is no file, the channel's is inserted there.
FILE* TakeFile(lua_State* state, const Channel& channel) {
    if (!Handle(state, 1)) {
        RawGetGlobal(state, channel.current);
        if (!Handle(state, -1)) luaL_error(state, "global variable `%s' is not a file handle", channel.current);
        lua_insert(state, 1);
    }
    return CheckFile(state, 1);
}

// Reading byte by byte never returns to the script, so the bytes count as steps of the time budget.
void SpendOnByte(lua_State* state, size_t count) {
    constexpr size_t kBytesBetweenCounts = 4096;
    if (count % kBytesBetweenCounts == 0) Spend(state, kBytesBetweenCounts / kBytesPerStep);
}

void SkipSpaces(lua_State* state, FILE* file) {
    for (int c, count = 0; (c = std::getc(file)) != EOF; ++count) {
        SpendOnByte(state, count);
        if (std::isspace(c)) continue;
        std::ungetc(c, file);
        break;
    }
}

// Pushes the bytes up to one that `stops` accepts, which is left in the file, and gives their count. They go into the
// state's memory as they are read, so that a file without end meets the state's memory budget.
template <typename Predicate>
size_t PushUntil(lua_State* state, FILE* file, size_t limit, Predicate stops) {
    luaL_Buffer text;
    luaL_buffinit(state, &text);
    size_t count = 0;
    for (int c; count < limit && (c = std::getc(file)) != EOF; ++count) {
        SpendOnByte(state, count);
        if (stops(c)) {
            std::ungetc(c, file);
            break;
        }
        if (count == kMaxTextBytes) RaiseMemoryError(state);
        luaL_addchar(&text, static_cast<char>(c));
    }
    luaL_pushresult(&text);
    return count;
}

// Pushes what the format at `index` reads; false when there was not enough.
bool ReadOne(lua_State* state, FILE* file, int index) {
    const auto never = [](int) { return false; };
    if (lua_isnumber(state, index)) {
        const size_t count = std::max(CheckInt(state, index), 0);
        return PushUntil(state, file, count, never) > 0 || count == 0;
    }

    const std::string_view format = CheckText(state, index).substr(0, 2);
    if (format == "*n") {
        SkipSpaces(state, file);  // which fscanf would skip without a look at the clock
        double number = 0;
        const long start = std::ftell(file);
        const bool found = std::fscanf(file, "%lf", &number) == 1;
        Spend(state, std::max(std::ftell(file) - start, 0L) / static_cast<long>(kBytesPerStep));
        lua_pushnumber(state, number);
        return found;
    }
    if (format == "*l") {
        const size_t count = PushUntil(state, file, SIZE_MAX, [](int c) { return c == '\n'; });
        return std::getc(file) == '\n' || count > 0;
    }
    if (format == "*w") {
        SkipSpaces(state, file);
        return PushUntil(state, file, SIZE_MAX, [](int c) { return std::isspace(c) != 0; }) > 0;
    }
    luaL_argcheck(state, format == "*a", index, "invalid format");
    PushUntil(state, file, SIZE_MAX, never);
    return true;
}

int Read(lua_State* state) {
    FILE* file = TakeFile(state, kInput);
    if (lua_gettop(state) == 1) lua_pushliteral(state, "*l");
    const int last = lua_gettop(state);
    luaL_checkstack(state, last + LUA_MINSTACK, "too many arguments");
    // A format that fails ends the results, and gives none itself.
    for (int index = 2; index <= last; ++index) {
        if (ReadOne(state, file, index)) continue;
        lua_pop(state, 1);
        break;
    }
    return lua_gettop(state) - last;
}

// Each write reaches the file before it returns, so that a disk that refuses it makes it fail, rather than a close
// later or none at all. Nothing is written unless all of it fits in the quota.
int Write(lua_State* state) {
    FILE* file = TakeFile(state, kOutput);
    std::vector<std::string_view> texts;
    int64_t length = 0;
    for (int index = 2; index <= lua_gettop(state); ++index) {
        texts.push_back(CheckText(state, index));
        length += static_cast<int64_t>(texts.back().size());
    }

    const bool counted = !IsStandard(file);
    if (counted) {
        const int64_t size = FileSize(file);
        const bool appends = (::fcntl(fileno(file), F_GETFL) & O_APPEND) != 0;
        const int64_t position = appends ? size : std::max<int64_t>(0, ::ftello(file));
        if (!ReserveFileSize(file, std::max(size, position + length))) return PushFailure(state, EDQUOT);
    }
    bool written = true;
    for (const std::string_view text : texts) {
        if (written) written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    }
    int error = errno;
    if (std::fflush(file) != 0 && written) {
        written = false;
        error = errno;
    }
    // What was taken for bytes that did not reach the file is given back.
    if (counted) SettleFileSize(file);
    // The standard streams take bytes without end, as fast as their reader takes them.
    if (!counted) Spend(state, length / static_cast<int64_t>(kBytesPerStep));
    if (!written) return PushFailure(state, error);
    PushSuccess(state);
    return 1;
}

int Seek(lua_State* state) {
    constexpr const char* kNames[] = {"set", "cur", "end", nullptr};
    constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    FILE* file = CheckFile(state, 1);
    const int origin = kOrigins[luaL_checkoption(state, 2, "cur", kNames)];
    if (std::fseek(file, OptionalInt(state, 3, 0), origin) != 0) return PushOutcome(state, false);
    lua_pushinteger(state, std::ftell(file));
    return 1;
}

int Flush(lua_State* state) {
    return PushOutcome(state, std::fflush(lua_isnone(state, 1) ? nullptr : CheckFile(state, 1)) == 0);
}

int Remove(lua_State* state) {
    const auto path = CheckPath(state, 1);
    return PushOutcome(state, path && RemoveScriptFile(state, *path));
}

int Rename(lua_State* state) {
    const auto from = CheckPath(state, 1);
    const auto to = CheckPath(state, 2);
    return PushOutcome(state, from && to && RenameScriptFile(state, *from, *to));
}

int TemporaryName(lua_State* state) {
    static int count = 0;
    std::string name;
    do {
        name = "script-" + std::to_string(++count) + ".tmp";
    } while (engine::FileExists(ScriptFolder() + name));
    PushText(state, name);
    return 1;
}

int Date(lua_State* state) {
    const std::time_t now = engine::clock::WallSeconds();
    std::tm fields;
    char text[256];
    if (!localtime_r(&now, &fields) ||
        !std::strftime(text, sizeof text, OptionalText(state, 1, "%c").data(), &fields)) {
        return luaL_error(state, "invalid `date' format");
    }
    lua_pushstring(state, text);
    return 1;
}

// No command is run, and the script sees a failure.
int Execute(lua_State* state) {
    lua_pushnil(state);
    return 1;
}

// Scripts arrive in downloaded packs, and only the player ends the client.
int Exit(lua_State* state) { return luaL_error(state, "scripts may not end the client"); }

// The locale belongs to the whole client, whose number parsing relies on "C".
int SetLocale(lua_State* state) {
    lua_pushstring(state, OptionalText(state, 1, "C") == "C" ? "C" : nullptr);
    return 1;
}

constexpr luaL_Reg kFunctions[] = {
    {"openfile", OpenFile},
    {"closefile", CloseFile},
    {"readfrom", [](lua_State* state) { return Redirect(state, kInput, "r"); }},
    {"writeto", [](lua_State* state) { return Redirect(state, kOutput, "w"); }},
    {"appendto", [](lua_State* state) { return Redirect(state, kOutput, "a"); }},
    {"read", Read},
    {"write", Write},
    {"seek", Seek},
    {"flush", Flush},
    {"remove", Remove},
    {"rename", Rename},
    {"tmpname", TemporaryName},
    {"date", Date},
    {"execute", Execute},
    {"exit", Exit},
    {"setlocale", SetLocale},
};
constexpr NativeFunction kUnchanged[] = {{"clock", "clock"}, {"getenv", "getenv"}};

}  // namespace

std::string ScriptFolder() { return engine::WritablePath() + kScriptFolder; }

std::optional<std::string> ScriptFilePath(std::string_view name) {
    // A leading "|" asks for a pipe.
    if (name.empty() || name.starts_with('|') || IsPathSeparator(name.front())) return std::nullopt;
    // The system refuses a longer path itself; refused here, it costs nothing to check.
    const std::string& home = engine::WritablePath();
    if (home.size() + kScriptFolder.size() + name.size() >= PATH_MAX || !IsSafePath(name)) return std::nullopt;

    // The system would follow a link out of the folder, and through its ".." too, so no step may be one. Below a step
    // that does not exist nothing does, so the steps are looked at only down to there.
    const std::string relative = kScriptFolder + std::string(name);
    std::string path = home;
    bool exists = true;
    struct stat status {};
    for (const std::string_view step : SplitText(relative, '/')) {
        path.append(step);
        if (exists && ::lstat(path.c_str(), &status) != 0) exists = false;
        if (exists && S_ISLNK(status.st_mode)) return std::nullopt;
        path += '/';
    }
    path.pop_back();
    // A pipe or a device would hold the script, and the client with it, until someone else writes or reads.
    if (exists && !S_ISREG(status.st_mode)) return std::nullopt;
    return path;
}

void OpenIoLibrary(lua_State* state) {
    const int fileTag = NewTag(state);
    NewTag(state);  // Lua 4.0 takes a second tag for closed files, which shifts those that scripts get
    lua_pushinteger(state, fileTag);
    lua_setfield(state, LUA_REGISTRYINDEX, kFileTagKey);
    PushTagMetatable(state, fileTag);
    lua_pushcfunction(state, CollectFile);
    lua_setfield(state, -2, "__gc");
    lua_pop(state, 1);

    SetGlobalFunctions(state, kFunctions);
    AdoptNativeFunctions(state, luaopen_os, kUnchanged);
    for (const auto& [channel, file] : {std::pair{kInput, stdin}, std::pair{kOutput, stdout}}) {
        PushFile(state, file);
        lua_pushvalue(state, -1);
        RawSetGlobal(state, channel.standard);
        RawSetGlobal(state, channel.current);
    }
    PushFile(state, stderr);
    RawSetGlobal(state, "_STDERR");
}

}  // namespace lua40
