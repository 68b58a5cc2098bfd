// A downloaded script that runs for ever, grows for ever or names what is no file of its own fails, as any script that
// fails, and its state serves the next call.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <lua.hpp>
#include <string>
#include <variant>

#include "base/format.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "script/lua40/budget.h"
#include "script/lua40/translator.h"
#include "script/lua_script.h"
#include "support/home.h"

namespace {

using testing::HasSubstr;

class ScriptBudgetTest : public support::HomeTest {
protected:
    ScriptBudgetTest() {
        engine::clock::Freeze();
        engine::SetLogSink([this](std::string_view line) { log.append(line).append("\n"); });
        script.Init();
        // Time passes in a script only where it says so.
        script.RegisterFunction("pass", [](lua_State* state) {
            engine::clock::Advance(static_cast<int64_t>(lua_tonumber(state, 1)));
            return 0;
        });
    }
    ~ScriptBudgetTest() override {
        engine::SetLogSink(nullptr);
        lua40::SetTimeBudget(lua40::kTimeBudgetMicroseconds);
    }

    bool Run(std::string_view source) { return script.LoadBuffer(source) && script.ExecuteCode(); }

    // What a call that must work gives: the state is usable still. It has its time, which the watch over time would
    // end at any moment with none.
    void ExpectUsable(const std::string& what = {}) {
        lua40::SetTimeBudget(lua40::kTimeBudgetMicroseconds);
        ASSERT_TRUE(script.CallFunction("fine", 1)) << log << what;
        EXPECT_EQ(script.ResultNumber(), 7);
        script.SafeCallEnd(0);
    }

    // Each function fails with the time budget's error, and the state serves the next call.
    void ExpectEachRunsOutOfTime(std::initializer_list<const char*> functions) {
        for (const char* function : functions) {
            log.clear();
            lua40::SetTimeBudget(0);
            EXPECT_FALSE(script.CallFunction(function, 0)) << function;
            EXPECT_THAT(log, HasSubstr("error: script ran out of time")) << function;
            ExpectUsable(function);
        }
    }

