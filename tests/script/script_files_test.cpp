// What a script's files hold of the client: its descriptors, and the disk under the scripts' folder's quota.
#include "script/lua40/script_files.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "script/lua40/libraries.h"
#include "script/lua_script.h"
#include "support/home.h"

namespace {

class ScriptFilesTest : public support::HomeTest {
protected:
    ScriptFilesTest() {
        engine::SetLogSink([this](std::string_view line) { log.append(line).append("\n"); });
    }
    ~ScriptFilesTest() override { engine::SetLogSink(nullptr); }

    std::unique_ptr<KLuaScript> Load(std::string_view source) {
        auto script = std::make_unique<KLuaScript>();
        script->Init();
        EXPECT_TRUE(script->LoadBuffer(source) && script->ExecuteCode()) << log;
        return script;
    }

    // The result of a function that gives one text.
    std::string Call(KLuaScript& script, const char* function, std::initializer_list<LuaArgument> arguments = {}) {
        EXPECT_TRUE(script.CallFunction(function, 1, arguments)) << function << "\n" << log;
        const std::string result = script.ResultText().value_or("");
        script.SafeCallEnd(0);
        return result;
    }

    std::string log;
};

// A script may hold only a few files open, and all scripts together a quarter of what the process may, so that scripts
// that hoard them leave the client its own. What a state held comes back once it is collected or the state closes.
TEST_F(ScriptFilesTest, ScriptsHoldFewOpenFilesAndLeaveTheClientItsOwn) {
    static_assert(lua40::kMaxOpenFilesPerState == 16 && lua40::kMaxOpenScriptFiles == 256);
    constexpr char kHoarder[] = R"(
        writeto("a") write("a") writeto()
        held = {}
        function Hoard()
          local file, message
          repeat
            file, message = openfile("a", "r")
            if file then tinsert(held, file) end
          until not file
          return getn(held) .. " " .. message
        end
        function Drop() held = {} collectgarbage() return "" end)";
    const int total = lua40::OpenScriptFileLimit();
    std::vector<std::unique_ptr<KLuaScript>> hoarders;
    for (int left = total; left >= 0; left -= lua40::kMaxOpenFilesPerState) {
        hoarders.push_back(Load(kHoarder));
        EXPECT_EQ(Call(*hoarders.back(), "Hoard"), left >= lua40::kMaxOpenFilesPerState
                                                       ? "16 Too many open files"
                                                       : std::to_string(left) + " Too many open files in system");
    }
    EXPECT_TRUE(engine::OpenForReading(home.Path("script-files/a")));

    Call(*hoarders.front(), "Drop");
    EXPECT_EQ(Call(*hoarders.back(), "Hoard"), "16 Too many open files");
    hoarders.clear();
    EXPECT_EQ(Call(*Load(kHoarder), "Hoard"), "16 Too many open files");
}

// A file whose name a script removes, or replaces by a rename, while it holds the file open keeps its bytes on the
// disk, so they count against the quota until the last handle to it is closed: by the script, by the collector in a
// later entry once the script let go of it, or by the state's end.
TEST_F(ScriptFilesTest, AnOpenFileCountsAgainstTheQuotaUntilItIsClosed) {
    constexpr char kSource[] = R"(
        chunk = strrep("x", 20 * 1048576)
        function Hold(mode, letGo)
          held = openfile("held.bin", "w")
          write(held, chunk)
          if mode == "r" then closefile(held) held = openfile("held.bin", "r") end
          if letGo == "remove" then return remove("held.bin") and "" end
          writeto("other.bin") writeto()
          return rename("other.bin", "held.bin") and ""
        end
        function Room()
          local file = openfile("room.bin", "w")
          local done, message = write(file, chunk)
          closefile(file)
          remove("room.bin")
          return done and "room" or message
        end
        function Close() return closefile(held) and "" end
        function Drop() held = nil return "" end
        function Collect() collectgarbage() return "" end)";
    enum class Release { Close, Collect, EndState };
    struct Case {
        const char* mode;
        const char* letGo;
        Release release;
    };
    const Case cases[] = {
        {"w", "remove", Release::Close}, {"w", "rename", Release::Collect}, {"w", "remove", Release::EndState},
        {"r", "rename", Release::Close}, {"r", "remove", Release::Collect}, {"r", "rename", Release::EndState},
    };
    for (const auto& [mode, letGo, release] : cases) {
        SCOPED_TRACE(std::string(mode) + " " + letGo + " " + std::to_string(static_cast<int>(release)));
        auto script = Load(kSource);
        ASSERT_EQ(Call(*script, "Hold", {mode, letGo}), "");
        EXPECT_EQ(Call(*script, "Room"), "Disk quota exceeded");
        if (release == Release::Close) Call(*script, "Close");
        if (release == Release::Collect) Call(*script, "Drop"), Call(*script, "Collect");
        if (release == Release::EndState) script = Load(kSource);
        EXPECT_EQ(Call(*script, "Room"), "room");
    }
}

// Counts the openings of a folder itself, as a walk over its files makes them. The system merges an event into the one
// before it when nothing came between, so openings in a row count once.
class FolderOpenings {
public:
    explicit FolderOpenings(const std::string& folder) : m_watch(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(m_watch, folder.c_str(), IN_OPEN);
    }
    FolderOpenings(const FolderOpenings&) = delete;
    FolderOpenings& operator=(const FolderOpenings&) = delete;
    ~FolderOpenings() { ::close(m_watch); }

    int Count() {
        alignas(inotify_event) char events[64 * 1024];
        for (ssize_t length; (length = ::read(m_watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                // An event of a file in the folder carries its name.
                if ((event->mask & IN_ISDIR) && event->len == 0) ++m_count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    int m_watch;
    int m_count = 0;
};

// The folder is counted once, as an earlier session left it, and then kept up to date as scripts change it: opening,
// removing and renaming files never walk it again.
TEST_F(ScriptFilesTest, TheFolderIsCountedOnceAndKeptUpToDate) {
    for (int i = 0; i < 8; ++i) home.Write("script-files/old" + std::to_string(i), std::string(1 << 20, 'o'));
    FolderOpenings openings(home.Path("script-files"));
    auto script = Load(R"(
        function Churn()
          local i = 0
          while i < 100 do
            closefile(openfile("churn", "w")) remove("nothing") rename("churn", "churned")
            i = i + 1
          end
          return ""
        end
        -- The MiB that still fit.
        function Fill()
          local chunk, file, count = strrep("x", 1048576), openfile("fill.bin", "w"), 0
          while write(file, chunk) do count = count + 1 end
          closefile(file)
          remove("fill.bin")
          return count
        end
        function Clear() local i = 0 while i < 8 do remove("old" .. i) i = i + 1 end return "" end)");
    Call(*script, "Churn");
    EXPECT_LE(openings.Count(), 1);

    // Of the 32 MiB, the earlier session's files take 8 and "churned" a block of 4 KiB.
    EXPECT_EQ(Call(*script, "Fill"), "23");
    Call(*script, "Clear");
    EXPECT_EQ(Call(*script, "Fill"), "31");
    EXPECT_LE(openings.Count(), 1);
}

}  // namespace
