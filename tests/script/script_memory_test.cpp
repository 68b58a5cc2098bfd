// What the client's scripts hold of the process: all their states keep to one memory budget, what our functions build
// for a script outside its state counts against that budget before it is built, and what a script lets go of goes back
// to the system, so that the process's resident memory stays near what the states hold.
#include <gmock/gmock.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <lua.hpp>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "script/lua40/budget.h"
#include "script/lua40/script_files.h"
#include "script/lua_script.h"
#include "support/home.h"
#include "support/sanitizers.h"

namespace {

using testing::HasSubstr;

constexpr size_t kMiB = size_t{1} << 20;

// Under a sanitizer's allocator the process's resident memory tells nothing of what the scripts hold.
constexpr bool kResidentMemoryTells = !support::kUnderASanitizer;

// A field of the kernel's account of this process's memory, in bytes: "VmRSS" now, "VmHWM" at its peak.
size_t ResidentBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stoul(line.substr(field.size() + 1)) << 10;
    }
    return 0;
}

// Starts the peak anew from what the process holds now.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// hold(mebibytes) makes `held` a list of texts of 4 MiB that take that much of the budget, collecting as it goes so
// that no copy is left over; drop(mebibytes) makes as much and lets go of it.
constexpr char kHolder[] = R"(
    function hold(mebibytes)
      held = {} local i = 1
      while i <= mebibytes / 4 do held[i] = strrep(strchar(i), 4194304) collectgarbage() i = i + 1 end
    end
    function drop(mebibytes) held = nil hold(mebibytes) held = nil end)";

class ScriptMemoryTest : public support::HomeTest {
protected:
    ScriptMemoryTest() {
        engine::clock::Freeze();  // no entry runs out of time
        engine::SetLogSink([this](std::string_view line) { log.append(line).append("\n"); });
        script.Init();
    }
    ~ScriptMemoryTest() override { engine::SetLogSink(nullptr); }

    static bool Run(KLuaScript& into, std::string_view source) { return into.LoadBuffer(source) && into.ExecuteCode(); }

    std::string log;
    KLuaScript script;
};

