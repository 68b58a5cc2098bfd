/*
 * Runs scripts through KLuaScript and checks that they behave as under Lua 4.0, that errors leave
 * the script usable, and that file access stays within its folder and its limits. The fixture
 * collects log lines, and Run compiles a text and executes it, which defines the functions that
 * CallFunction calls later. Results are read afterwards with ResultText and ResultNumber. Larger
 * cases live in pairs of files, a script and the output it must print.
 */
#include "script/lua_script.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <lua.hpp>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "script/lua40/libraries.h"
#include "support/build_paths.h"
#include "support/home.h"

namespace {

using testing::HasSubstr;

class LuaScriptTest : public support::HomeTest {
protected:
    LuaScriptTest() {
        // The sink holds a pointer to this fixture, so the destructor has to remove it before the
        // log goes away.
        engine::SetLogSink([this](std::string_view line) { log.append(line).append("\n"); });
        script.Init();
    }
    ~LuaScriptTest() override { engine::SetLogSink(nullptr); }

    // A text that does not compile is not executed, so nothing left from an earlier load runs in
    // its place.
    bool Run(std::string_view source) { return script.LoadBuffer(source) && script.ExecuteCode(); }

    std::string log;
    KLuaScript script;
};

// Each case is a script with what it must print.
class Lua40Case : public LuaScriptTest, public testing::WithParamInterface<const char*> {
protected:
    static std::string Read(const char* ending) {
        // A missing file throws here and fails the case, instead of being compared as empty text.
        const auto bytes = engine::ReadFile(support::SourcePath("tests/script/cases/") + GetParam() + ending);
        return std::string(engine::AsText(bytes.value()));
    }
};

TEST_P(Lua40Case, PrintsWhatLua40Prints) {
    script.SetScriptName(GetParam() + std::string(".lua"));
    testing::internal::CaptureStdout();
    const bool ran = Run(Read(".lua"));
    // The capture ends before the result is judged, so the output is compared even for a script
    // that stopped halfway.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Read(".out"));
    EXPECT_TRUE(ran) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, Lua40Case,
                         testing::Values("call_names", "calls", "concat_tags", "files", "hooks", "minus_zero", "mixed",
                                         "numbers", "patterns", "reads", "scopes", "strings", "tables", "tag_access",
                                         "tag_contents", "tag_methods", "tags", "truth", "upvalues"),
                         [](const auto& info) { return info.param; });

TEST_F(LuaScriptTest, RefusesWhatLua40Refuses) {
    const std::pair<std::string, const char*> cases[] = {
        {"local a function f() return a end", "cannot access a variable in outer scope"},
        {"x = %y", "cannot access upvalue in main"},
        {"local a f = function() return function() return %a end end", "immediately outer scope"},
        {"function f() %x = 1 end", "syntax error"},
        {"x = 1..2", "ambiguous syntax"},
        {"x = {1, 2; 3}", "invalid constructor syntax"},
        {"x = {a = 1, 2}", "<name> expected"},
        {"x = 5 % 2", "<name> expected"},
        {"local function f() end", "<name> expected"},
        {"return 1 x = 2", "<eof> expected"},
        {"break", "no loop to break"},
        {"\n\nx = 'open", "at line 3"},
        {"x = " + std::string(100000, '('), "too complex"},
    };
    for (const auto& [source, complaint] : cases) {
        log.clear();
        EXPECT_FALSE(script.LoadBuffer(source)) << complaint;
        EXPECT_THAT(log, HasSubstr(complaint));
        // A refused text must leave nothing on the script's stack.
        EXPECT_EQ(script.SafeCallBegin(), 0);
    }
}

// Lua 4.0 works arithmetic out as the script runs; where Lua 5.1 would work it out when compiling, a -0 must not become
// a constant, which would then stand for every 0 of the function.
TEST_F(LuaScriptTest, ArithmeticOnConstantsLeavesTheZerosOfItsFunctionAlone) {
    ASSERT_TRUE(Run(R"(
        function f()
          return 0 * -1, 0, -(0 * 5), 0 / -4, (0 * 2) * -1, 1e-300 * -1e-300, -2 ^ -2001, 0, -0 .. "", 0 - 0, 2 * -3
        end
        function Join(...)
          local text = ""
          for i = 1, arg.n do text = text .. " " .. arg[i] end
          return text
        end
        function g() return Join(f()) end)"));
    ASSERT_TRUE(script.CallFunction("g", 1));
    // The products and quotients with one negative side give -0, as do the two results too small
    // for a double, 1e-300 * -1e-300 and -2 ^ -2001. The plain zeros between them must stay 0, and
    // so must the literal -0 and 0 - 0.
    EXPECT_EQ(script.ResultText(), " -0 0 -0 -0 -0 -0 -0 0 0 0 -6");
}

// Global variables, the ".." operator, upvalues and library functions all take calls of the translation's own.
TEST_F(LuaScriptTest, TheDebugFunctionsSeeOnlyTheCallsThatLua40Makes) {
    ASSERT_TRUE(Run(R"(
        events = ""
        function Record(event)
          local info = getinfo(2, "n")
          events = events .. event .. " " .. (info.name or "?") .. getinfo(3, "l").currentline .. ", "
        end
        function Watched()
          local up = 1
          setcallhook(Record)
          x = gsub("a" .. up, "a", function(match) return match end)
          local f = function() return %up end
          f()
          setcallhook(nil)
          return events
        end)"));
    ASSERT_TRUE(script.CallFunction("Watched", 1));
    EXPECT_EQ(script.ResultText(),
              "call gsub10, call ?-1, return ?-1, return gsub10, call f12, return f12, call setcallhook13, ");
}

// Covers four ways to recurse: in Lua code, through a call in tail position, through a C function
// that calls back, and inside the pattern matcher. A real tail call would loop forever, so that
// one has to count as nesting too.
TEST_F(LuaScriptTest, RunawayRecursionIsAnErrorThatTheScriptSurvives) {
    ASSERT_TRUE(Run(R"(
        function plain() return 1 + plain() end
        function tail() return tail() end
        function throughC() gsub("a", "a", throughC) end
        function pattern() strfind(strrep("a", 500000), strrep("a?", 500000)) end
        function fine() return 7 end)"));
    for (const char* function : {"plain", "tail", "throughC", "pattern"})
        EXPECT_FALSE(script.CallFunction(function, 1)) << function;
    ASSERT_TRUE(script.CallFunction("fine", 1));
    EXPECT_EQ(script.ResultNumber(), 7);
}

TEST_F(LuaScriptTest, PassesArgumentsAndReadsResults) {
    script.RegisterFunction("twice", [](lua_State* state) {
        lua_pushnumber(state, 2 * lua_tonumber(state, 1));
        return 1;
    });
    ASSERT_TRUE(Run("function f(a, b, c, d, e) return twice(a) .. b .. type(c) .. type(d), e / 3, {} end"));

    // The null pointer arrives as nil and the void pointer as userdata.
    ASSERT_TRUE(script.CallFunction("f", 3, {21, "-", nullptr, static_cast<void*>(this), 1.0}));
    EXPECT_EQ(script.ResultText(0), "42-niluserdata");
    EXPECT_EQ(script.ResultText(1), "0.3333333333333333");
    // A table has no text form, so there is no value rather than an empty string.
    EXPECT_EQ(script.ResultText(2), std::nullopt);
    script.SafeCallEnd(script.SafeCallBegin());
    // Three results were read above, yet the count is 1, and a matching begin and end leave it
    // there.
    EXPECT_EQ(script.SafeCallBegin(), 1);
}

TEST_F(LuaScriptTest, AFailedCallLeavesNoStaleResult) {
    script.SetScriptName("quest.lua");
    ASSERT_TRUE(Run("function good() return 'old' end\nfunction bad()\n\nerror('broken') end"));
    // Puts 'old' in place as a result, which the two failing calls below must not hand out again.
    ASSERT_TRUE(script.CallFunction("good", 1));

    for (const char* function : {"bad", "missing"}) {
        EXPECT_FALSE(script.CallFunction(function, 1));
        EXPECT_EQ(script.ResultText(), std::nullopt);
        EXPECT_EQ(script.SafeCallBegin(), 1);
    }
    EXPECT_THAT(log, HasSubstr("error: broken\n  at line 4 of quest.lua"));
    EXPECT_THAT(log, HasSubstr("ScriptError 4:[1] (quest.lua)"));
}

// Scripts come with downloaded packs, so their files stay in a folder of their own and they cannot end the client.
TEST_F(LuaScriptTest, AScriptKeepsToItsFolderAndCannotEndTheClient) {
    home.Write("data/settings.pak", "pack");
    home.Write("UserData/UiCommon.ini", "[Common]\n");
    // Besides defining functions, this writes a file and so creates the scripts' folder, which
    // must exist before the link below is made in it.
    ASSERT_TRUE(Run(R"(
        writeto("notes.txt") write("kept") writeto()
        function Refusal(path)
          local written, message, code = writeto(path)
          writeto()
          return (written and "written " or "") .. (remove(path) and "removed " or "") ..
                 (openfile(path, "r") and "opened " or "") .. (dofile(path) and "ran " or "") .. message .. " " .. code
        end
        function Leave() exit(3) end)"));
    EXPECT_EQ(home.Read("script-files/notes.txt"), "kept");

    // The link leads out of the folder under a name that looks harmless, so checking the text of a
    // path is not enough.
    std::filesystem::create_symlink(home.Path("UserData"), home.Path("script-files/settings"));
    const std::string paths[] = {"data/settings.pak",     "../UserData/UiCommon.ini",    "a/../../data/settings.pak",
                                 "settings/UiCommon.ini", "settings/../notes.txt",       "/etc/passwd",
                                 "notes.txt/../../x",     home.Path("data/settings.pak")};
    for (const std::string& path : paths) {
        ASSERT_TRUE(script.CallFunction("Refusal", 1, {path})) << log;
        // Refusal puts a word in front for each operation that worked. The bare message shows that
        // writing, removing, opening and running all failed, and with the same answer as for a
        // file that does not exist.
        EXPECT_EQ(script.ResultText(), "No such file or directory 2") << path;
    }
    EXPECT_EQ(home.Read("data/settings.pak"), "pack");
    EXPECT_EQ(home.Read("UserData/UiCommon.ini"), "[Common]\n");

    EXPECT_FALSE(script.CallFunction("Leave", 0));
    EXPECT_THAT(log, HasSubstr("error: scripts may not end the client"));
}

// While it lives, the process may write no byte of a regular file past `bytes`, as on a disk that is full there.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with "File too large" instead, so this comes before the limit is lowered.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Lowers the soft limit alone. A process without privileges could not raise the hard limit
        // again in the destructor.
        const rlimit limit{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would restore the limit a second time, possibly while the other object still needs
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_saved{};
    void (*m_signal)(int);
};

// A small write is not held back in a buffer where its failure would show only at the close, or never.
TEST_F(LuaScriptTest, AWriteThatTheDiskRefusesFailsAtOnce) {
    ASSERT_TRUE(Run(R"(
        function Outcome(done, message) return (done and "done" or "failed") .. " " .. (message or "") end
        function Attempt()
          local file = openfile("direct.txt", "w")
          local text = Outcome(write(file, "hello")) .. ", " .. Outcome(flush(file)) .. ", " ..
                       Outcome(closefile(file)) .. ", "
          writeto("current.txt")
          text = text .. Outcome(write("hello")) .. ", "
          return text .. Outcome(writeto())
        end)"));
    // Declared outside the block so that it is checked after the limit is lifted; a failure report
    // written to a file would be cut short as well.
    bool ran;
    {
        const FileSizeLimit limit(3);
        ran = script.CallFunction("Attempt", 1);
    }
    ASSERT_TRUE(ran) << log;
    // Both writes report the failure themselves. The flush and the closes that follow succeed, as
    // nothing is left waiting in a buffer.
    EXPECT_EQ(script.ResultText(), "failed File too large, done , done , failed File too large, done ");
    // The limit of 3 lets the first three of the five bytes through.
    EXPECT_EQ(home.Read("script-files/direct.txt"), "hel");
}

// The scripts' folder holds at most kScriptFolderQuota bytes, each file taking whole blocks of 4 KiB, so that neither
// large files nor many small ones fill the disk.
TEST_F(LuaScriptTest, TheScriptsFolderHasAQuota) {
    // The script counts in chunks of 1 MiB and expects 32 of them, so a different quota has to
    // stop the build here.
    static_assert(lua40::kScriptFolderQuota == 32 << 20);
    // The loop ends after 40 chunks even if no quota applies. Removing the big file gives its
    // space back. The write at 40000000, beyond the 33554432 bytes allowed, must fail although a
    // sparse file would take up hardly any disk.
    ASSERT_TRUE(Run(R"(
        function Outcome(done, message) return (done and "done" or "failed") .. " " .. (message or "") end
        function Fill()
          local file, chunk, count, done, message = openfile("big.bin", "w"), strrep("x", 1048576), 0, 1
          while done and count < 40 do
            done, message = write(file, chunk)
            if done then count = count + 1 end
          end
          local text = count .. " MiB, then " .. Outcome(done, message) .. ", " .. Outcome(write(file, "x")) .. ", "
          closefile(file)
          text = text .. Outcome(openfile("new.txt", "w")) .. ", " .. Outcome(writeto("new.txt")) .. ", "
          remove("big.bin")
          file = openfile("sparse.bin", "w")
          seek(file, "set", 40000000)
          text = text .. Outcome(write(file, "x")) .. ", "
          seek(file, "set", 0)
          text = text .. Outcome(write(file, "kept")) .. ", "
          closefile(file)
          return text .. Outcome(appendto("sparse.bin")) .. Outcome(write(chunk)) .. Outcome(writeto())
        end)"));
    ASSERT_TRUE(script.CallFunction("Fill", 1)) << log;
    EXPECT_EQ(script.ResultText(),
              "32 MiB, then failed Disk quota exceeded, failed Disk quota exceeded, failed Disk quota exceeded, "
              "failed Disk quota exceeded, failed Disk quota exceeded, done , done done done ");
    EXPECT_FALSE(home.Read("script-files/big.bin"));
    // The four bytes of "kept" and the appended chunk of 1 MiB. The refused write far out has not
    // lengthened the file.
    EXPECT_EQ(home.Read("script-files/sparse.bin")->size(), (1 << 20) + 4);
}

TEST_F(LuaScriptTest, LoadsFilesAndCanBeReopened) {
    home.Write("script/syntax.lua", "x = = 1");
    // Compiles but calls a function that does not exist. Load already runs the body of a file, so
    // it fails there and with a different message than a syntax error.
    home.Write("script/fails.lua", "missing()");
    home.Write("script/good.lua", "function main() ran = 1 end function hasRun() return ran end");
    EXPECT_FALSE(script.Load("\\script\\none.lua"));
    EXPECT_FALSE(script.Load("\\script\\syntax.lua"));
    EXPECT_THAT(log, HasSubstr("syntax.lua 错误A!!"));
    EXPECT_FALSE(script.Load("\\script\\fails.lua"));
    EXPECT_THAT(log, HasSubstr("fails.lua 错误B!!"));

    script.Exit();
    // After Exit even a library function cannot be called, and the call reports this instead of
    // crashing.
    EXPECT_FALSE(script.CallFunction("print", 0));
    EXPECT_THAT(log, HasSubstr("ScriptError 20."));

    // Loading defines main and hasRun, but ran is set inside main, so the 1 read below proves that
    // Execute called it.
    ASSERT_TRUE(script.Init() && script.Load("\\script\\good.lua") && script.Execute() &&
                script.CallFunction("hasRun", 1));
    EXPECT_EQ(script.ResultNumber(), 1);
}

}  // namespace
