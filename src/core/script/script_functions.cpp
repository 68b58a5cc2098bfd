// None of these raises a Lua error: a missing or unfit argument reads as 0 or leaves the call without a result.
#include "core/script/script_functions.h"

#include <array>
#include <cmath>
#include <ctime>
#include <lua.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/encoded_text.h"
#include "base/pak_file.h"
#include "base/string_util.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/world/sub_world.h"
#include "engine/clock.h"
#include "net/protocol/world_messages.h"
#include "script/lua40/budget.h"
#include "script/lua40/runtime.h"
#include "script/lua_script.h"

namespace {

// This and the four limits after it count bytes. A longer text is cut to the limit and the call
// goes on; it is not refused.
constexpr size_t kMaxPathLength = 255;
constexpr size_t kMaxFactionNameLength = 63;
constexpr size_t kMaxWorldNameLength = 79;
constexpr size_t kMaxTaskTitleLength = 31;
constexpr size_t kMaxTaskTextLength = 511;
constexpr int kServerZoneSeconds = 7 * 3600;  // ahead of UTC
constexpr int kFirstYear = 1900;              // of a broken-down time

// The stack's height equals the number of arguments only until a result is pushed, so it has to be
// asked before that.
int ArgumentCount(lua_State* state) { return lua_gettop(state); }

// Truncated toward zero; a number too large keeps its low 32 bits.
int Integer(lua_State* state, int position) {
    const double number = lua_tonumber(state, position);
    // Converting a double outside the 64-bit range is undefined, so such a number gives 0, as does
    // a NaN, for which the comparison is false. Going through 64 bits is what keeps the low half:
    // 4294967301 becomes 5, and -1.9 becomes -1.
    return std::abs(number) < 0x1p63 ? static_cast<int>(static_cast<int64_t>(number)) : 0;
}

// The fallback stands in only for an argument that was left out. One that is passed but is not a
// number, such as nil, reads as 0.
int IntegerOr(lua_State* state, int position, int fallback) {
    return position <= ArgumentCount(state) ? Integer(state, position) : fallback;
}

// Terminated, and valid for the duration of the call.
std::optional<std::string_view> Text(lua_State* state, int position) {
    // Lua also turns a number into text here, so a number is accepted; other types give null and
    // thus no value. The view ends at the first zero byte.
    const char* text = lua_tostring(state, position);
    return text ? std::optional<std::string_view>(text) : std::nullopt;
}

// Pushes the values from left to right, which is the order in which the script receives them, and
// returns their count, which tells Lua how many results to take.
template <typename... Numbers>
int Return(lua_State* state, Numbers... numbers) {
    (lua_pushnumber(state, numbers), ...);
    return sizeof...(numbers);
}

int ReturnText(lua_State* state, std::string_view text) {
    // The length is passed along because the view may be the cut front part of a longer text and
    // need not end in a zero byte.
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

// Runs another script file in the same state, so the globals it defines are there for the caller
// afterwards. A file that cannot be read or compiled is skipped, and the script gets no result in
// any case.
int Include(lua_State* state) {
    const std::string path(Text(state, 1).value_or("").substr(0, kMaxPathLength));
    const auto source = ReadScriptSource(path);
    if (!source) return 0;
    // Lives until the function returns, so the source's size stays accounted to the state while
    // the file is compiled and run.
    const lua40::HeldMemory held(state, source->size());
    // The leading @ is Lua's mark for a chunk that comes from a file, so error messages name the
    // path.
    if (lua_compilebuffer(state, AsText(*source), "@" + path) == LuaStatus::Ok) lua_execute(state);
    return 0;
}

// ---- The player and the world

int GetLevel(lua_State* state) { return Return(state, LocalPlayer().Body().m_nLevel); }

int GetFaction(lua_State* state) {
    return ReturnText(state, LocalPlayer().GetFaction().substr(0, kMaxFactionNameLength));
}

int GetFactionNo(lua_State* state) { return Return(state, LocalPlayer().GetFactionNo()); }

// The first two arguments are required, and without them the call has no result. The next three
// default to kAny, and the last, the place to search, to the bag.
int GetItemCount(lua_State* state) {
    if (ArgumentCount(state) < 2) return 0;
    constexpr int kAny = -1;
    return Return(state, LocalPlayer().m_ItemList.CountCommonItem(
                             Integer(state, 1), Integer(state, 2), IntegerOr(state, 3, kAny), IntegerOr(state, 4, kAny),
                             IntegerOr(state, 5, kAny), IntegerOr(state, 6, POS_BAG)));
}

int GetTask(lua_State* state) { return Return(state, LocalPlayer().m_cTask.GetSaveVal(Integer(state, 1))); }

int GetSpecTask(lua_State* state) {
    if (ArgumentCount(state) < 3) return 0;
    const int value = LocalPlayer().m_cTask.GetSaveVal(Integer(state, 2));
    // The first argument is how many decimal digits to take and the third is where to start,
    // counted from 1 at the left: from a stored 123456789, 4 and 1 give 1234.
    return Return(state, VDM_StringGetValue(Integer(state, 1), value, Integer(state, 3)));
}

int GetWorldPos(lua_State* state) {
    const MapPoint at = CurrentWorld().NewMap2Mps(LocalPlayer().Body().m_Place);
    // Gives three results: the map's number and the position in cells. The integer division drops
    // the part of a cell, so all points within one cell read the same.
    return Return(state, CurrentWorld().m_nMapId, at.x / kCellSize, at.y / kCellSize);
}

int GetWorldName(lua_State* state) {
    // Without an argument the name asked for is that of the player's map, which needs a player
    // character. With an argument any map's number can be looked up, even before there is one.
    if (ArgumentCount(state) == 0 && !IsNpcIndex(LocalPlayer().m_nIndex)) return 0;
    const GameText name = KSubWorldSet::GetWorldNameFromID(IntegerOr(state, 1, CurrentWorld().m_nMapId));
    return ReturnText(state, name.substr(0, kMaxWorldNameLength));
}

int GetNpcTemplateID(lua_State* state) {
    // A missing argument becomes -1, which fails the range check below, so the call returns
    // nothing instead of reading slot 0.
    const int index = IntegerOr(state, 1, -1);
    return index >= 0 && index < MAX_NPC ? Return(state, Npc[index].m_nSettingIdx) : 0;
}

// ---- Bits and bytes, numbered from 1 at the low end

int GetBit(lua_State* state) {
    const int bit = Integer(state, 2);
    // Bits 1 to 31 can be read; any other number, the sign bit 32 included, gives 0. For 6 and bit
    // 2, 6 >> 1 is 3, whose lowest bit is 1.
    return Return(state, bit >= 1 && bit <= 31 ? Integer(state, 1) >> (bit - 1) & 1 : 0);
}

int GetByte(lua_State* state) {
    const int byte = Integer(state, 2);
    if (byte < 1 || byte > 4) return Return(state, 0);
    // Shifting a signed value copies the sign downward, so the lower three bytes need the mask.
    // For -16777216, which is 0xFF000000, byte 4 reads as -1 and byte 3 as 0.
    const int shifted = Integer(state, 1) >> 8 * (byte - 1);
    return Return(state, byte == 4 ? shifted : shifted & 0xFF);  // the top byte keeps the sign
}

// Replaces one field of Width bits and leaves the others alone; it serves both SetBit and SetByte.
// A field number outside 1 to 32 / Width returns the value unchanged. The mask needs Width below
// 32, as a wider shift of 1u would be undefined.
template <int Width>
int SetField(lua_State* state) {
    const int value = Integer(state, 1);
    const int field = Integer(state, 2);
    if (field < 1 || field > 32 / Width) return Return(state, value);
    const int shift = Width * (field - 1);
    const uint32_t mask = ((1u << Width) - 1) << shift;
    const uint32_t bits = static_cast<uint32_t>(Integer(state, 3)) << shift;
    // Masking the new bits keeps an oversized value out of the neighbouring fields: setting byte 2
    // of 0x1234 to 0x1AB gives 0xAB34.
    return Return(state, static_cast<int>((static_cast<uint32_t>(value) & ~mask) | (bits & mask)));
}

// ---- Clocks

std::tm LocalTime() {
    const std::time_t now = engine::clock::WallSeconds();
    std::tm time{};
    localtime_r(&now, &time);
    return time;
}

// Formats a time as the first argument says.
int ReturnFormatted(lua_State* state, const std::tm& time) {
    const auto format = Text(state, 1);
    if (!format) return 0;
    std::array<char, 256> text;
    // strftime returns 0 when the text does not fit the buffer, whose content is then unspecified,
    // so the call gives no result. It also needs a terminated format, which Text provides.
    const size_t length = std::strftime(text.data(), text.size(), format->data(), &time);
    return length == 0 ? 0 : ReturnText(state, {text.data(), length});
}

int GetSourceTime(lua_State* state) { return Return(state, static_cast<int>(engine::clock::WallSeconds())); }

int GetTime(lua_State* state) {
    const std::tm time = LocalTime();
    // Eight results. The year and the month are adjusted because the structure counts them from
    // 1900 and from 0; the weekday (0 is Sunday) and the day of the year (from 0) are passed on as
    // they are.
    return Return(state, time.tm_year + kFirstYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                  time.tm_sec, time.tm_wday, time.tm_yday);
}

int GetTimeDate(lua_State* state) {
    if (ArgumentCount(state) < 2) return 0;
    // Shifting the seconds and then converting as UTC gives the server's local time whatever zone
    // the machine is set to: 0 reads as 07:00 on 1 January 1970. GetLocalDate uses the machine's
    // zone instead.
    const std::time_t seconds = std::time_t{Integer(state, 2)} + kServerZoneSeconds;
    std::tm time{};
    gmtime_r(&seconds, &time);
    return ReturnFormatted(state, time);
}

int GetLocalDate(lua_State* state) { return ReturnFormatted(state, LocalTime()); }

// Turns year, month, day, hour, minute and second into seconds since 1970, read in the machine's
// zone as standard time. mktime carries over values that are out of range, so month 13 becomes
// January of the next year, and it returns -1 for a time it cannot represent.
int GetCurrentTime(lua_State* state) {
    if (ArgumentCount(state) < 6) return 0;
    std::tm time{};
    // The subtraction is done in 64 bits, because the lowest int minus 1900 would overflow.
    time.tm_year = static_cast<int>(int64_t{Integer(state, 1)} - kFirstYear);
    time.tm_mon = static_cast<int>(int64_t{Integer(state, 2)} - 1);
    time.tm_mday = Integer(state, 3);
    time.tm_hour = Integer(state, 4);
    time.tm_min = Integer(state, 5);
    time.tm_sec = Integer(state, 6);
    return Return(state, static_cast<int>(std::mktime(&time)));
}

// ---- The task book

int AddTaskIndex(lua_State* state) {
    const auto title = Text(state, 2);
    if (ArgumentCount(state) < 3 || !title) return 0;
    // The task's number is sent negated, 5 as -5, whereas TaskTextOut sends it as it is. The
    // 64-bit step keeps the negation of the lowest int from overflowing. The title is cut before
    // it is encoded, so the limit applies to the plain text.
    CoreDataChanged(NTF_TASK_INDEX, {.firstValue = Integer(state, 3),
                                     .taskNumber = static_cast<int>(-int64_t{Integer(state, 1)}),
                                     .title = TEncodeText(title->substr(0, kMaxTaskTitleLength))});
    return 0;
}

int TaskTextOut(lua_State* state) {
    if (const auto text = Text(state, 2)) {
        CoreDataChanged(NTF_TASK_INFO,
                        {.taskNumber = Integer(state, 1), .text = TEncodeText(text->substr(0, kMaxTaskTextLength))});
    }
    return 0;
}

int TaskTrack(lua_State* state) {
    // Unlike the title and the task's text, this one is passed on whole and unencoded.
    if (const auto text = Text(state, 1)) CoreDataChanged(NTF_TASK_TRACK, GameText(*text));
    return 0;
}

// One function for each notice, so that a request without arguments needs only a row in the table.
// It sends the request and returns at once; the script gets no value back.
template <ClientNotice Notice>
int AskServer(lua_State*) {
    SendClientCmdNotify(Notice, 0);
    return 0;
}

int GetTaskInfo(lua_State* state) {
    if (ArgumentCount(state) > 0) SendClientCmdNotify(NOTIFY_TASK_INFO, Integer(state, 1));
    return 0;
}

// Scripts call these functions by the names on the left, so changing a name breaks the scripts
// that use it. Two names may share one function, as GetLevel and GetPlayerLevel do.
constexpr TLua_Funcs kFunctions[] = {
    {"Include", Include},
    {"GetLevel", GetLevel},
    {"GetPlayerLevel", GetLevel},
    {"GetFaction", GetFaction},
    {"GetFactionNo", GetFactionNo},
    {"GetItemCount", GetItemCount},
    {"GetTask", GetTask},
    {"GetSpecTask", GetSpecTask},
    {"GetWorldPos", GetWorldPos},
    {"GetWorldName", GetWorldName},
    {"GetNpcTemplateID", GetNpcTemplateID},
    {"GetBit", GetBit},
    {"GetByte", GetByte},
    {"SetBit", SetField<1>},
    {"SetByte", SetField<8>},
    {"GetSourceTime", GetSourceTime},
    {"GetTime", GetTime},
    {"GetTimeDate", GetTimeDate},
    {"GetLocalDate", GetLocalDate},
    {"GetCurrentTime", GetCurrentTime},
    {"NewTask_AddIndex", AddTaskIndex},
    {"NewTask_TaskTextOut", TaskTextOut},
    {"NewTask_GetTaskIndex", AskServer<NOTIFY_TASK_INDEX>},
    {"NewTask_GetTaskInfo", GetTaskInfo},
    {"NewTask_TaskTrack", TaskTrack},
    {"NewTask_GetTaskTrack", AskServer<NOTIFY_TASK_TRACK>},
};

}  // namespace

// Set at compile time, so the list is already complete when static objects elsewhere are being
// constructed. It refers to the table above, which lasts as long as the program.
constinit const std::span<const TLua_Funcs> GameScriptFuns = kFunctions;
