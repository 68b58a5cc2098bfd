/*
 * Loads Lua scripts from a temporary home folder and checks what they can read from the core and
 * what they make it do. `Evaluate` wraps a list of Lua expressions in a probe script, loads it,
 * runs it and returns the results as one text. The first test covers the choice of scripts to
 * load, the second the functions offered to them, and the last the task scripts behind the shell's
 * task requests. The tests act on the core's global script registry and local player, so values
 * that depend on a character need `EnterWorld` first.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "base/file_path.h"
#include "core/script/script_registry.h"
#include "engine/clock.h"
#include "script/lua_script.h"
#include "support/core_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class Scripts : public support::CoreFixture {
protected:
    // Goes from the path to a script id and from there to the loaded script. The result is null
    // when no script is loaded under that path.
    static KLuaScript* Find(std::string_view path) { return g_GetScript(g_CheckFileExist(path)); }

    // The values of a list of expressions, joined by blanks.
    std::string Evaluate(const std::string& expressions) {
        // The same file is rewritten and reloaded on each call. `Join` puts a blank before each
        // value and cuts the first one off, so 1 and 0 become " 1 0" and then "1 0". Counting to
        // `arg.n` keeps nil values in the text.
        home.Write("probe.lua",
                   "function Join(...)\n"
                   "  local text = ''\n"
                   "  for i = 1, arg.n do text = text .. ' ' .. tostring(arg[i]) end\n"
                   "  return strsub(text, 2)\n"
                   "end\n"
                   "function main() return Join(" +
                       expressions + ") end");
        if (!LoadScript("\\probe.lua") || !Find("\\probe.lua")->CallFunction("main", 1)) return "failed";
        return tcvn2utf8(Find("\\probe.lua")->ResultText().value_or("no text")).str();
    }
};

TEST_F(Scripts, TheListDecidesWhatIsLoaded) {
    home.Write("mods/script.txt", "\\Mods\\One.LUA\n\\mods\\notes.txt\n\\mods\\broken.lua\n\\mods\\missing.lua\n");
    for (const char* file : {"mods/one.lua", "mods/notes.txt", "mods/deep/unlisted.lua"}) home.Write(file, "x = 1");
    home.Write("mods/broken.lua", "x = = 1");

    // Just `one.lua` counts from the list, found despite its different case: 1 + 2 = 3. The text
    // file, the script with the syntax error and the missing one add nothing.
    EXPECT_EQ(g_IniScriptEngine("\\mods", false, false), 3) << "with the two task scripts";
    EXPECT_TRUE(Find("\\mods\\one.lua"));
    EXPECT_FALSE(Find("\\mods\\broken.lua"));
    EXPECT_FALSE(Find("\\mods\\deep\\unlisted.lua"));

    // With both flags set, a script loads without being listed, and `newtaskwindow.lua` is no
    // longer found.
    g_IniScriptEngine("\\mods", true, true);
    EXPECT_TRUE(Find("\\mods\\deep\\unlisted.lua"));
    EXPECT_FALSE(Find("\\ui\\newtaskwindow.lua"));
}

TEST_F(Scripts, ReadThePlayerAndWorkOnBitsAndTimes) {
    // The sign in TZ is inverted by POSIX, so this zone is two hours ahead of UTC. 02:00:05 on 2
    // January 1970 is then 86400 + 5 = 86405 seconds. `GetTimeDate` does not follow it and shows
    // hour 07 for time 0.
    setenv("TZ", "UTC-2", 1);
    tzset();
    EXPECT_EQ(Evaluate("GetWorldName()"), "");
    EnterWorld();
    LocalPlayer().m_cTask.SetSaveVal(500, 123456789);
    const MapPoint at = Body().GetMpsPos();

    // Bits and bytes count from 1: bit 3 of 5 (binary 101) is 1 and bit 2 is 0. `SetByte(65535, 2,
    // 257)` keeps the low byte of 257, so 0xFFFF becomes 0x01FF, which is 511. In Lua a call in
    // the middle of a list yields exactly one value, nil if it returns nothing, while a last call
    // without results adds nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"GetLevel(), GetPlayerLevel(), GetFactionNo(), strlen(GetFaction())", "10 10 -1 0"},
        {"GetTask(500), GetTask(501), GetTask('x'), GetSpecTask(3, 500, 2)", "123456789 0 0 456"},
        {"GetSpecTask(3, 500)", ""},
        {"GetItemCount(0, 1), GetItemCount(0)", "0"},
        {"GetWorldPos()", "1 " + std::to_string(at.x / 32) + " " + std::to_string(at.y / 32)},
        {"GetWorldName(), GetWorldName(56)", "Bến Liễu Đồng Mây"},
        {"GetNpcTemplateID(" + std::to_string(Body().m_nIndex) + "), GetNpcTemplateID(1024)", "-1"},
        {"GetBit(5, 3), GetBit(5, 2), GetBit(-1, 32), GetBit(1e300, 0)", "1 0 0 0"},
        {"GetByte(305419896, 1), GetByte(-1, 3), GetByte(-1, 4), GetByte(-1, 5)", "120 255 -1 0"},
        {"SetBit(0, 3, 1), SetBit(4, 3, 2), SetBit(0, 32, 1), SetBit(7, 33, 0)", "4 0 -2147483648 7"},
        {"SetByte(65535, 2, 257), SetByte(9, 0, 1)", "511 9"},
        {"GetTimeDate('%d %H', 0), GetTimeDate('', 0)", "01 07"},
        {"GetCurrentTime(1970, 1, 2, 2, 0, 5), GetCurrentTime(1970, 1, 2)", "86405"},
        {"GetSourceTime()", std::to_string(engine::clock::WallSeconds())},
        {"GetCurrentTime(GetTime()) - GetSourceTime(), tonumber(GetLocalDate('%Y')) - GetTime()", "0 0"},
        {"Include('\\\\missing.lua'), Include()", "nil"},
    };
    for (const auto& [expressions, values] : cases) EXPECT_EQ(Evaluate(expressions), values) << expressions;
}

TEST_F(Scripts, TheTaskScriptsFillTheBookAndAskTheServer) {
    EnterWorld();
    g_pCoreShell->OperationRequest(OP_TASK_INDEX_REQUEST);
    // Quest 900 is answered by the script itself. Number 5 is passed on to the server and shows up
    // in the second packet.
    g_pCoreShell->OperationRequest(OP_TASK_CONTENT_REQUEST, 900);
    g_pCoreShell->OperationRequest(OP_TASK_CONTENT_REQUEST, 5);
    g_pCoreShell->OperationRequest(OP_TASK_TRACK_REQUEST);

    // The sample quest is listed first while it is not done.
    const auto [index] = Notified(NTF_TASK_INDEX).at(1);
    EXPECT_EQ(index.taskNumber, -900);
    EXPECT_EQ(index.title, "Rèn luyện"_tcvn);
    const auto [step] = Notified(NTF_TASK_INFO).at(1);
    EXPECT_EQ(step.taskNumber, -2);
    EXPECT_EQ(step.text, "Đạt cấp 20 (10/20)"_tcvn);
    EXPECT_THAT(Notified(NTF_TASK_TRACK), Contains(std::tuple("Rèn luyện: Đạt cấp 20 (10/20)"_tcvn)));
    EXPECT_THAT(TakeSent(),
                ElementsAre(Packet{0x73, 28, 0, 0, 0, 0}, Packet{0x73, 29, 5, 0, 0, 0}, Packet{0x73, 30, 0, 0, 0, 0}));

    Evaluate("NewTask_AddIndex(5, 'a<enter>' .. strrep('b', 99), 2)");
    const auto [cut] = Notified(NTF_TASK_INDEX).back();
    EXPECT_EQ(cut.firstValue, 2);
    // The tag is dropped and the title cut to 24 characters, 'a' and 23 of the 99 'b'.
    EXPECT_EQ(cut.title, "a" + std::string(23, 'b'));
}

}  // namespace