// Texts that format, the compiler and the files make for a script lie outside its state while they are made; each is
// refused where the budget cannot hold it, before the process holds it.
TEST_F(ScriptMemoryTest, WhatOurFunctionsMakeOutsideTheStateCountsBeforeItIsMade) {
    ASSERT_TRUE(Run(script, R"(
        function quoted() return format("%q", strrep(strchar(0), 120000000)) end
        function arguments()
          local a = strrep("x", 1000000)
          local list, i = { strrep("%s", 250) }, 2
          while i <= 251 do list[i] = a i = i + 1 end
          return call(format, list)
        end)"));
    std::string literal;
    literal.reserve(201 * kMiB);
    literal.append("x = \"").append(200 * kMiB, 'x').append("\"");
    const struct {
        const char* what;
        std::function<bool()> run;
        const char* error;
    } cases[] = {
        {"a quoted text", [&] { return script.CallFunction("quoted", 0); }, "ScriptError 4:[4]"},
        {"many arguments", [&] { return script.CallFunction("arguments", 0); }, "ScriptError 4:"},  // through call
        {"a long literal", [&] { return script.LoadBuffer(literal); }, "error: not enough memory"},
    };
    for (const auto& [what, run, error] : cases) {
        log.clear();
        ResetPeakResident();
        const size_t before = ResidentBytes("VmRSS");
        EXPECT_FALSE(run()) << what;
        EXPECT_THAT(log, HasSubstr(error)) << what;
        if (kResidentMemoryTells) {
            EXPECT_LT(ResidentBytes("VmHWM"), before + lua40::kMemoryBudget + 32 * kMiB) << what;
        }
        lua_gc(script.GetState(), LUA_GCCOLLECT, 0);
    }

    // A formatted text that the budget holds is made as before.
    ASSERT_TRUE(script.CallFunction(
        "format", 1, {"%q|%5.2f|%-3d|%s", std::string_view("a\0\"\n", 4), 3.14159, 7, std::string(200, 'y')}));
    EXPECT_EQ(script.ResultText(), "\"a\\000\\\"\\\n\"| 3.14|7  |" + std::string(200, 'y'));
}

// A script's file is read whole, outside the state, before it is compiled: it is refused unless the budget has room for
// it, and counts while it lives.
TEST_F(ScriptMemoryTest, AScriptFileIsReadOnlyIntoWhatTheBudgetLeaves) {
    {
        const std::string comment = "-- " + std::string(100 * kMiB, 'x');
        home.Write("script/big.lua", comment);
        home.Write("script-files/big.lua", comment);
    }
    ASSERT_TRUE(Run(script, std::string(kHolder) + "\nfunction run() if dofile(\"big.lua\") then return 1 end end"));
    ResetPeakResident();
    const size_t before = ResidentBytes("VmRSS");
    ASSERT_TRUE(script.CallFunction("hold", 0, {200})) << log;

    KLuaScript other;
    other.Init();
    EXPECT_FALSE(other.Load("\\script\\big.lua"));
    EXPECT_THAT(log, HasSubstr("larger than a script may hold"));
    ASSERT_TRUE(script.CallFunction("run", 1)) << log;
    EXPECT_FALSE(script.ResultNumber());
    script.SafeCallEnd(0);
    if (kResidentMemoryTells) {
        EXPECT_LT(ResidentBytes("VmHWM"), before + lua40::kMemoryBudget + 32 * kMiB);
    }

    // With room, it loads.
    lua_pushnil(script.GetState());
    script.SetGlobalName("held");
    lua_gc(script.GetState(), LUA_GCCOLLECT, 0);
    EXPECT_TRUE(other.Load("\\script\\big.lua")) << log;
}

// An open file's buffer lies in its state, so that files held open take of the budget as what they hold.
TEST_F(ScriptMemoryTest, AnOpenFilesBufferCountsInItsState) {
    home.Write("script-files/a.txt", "some\nlines\n");
    ASSERT_TRUE(Run(script, R"(
        files = {}
        function open(count)
          local i = 1
          while i <= count do files[i] = openfile("a.txt", "r") i = i + 1 end
          return read(files[count], "*l")
        end)"));
    lua_gc(script.GetState(), LUA_GCCOLLECT, 0);
    const size_t before = lua40::MemoryInUse(script.GetState());
    constexpr int kFiles = lua40::kMaxOpenFilesPerState;
    ASSERT_TRUE(script.CallFunction("open", 1, {kFiles})) << log;
    EXPECT_EQ(script.ResultText(), "some");
    EXPECT_GE(lua40::MemoryInUse(script.GetState()) - before, kFiles * size_t{4096});
}

// A state takes only what the others leave of the one budget, and what one lets go of serves the others, even while it
// lies uncollected in a state that runs nothing.
TEST_F(ScriptMemoryTest, AllStatesTogetherKeepToOneBudget) {
    KLuaScript other;
    other.Init();
    other.SetScriptName("other");
    ASSERT_TRUE(Run(script, kHolder) && Run(other, kHolder));
    ASSERT_TRUE(script.CallFunction("hold", 0, {144})) << log;
    EXPECT_FALSE(other.CallFunction("hold", 0, {144}));
    EXPECT_THAT(log, HasSubstr("ScriptError 4:[4] (other)"));
    EXPECT_LE(lua40::MemoryInUse(script.GetState()) + lua40::MemoryInUse(other.GetState()), lua40::kMemoryBudget);

    // The first lets go of what it held; its last collection leaves some uncollected.
    ASSERT_TRUE(script.CallFunction("drop", 0, {144})) << log;
    ASSERT_TRUE(other.CallFunction("hold", 0, {144})) << log;
}

// Generations of tables of which every fourth is kept: what the collector frees is given back at the entry's end, and
// the process holds little more than the state.
TEST_F(ScriptMemoryTest, WhatAStateFreesGoesBackToTheSystem) {
    if (!kResidentMemoryTells) GTEST_SKIP() << "a sanitizer's allocator";
    ASSERT_TRUE(Run(script, R"(
        kept = {} count = 0
        function generation(size)
          local made, i = {}, 1
          while i <= 2000 do
            local t, j = {}, 1
            while j <= size do t[j] = j j = j + 1 end
            made[i] = t i = i + 1
          end
          i = 1
          while i <= 2000 do count = count + 1 kept[count] = made[i] i = i + 4 end
          made = nil
          collectgarbage()
        end)"));
    // Once first, so that what the process takes for running any of it at all is there before the count.
    ASSERT_TRUE(script.CallFunction("generation", 0, {16})) << log;
    const size_t before = ResidentBytes("VmRSS");
    for (int size = 128; size <= 1280; size += 128) ASSERT_TRUE(script.CallFunction("generation", 0, {size})) << log;
    const size_t held = lua40::MemoryInUse(script.GetState());
    EXPECT_GT(held, 20 * kMiB);
    EXPECT_LT(ResidentBytes("VmRSS"), before + held + 16 * kMiB) << held / kMiB << " MiB held";
}

}  // namespace