    std::string log;
    KLuaScript script;
};

// With no time to spend, every way of running on is stopped at its first look at the clock, and the stop reaches the
// entry's end through every protected call, error handler and hook inside it.
TEST_F(ScriptBudgetTest, ALoopEndsInAnErrorThatNoNestedCallKeeps) {
    ASSERT_TRUE(Run(R"(
        function fine() return 7 end
        function loop() while 1 do end end
        -- A hook or error handler that loops once and then lets the state be.
        function once() if not looped then looped = 1 loop() end end
        function caught() while 1 do call(loop, {}, "x") end end
        function ownHandler() while 1 do call(loop, {}, "x", loop) end end
        function chunks() while 1 do dostring("while 1 do end") end end
        function replacement() gsub("aaa", "a", loop) end
        function resetsHook() while 1 do setlinehook(nil) end end
        function onMissing(name) if name == "missing" then loop() end end
        function tagMethod() settagmethod(tag(nil), "getglobal", onMissing) return missing end
        function handler() looped = nil _ERRORMESSAGE = once loop() end
        function callHook() looped = nil setcallhook(once) fine() end
        function lineHook() looped = nil setlinehook(once) local x = 1 end)"));
    for (const char* function : {"loop", "caught", "ownHandler", "chunks", "replacement", "resetsHook", "tagMethod",
                                 "callHook", "lineHook", "handler"}) {
        log.clear();
        const int errors = KLuaScript::ErrorCount();
        lua40::SetTimeBudget(0);
        EXPECT_FALSE(script.CallFunction(function, 0)) << function;
        EXPECT_EQ(KLuaScript::ErrorCount(), errors + 1) << function;
        EXPECT_THAT(log, HasSubstr("ScriptError 4:[1]")) << function;
        ExpectUsable(function);
    }
}

// A pattern is matched inside one call, where the count hook never fires: a search that would take longer than any
// script may run is stopped by the matcher's own looks at the clock, in every function that matches.
TEST_F(ScriptBudgetTest, APatternThatBacktracksEndsInTheTimeError) {
    ASSERT_TRUE(Run(R"(
        function fine() return 7 end
        subject = strrep("a", 40)
        backtracking = strrep("a*", 40) .. "b"
        function find() return strfind(subject, backtracking) end
        function substitute() return gsub(subject, backtracking, "x") end
        function reference() return strfind(strrep("a", 3000), "(a*)(a*)%1%2b") end
        function plain() return strfind(strrep("a", 1000000), strrep("a", 500000) .. "b", 1, 1) end)"));
    ExpectEachRunsOutOfTime({"find", "substitute", "reference", "plain"});
}

// One call of a function of ours that loops over a count or a length that the script chose looks at the clock in its
// loop, with a C function as its callback too, and an empty text repeated any number of times is made at once.
TEST_F(ScriptBudgetTest, ALongCallOfOursEndsInTheTimeError) {
    ASSERT_TRUE(Run(R"(
        function fine() return 7 end
        big = {} local i = 1 while i <= 20000 do big[i] = i i = i + 1 end
        long = strrep("x", 1000000)
        function insert() local t = { n = 200000 } tinsert(t, 1, 1) end
        function remove() tremove({ n = 200000 }, 1) end
        function sortHoles() sort({ n = 200000 }) end
        function sortTexts() sort({ long, long, long, long, long, long, long, long }) end
        small = {} local i = 1 while i <= 2000 do small[i] = i i = i + 1 end
        function sortByC() sort(small, setglobal) end
        function eachIndex() foreachi({ n = 200000 }, setglobal) end
        function each() foreach(big, setglobal) end
        function length() return getn(big) end
        function repeated() return strrep("ab", 1000000) end
        function formatted() return format("%s%s%s%s%s%s%s%s", long, long, long, long, long, long, long, long) end
        function upper() local u = strupper(long) return 1 end
        -- Results that are texts already, which take no memory.
        twice = long .. long
        function joined() local j = long .. long return 1 end
        function cut() local c = strsub(long, 1) return 1 end
        function readWord() readfrom("spaces.txt") local w = read("*w") readfrom() end
        -- Lua finds the next element through the empty slots of the array part that the list kept.
        holes = {} i = 1 while i <= 1000000 do holes[i] = i i = i + 1 end
        i = 1 while i <= 1000000 do holes[i] = nil i = i + 1 end
        function nextOverHoles() return next(holes, nil) end
        function walkOverHoles() for k, v in holes do end end
        -- And through the nodes of the hash part that hold nothing any more.
        dead = {} i = 1 while i <= 1000000 do dead[-i] = i i = i + 1 end
        i = 1 while i <= 1000000 do dead[-i] = nil i = i + 1 end
        function nextOverDead() return next(dead) end
        function walkOverDead() for k, v in dead do end end
        function lengthOfDead() return getn(dead) end
        function eachOverDead() foreach(dead, setglobal) end
        -- The standard output takes any number of bytes, as fast as whatever reads it.
        function writeOut() write(long) end)"));
    home.Write("script-files/spaces.txt", std::string(size_t{1} << 20, ' '));
    ExpectEachRunsOutOfTime({"insert",        "remove",       "sortHoles",    "sortTexts",    "sortByC",
                             "eachIndex",     "each",         "length",       "repeated",     "formatted",
                             "upper",         "joined",       "cut",          "readWord",     "nextOverHoles",
                             "walkOverHoles", "nextOverDead", "walkOverDead", "lengthOfDead", "eachOverDead"});
    // What the script writes goes nowhere, and what the test reports after it.
    log.clear();
    std::fflush(stdout);
    const int output = ::dup(STDOUT_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    lua40::SetTimeBudget(0);
    const bool wrote = script.CallFunction("writeOut", 0);
    std::fflush(stdout);
    ::dup2(output, STDOUT_FILENO);
    ::close(nowhere);
    ::close(output);
    EXPECT_FALSE(wrote);
    EXPECT_THAT(log, HasSubstr("error: script ran out of time"));
    ExpectUsable();

    lua40::SetTimeBudget(lua40::kTimeBudgetMicroseconds);
    ASSERT_TRUE(Run(R"(function empty() return strlen(strrep("", 2147483647)) end)"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(script.CallFunction("empty", 1)) << log;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(script.ResultNumber(), 0);
    script.SafeCallEnd(0);
}

// However long one instruction works, and however many pass between two looks of the count hook, the entry fails at
// the first instruction after its time: comparing long texts, reading them as numbers in arithmetic and in a loop's
// bounds, and the functions that read them. Each entry starts its count hook afresh, so that without the watch over
// time some hundred instructions would pass here first.
TEST_F(ScriptBudgetTest, TheInstructionAfterTheEntrysTimeFails) {
    ASSERT_TRUE(Run(Format(R"(
        function fine() return 7 end
        zeros = strrep(strchar(0), %zu)
        digits = strrep("7", %zu)
        spaced = "1" .. strrep(" ", %zu)
        function compare() while 1 do if zeros < zeros then end passed = passed + 1 end end
        function add() while 1 do x = spaced + 0 passed = passed + 1 end end
        function negate() while 1 do x = -digits passed = passed + 1 end end
        function power() while 1 do x = digits ^ 1 passed = passed + 1 end end
        function loop() while 1 do for i = digits, 1 do end passed = passed + 1 end end
        function countedLoop() while 1 do for i = digits, 1 do i = 1 end passed = passed + 1 end end
        function number() while 1 do tonumber(spaced) passed = passed + 1 end end
        function base36() while 1 do tonumber(digits, 36) passed = passed + 1 end end)",
                           lua40::kMaxTextBytes / 2, lua40::kMaxTextBytes, lua40::kMaxTextBytes - 1)))
        << log;
    script.RegisterFunction("spendTheTime", [](lua_State* state) {
        engine::clock::AdvanceMicroseconds(lua40::kTimeBudgetMicroseconds + 1);
        lua_pushnumber(state, 0);
        lua_setglobal(state, "passed");
        return 0;
    });
    ASSERT_TRUE(Run("function start(name) spendTheTime() getglobal(name)() end")) << log;
    lua_State* state = script.GetState();
    for (const char* function : {"compare", "add", "negate", "power", "loop", "countedLoop", "number", "base36"}) {
        log.clear();
        EXPECT_FALSE(script.CallFunction("start", 0, {function})) << function;
        EXPECT_THAT(log, HasSubstr("error: script ran out of time")) << function;
        // The watch looks every few milliseconds; an instruction here takes some.
        lua_getglobal(state, "passed");
        EXPECT_LT(lua_tonumber(state, -1), 20) << function;
        lua_pop(state, 1);
        ExpectUsable(function);
    }
}

// The watch over time touches a state only while an entry runs in it: states open, run entries that each take a while,
// and close, while the watch pokes every entry that runs, all of which have spent their time from their start.
TEST_F(ScriptBudgetTest, TheWatchLeavesEndedEntriesAndClosedStatesAlone) {
    ASSERT_TRUE(Run("function fine() return 7 end"));
    for (int round = 0; round < 20; ++round) {
        KLuaScript other;
        other.Init();
        ASSERT_TRUE(other.LoadBuffer(R"(
            zeros = strrep(strchar(0), 1048576)
            function compare() while 1 do if zeros < zeros then end end end
            function fine() return 7 end)") &&
                    other.ExecuteCode())
            << log;
        lua40::SetTimeBudget(0);
        EXPECT_FALSE(other.CallFunction("compare", 0));
        lua40::SetTimeBudget(lua40::kTimeBudgetMicroseconds);
        ASSERT_TRUE(other.CallFunction("fine", 1)) << log;
        other.SafeCallEnd(0);
    }
    ExpectUsable();
}

// No text that a script makes is longer than kMaxTextBytes, which bounds what one instruction does with a text: each
// way to make a longer one fails as memory that has run out, a compile too, and one of just that length is made.
TEST_F(ScriptBudgetTest, NoTextIsLongerThanAScriptMayMake) {
    // In a state that holds nothing else yet, which would have the memory for it.
    EXPECT_FALSE(script.LoadBuffer("x = \"" + std::string(lua40::kMaxTextBytes + 1, 'x') + "\""));
    EXPECT_THAT(log, HasSubstr("error: not enough memory"));
    home.Write("script-files/long.txt", std::string(lua40::kMaxTextBytes + 1, 'x'));
    ASSERT_TRUE(Run(Format(R"(
        function fine() return 7 end
        full = strrep("x", %zu)
        function repeated() local t = strrep("x", %zu) end
        function joined() local t = full .. "y" end
        function formatted() local t = format("%%s%%s", full, "y") end
        function substituted() local t = gsub(full, "x", "xx", 1) end
        function readAll() readfrom("long.txt") local t = read("*a") end)",
                           lua40::kMaxTextBytes, lua40::kMaxTextBytes + 1)))
        << log;
    for (const char* function : {"repeated", "joined", "formatted", "substituted", "readAll"}) {
        log.clear();
        EXPECT_FALSE(script.CallFunction(function, 0)) << function;
        EXPECT_THAT(log, HasSubstr("ScriptError 4:[4]")) << function;
        ExpectUsable(function);
    }
}

// The translation copies the parts of an expression at each of its levels, and looks at the clock as it copies, as
// it does as it reads: a script of 180 parentheses around a long text copies the text 180 times.
TEST(ScriptTranslation, LooksAtTheClockAsItCopies) {
    constexpr int kLevels = 180;
    const std::string source =
        "x = " + std::string(kLevels, '(') + '"' + std::string(size_t{1} << 20, 'x') + '"' + std::string(kLevels, ')');
    int looks = 0;
    const auto translation = lua40::Translate(source, {.look = [&looks] { ++looks; }});
    ASSERT_TRUE(std::holds_alternative<lua40::TranslatedCode>(translation));
    // The lexer looks once in each 4 KiB that it reads.
    EXPECT_GT(looks, static_cast<int>(source.size() / 4096) + kLevels);
}

// Calls that each stay below a look at the clock of their own add up within the entry, between two looks of the count
// hook, as they add up in time.
TEST_F(ScriptBudgetTest, ManyShortCallsEndInTheTimeError) {
    ASSERT_TRUE(Run(R"(
        function fine() return 7 end
        some = {} local i = 1 while i <= 4000 do some[i] = { i } i = i + 1 end
        function lengths() local i = 0 while i < 4 do i = i + 1 getn(some) end end
        function sorts() local i = 0 while i < 4 do i = i + 1 sort({ n = 4000 }) end end
        function collections() local i = 0 while i < 40 do i = i + 1 collectgarbage() end end)"));
    ExpectEachRunsOutOfTime({"lengths", "sorts", "collections"});
}

// Compiling a script is held to the budgets of an entry: its time, the memory that is left, and a file that no state
// could hold is refused before it is read. Each fails as a script error, and the state serves the next call.
TEST_F(ScriptBudgetTest, ACompileKeepsToTheBudgets) {
    ASSERT_TRUE(Run(R"(
        function fine() return 7 end
        function compiles(source) dostring(source) return 1 end)"));
    const std::string longText = "x = [[" + std::string(100000, 'x') + "]]";
    lua40::SetTimeBudget(0);
    int errors = KLuaScript::ErrorCount();
    EXPECT_FALSE(script.LoadBuffer(longText));
    EXPECT_THAT(log, HasSubstr("error: script ran out of time"));
    EXPECT_EQ(KLuaScript::ErrorCount(), errors + 1);
    log.clear();
    EXPECT_FALSE(script.CallFunction("compiles", 1, {std::string_view(longText)}));
    EXPECT_THAT(log, HasSubstr("error: script ran out of time"));
    lua40::SetTimeBudget(lua40::kTimeBudgetMicroseconds);
    ExpectUsable();

    // Held by the state, until the host lets it go: a compile has only what is left.
    ASSERT_TRUE(Run(R"(
        held = {} local i = 1
        while i <= 56 do held[i] = strrep(strchar(i), 4194304) collectgarbage() i = i + 1 end)"))
        << log;
    std::string statements;
    while (statements.size() < (size_t{16} << 20)) statements += "x = { 1, 2, 3 }\n";
    log.clear();
    errors = KLuaScript::ErrorCount();
    EXPECT_FALSE(script.LoadBuffer(statements));
    EXPECT_THAT(log, HasSubstr("error: not enough memory"));
    EXPECT_EQ(KLuaScript::ErrorCount(), errors + 1);
    lua_pushnil(script.GetState());
    script.SetGlobalName("held");
    lua_gc(script.GetState(), LUA_GCCOLLECT, 0);
    ExpectUsable();

    // A comment to the end, which would compile to nothing after a read of the whole.
    home.Write("script/huge.lua", "-- ");
    std::filesystem::resize_file(std::filesystem::path(home.Path("script/huge.lua")), lua40::kMemoryBudget + 1);
    log.clear();
    errors = KLuaScript::ErrorCount();
    EXPECT_FALSE(script.Load("\\script\\huge.lua"));
    EXPECT_THAT(log, HasSubstr("larger than a script may hold"));
    EXPECT_EQ(KLuaScript::ErrorCount(), errors + 1);
    ExpectUsable();
}

TEST_F(ScriptBudgetTest, TheBudgetRunsFromTheStartOfTheOutermostEntry) {
    home.Write("script/slow.lua", "pass(2000) pass(2000) local i = 0 while i < 5000 do i = i + 1 end");
    ASSERT_TRUE(Run(R"(
        function fine() return 7 end
        function twoSeconds() pass(1000) local i = 0 while i < 5000 do i = i + 1 end pass(1000) return 1 end
        function oneCallAfterAnother() while 1 do call(twoSeconds, {}, "x") end end)"));
    for (int call = 0; call < 3; ++call) ASSERT_TRUE(script.CallFunction("twoSeconds", 1)) << log;

    log.clear();
    EXPECT_FALSE(script.CallFunction("oneCallAfterAnother", 0));
    EXPECT_THAT(log, HasSubstr("error: script ran out of time"));
    ExpectUsable();

    EXPECT_FALSE(script.Load("\\script\\slow.lua"));
    EXPECT_THAT(log, HasSubstr("slow.lua 错误B!!"));
    ExpectUsable();
}

// Each way to grow stops at the budget, the error leaves the state usable, and what the script let go of comes back.
TEST_F(ScriptBudgetTest, GrowingStopsAtTheMemoryBudget) {
    ASSERT_TRUE(Run(R"(
        function fine() return 7 end
        function table()
          local rows, i = {}, 1
          while 1 do rows[i] = { i, i, i, i, i, i, i, i }  i = i + 1  used = gcinfo() end
        end
        function text() local s = "x" while 1 do s = s .. s  used = gcinfo() end end
        function once() used = 0  return strrep("x", 2147483647) end
        function kept() held = {} local i = 1 while 1 do held[i] = { i } i = i + 1 used = gcinfo() end end)"));
    lua_State* state = script.GetState();
    constexpr int kBudgetKilobytes = lua40::kMemoryBudget / 1024;
    for (const char* function : {"table", "text", "once", "kept"}) {
        log.clear();
        EXPECT_FALSE(script.CallFunction(function, 0)) << function;
        EXPECT_THAT(log, HasSubstr("ScriptError 4:[4]")) << function;
        lua_getglobal(state, "used");
        EXPECT_LE(lua_tonumber(state, -1), kBudgetKilobytes) << function;
        script.SafeCallEnd(0);
        if (function == std::string_view("kept")) {
            // Still held by the script, until the host lets it go.
            EXPECT_GT(lua40::MemoryInUse(state), lua40::kMemoryBudget / 2);
            lua_pushnil(state);
            script.SetGlobalName("held");
            lua_gc(state, LUA_GCCOLLECT, 0);
        }
        // The buffer that joins texts shrinks by half at each collection.
        for (int collection = 0; collection < 10 && lua40::MemoryInUse(state) >= size_t{1} << 20; ++collection) {
            lua_gc(state, LUA_GCCOLLECT, 0);
        }
        EXPECT_LT(lua40::MemoryInUse(state), size_t{1} << 20) << function;
        ExpectUsable(function);
    }
}

// What a script names in its folder opens only when it is a regular file that fits in memory, and a name of any length
// is looked at once.
TEST_F(ScriptBudgetTest, TheScriptsFolderOffersOnlyFilesThatAScriptCanRead) {
    ASSERT_TRUE(Run(R"(
        writeto("kept.txt") write("kept") writeto()
        function Opens(name)
          local found = ""
          if openfile(name, "r") then found = found .. "opened " end
          if readfrom(name) then found = found .. "read " readfrom() end
          if dofile(name) then found = found .. "ran " end
          if writeto(name) then found = found .. "written " writeto() end
          return found
        end)"));
    const std::string folder = home.Path("script-files/");
    ASSERT_EQ(::mkfifo((folder + "pipe").c_str(), 0600), 0);
    for (const char* name : {"huge.lua", "over.lua"}) home.Write(std::string("script-files/") + name, "");
    std::filesystem::create_directory(folder + "folder");
    std::filesystem::resize_file(std::filesystem::path(folder + "huge.lua"), uint64_t{1} << 40);
    std::filesystem::resize_file(std::filesystem::path(folder + "over.lua"), lua40::kMemoryBudget + 1);

    const std::string tooLong(PATH_MAX - folder.size(), 'a');
    std::string deep;
    while (deep.size() < 100000) deep += "a/";
    const std::pair<std::string, const char*> cases[] = {
        {"kept.txt", "opened read written "}, {"pipe", ""},  {"folder", ""},   {"huge.lua", "opened read written "},
        {"over.lua", "opened read written "}, {tooLong, ""}, {deep + "x", ""}, {std::string(NAME_MAX, 'b'), "written "},
    };
    for (const auto& [name, found] : cases) {
        ASSERT_TRUE(script.CallFunction("Opens", 1, {name})) << log;
        EXPECT_EQ(script.ResultText(), found) << name.substr(0, 20);
        script.SafeCallEnd(0);
    }
    std::error_code tooLongForTheSystem;
    EXPECT_FALSE(std::filesystem::exists(folder + tooLong, tooLongForTheSystem));
}

}  // namespace
