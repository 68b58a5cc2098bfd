// Lua 4.0 source: compiled and run by the script host with its standard libraries, then its "main" is called.
//
// A script may run for ever or ask for any amount of memory, so the state gets limits that the host's own calls allow:
// an allocator that refuses to grow past kMaxBytes, and a count hook that ends the script after kMaxSteps
// instructions (it stays in place when the script sets its own call or line hook). "exit" would end the process and
// raises an error instead. Files go to a temporary writable directory, emptied before each input, and the random
// numbers start from one seed, so that an input does not depend on those before it; the standard streams are empty.

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "fuzz_target.h"
#include "script/lua40/runtime.h"
#include "script/lua_script.h"
#include "support/build_paths.h"
#include "support/home.h"

namespace {

constexpr int64_t kMaxBytes = 32 << 20;
constexpr int kStepsPerCount = 1000;
constexpr int kMaxCounts = 300;  // so at most 300,000 instructions

struct Limits {
    lua_Alloc allocate = nullptr;
    void* allocateData = nullptr;
    int64_t bytes = 0;  // since the limits were set; those allocated before may make it negative
    int counts = 0;
    lua_Hook scriptHook = nullptr;  // set by the script's setcallhook or setlinehook
};

Limits* g_pLimits = nullptr;

void* LimitedAllocate(void* data, void* block, size_t oldSize, size_t newSize) {
    auto& limits = *static_cast<Limits*>(data);
    if (newSize > oldSize && limits.bytes + static_cast<int64_t>(newSize - oldSize) > kMaxBytes) return nullptr;
    void* result = limits.allocate(limits.allocateData, block, oldSize, newSize);
    if (result || newSize == 0) limits.bytes += static_cast<int64_t>(newSize) - static_cast<int64_t>(oldSize);
    return result;
}

void LimitHook(lua_State* state, lua_Debug* event);

// Once the steps are spent, every instruction fails, so that a script that catches the error cannot go on.
void Arm(lua_State* state) {
    if (const lua_Hook current = lua_gethook(state); current != LimitHook) g_pLimits->scriptHook = current;
    const int count = g_pLimits->counts >= kMaxCounts ? 1 : kStepsPerCount;
    lua_sethook(state, LimitHook, lua_gethookmask(state) | LUA_MASKCOUNT, count);
}

void LimitHook(lua_State* state, lua_Debug* event) {
    if (event->event != LUA_HOOKCOUNT) {
        if (g_pLimits->scriptHook) g_pLimits->scriptHook(state, event);
        return;
    }
    if (++g_pLimits->counts < kMaxCounts) return;
    Arm(state);
    luaL_error(state, "too many steps");
}

// The script's setcallhook and setlinehook, after which the limit is put back in front. Setting a hook restarts the
// count, so each call counts as a spent count.
int SetHookAndLimit(lua_State* state) {
    ++g_pLimits->counts;
    const int results = lua40::CallUpvalue(state);
    Arm(state);
    return results;
}

int RefuseExit(lua_State* state) { return luaL_error(state, "`exit' is not available"); }

void SetLimits(lua_State* state, Limits& limits) {
    g_pLimits = &limits;
    limits.allocate = lua_getallocf(state, &limits.allocateData);
    lua_setallocf(state, LimitedAllocate, &limits);
    for (const char* name : {"setcallhook", "setlinehook"}) {
        lua40::RawGetGlobal(state, name);
        lua_pushcclosure(state, SetHookAndLimit, 1);
        lua40::RawSetGlobal(state, name);
    }
    lua_pushcfunction(state, RefuseExit);
    lua40::RawSetGlobal(state, "exit");
    Arm(state);
}

struct Surroundings {
    Surroundings() {
        engine::SetLogSink([](std::string_view) {});
        // What scripts print and read.
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "r", stdin)) std::abort();
    }

    support::TempHome home;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Surroundings surroundings;
    for (const auto& entry : std::filesystem::directory_iterator(surroundings.home.Path())) {
        std::filesystem::remove_all(entry.path());
    }
    std::srand(1);

    Limits limits;
    KLuaScript script;
    if (!script.Init()) return 0;
    SetLimits(script.GetState(), limits);
    script.SetScriptName("fuzz.lua");
    if (script.LoadBuffer(fuzz::AsText(data, size)) && script.ExecuteCode()) {
        script.Execute();
        script.SafeCallEnd(0);
    }
    script.Exit();
    g_pLimits = nullptr;
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    namespace fs = std::filesystem;
    // The shared cases of the host's tests and the sample world's scripts.
    for (const char* folder : {"tests/script/cases", "devkit/sample/data/script", "devkit/sample/data/ui"}) {
        for (const auto& entry : fs::recursive_directory_iterator(support::SourcePath(folder))) {
            if (entry.path().extension() != ".lua") continue;
            const std::string relative = fs::relative(entry.path(), support::SourcePath("")).string();
            std::string name = relative;
            for (char& c : name) c = c == '/' ? '-' : c;
            seeds.Write(name, ReadSourceFile(relative));
        }
    }
}
