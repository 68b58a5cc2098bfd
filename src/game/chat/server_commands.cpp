/*
 * Finds the command word in the sender of a system line and runs its handler on the argument. Some
 * handlers act on the windows, the HUD or the shell directly. The task handlers read fields from
 * the argument and pass them on as notifications, which DialogueWindows takes up for the quest
 * book. Handlers run before RunServerCommand returns, so the views they get need to last no longer
 * than that call.
 */
#include "game/chat/server_commands.h"

#include "base/encoded_text.h"
#include "base/file_path.h"
#include "base/string_util.h"
#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "game/dialogue_windows.h"
#include "game/game_world.h"
#include "game/hud/control_bar.h"
#include "game/hud/hud.h"
#include "game/hud/notice_board.h"
#include "game/hud/skill_pad.h"
#include "game/social_windows.h"
#include "scene/scene_place.h"

namespace {

constexpr size_t kMaxSpritePathLength = 127;
constexpr size_t kMaxTaskTitleLength = 31;
constexpr size_t kMaxTaskTextLength = 511;
constexpr int kKeepCountdown = -1;
constexpr int kFirstSubSkillSlot = 1;

// Passed by value, so a handler may eat up its own argument view while reading fields from it.
struct Call {
    KGameWorld& world;
    std::string_view sender;
    std::string_view argument;
};

// These two read a field and step over the symbol after it.
int TakeNumber(std::string_view& cursor, char symbol = ',') {
    const int number = VDM_StringGetInt(cursor, 0, true);
    VDM_StringSkipSymbol(cursor, symbol);
    return number;
}

std::string TakeText(std::string_view& cursor, size_t maxLength, char symbol = '&') {
    const std::string text = VDM_StringGetStr(cursor);
    VDM_StringSkipSymbol(cursor, symbol);
    return text.substr(0, maxLength);
}

void ShowText(Call call) {
    const size_t equals = call.sender.find('=');
    // In "//SHOWTEXT//=5" the sign is at 12 and the size is 14, so 12 < 13 and 5 is read. Without
    // a sign, find gives the largest size_t, and with the sign last there is no number; both keep
    // the countdown. The size is not 0 here, because the command word was found in the sender.
    const bool hasSeconds = equals < call.sender.size() - 1;
    call.world.GetHud().Notices().UpdateImmediaText(
        GameText(call.argument), hasSeconds ? ParseInteger(call.sender.substr(equals + 1)) : kKeepCountdown);
}

void Direct(Call call) {
    const size_t slash = call.argument.find('/');
    const int x = ParseInteger(call.argument);
    // "100/250" walks to x 200 and y 250. "100" alone serves for both and walks to 200 and 100, as
    // only x is doubled.
    const int y = slash != std::string_view::npos ? ParseInteger(call.argument.substr(slash + 1)) : x;
    call.world.Shell().AutoWalkTo(WrappingMultiply(x, 2), y);
}

void InstantSprite(Call call) {
    // Each read moves the argument on, so the reads must stay in field order. They are separate
    // statements because C++ does not fix the order in which a call's arguments are evaluated.
    const std::string sprite = TakeText(call.argument, kMaxSpritePathLength, '#');
    const int dx = TakeNumber(call.argument);
    const int dy = TakeNumber(call.argument);
    if (IsSafePath(sprite)) call.world.Shell().PlayPlayerSprite(sprite, dx, dy);
}

void OpenWindow(Call call) {
    if (call.argument == "RANKINFO") call.world.Social().OpenRankInfo();
}

void CloseWindow(Call call) {
    // This removes the confirmation box only if it is the death box; a box of another kind stays
    // open.
    if (call.argument == "RENASCENCE") call.world.Dialogue().CloseInformation(SMCT_DEATH);
    if (call.argument == "ALL") call.world.NotifyToCloseIfVisible();
}

void RemoveSkillSet(Call call) {
    if (call.argument == "SUB" || call.argument == "ALL") {
        call.world.GetHud().Skills().RemoveSkillSettings(kFirstSubSkillSlot);
    }
}

void SetFlagMap(Call call) { g_ScenePlace.SetFlagMap(call.argument); }

void TaskIndex(Call call) {
    KTaskIndex index;
    // The limit counts the raw bytes, before encoding. The title comes first here, while TaskInfo
    // starts with the number.
    index.title = TEncodeText(TakeText(call.argument, kMaxTaskTitleLength));
    index.firstValue = TakeNumber(call.argument);
    index.taskNumber = TakeNumber(call.argument);
    CoreDataChanged(NTF_TASK_INDEX, index);
}

void TaskInfo(Call call) {
    KTaskInfo info;
    info.taskNumber = TakeNumber(call.argument, '&');
    info.text = TEncodeText(TakeText(call.argument, kMaxTaskTextLength));
    CoreDataChanged(NTF_TASK_INFO, info);
}

// Any argument other than TRACK, even an empty one, reloads the quest book.
void TaskReload(Call call) {
    if (call.argument == "TRACK") {
        call.world.Social().ReloadTaskTrack();
    } else {
        call.world.Dialogue().ReloadCurTask();
    }
}

void TaskTrack(Call call) { CoreDataChanged(NTF_TASK_TRACK, GameText(call.argument)); }

void AutoPlay(Call call) {
    // True only if the command asks for a change: STOP while auto play is active, or START while
    // it is not.
    const bool toggle = call.argument == (call.world.Shell().GetPlayer().m_cAI.IsActiving() ? "STOP" : "START");
    call.world.GetHud().Controls().autoShortKeyCallback(toggle);
}

// Anywhere lets a sender carry more than the word, as the seconds of SHOWTEXT do.
enum class Match { Whole, Anywhere };

struct Command {
    std::string_view word;
    void (*run)(Call);
    Match match = Match::Whole;
};

// Searched from the top, and the first match wins. A new handler needs a row here to be reached.
constexpr Command kCommands[] = {
    {"//SHOWTEXT//", ShowText, Match::Anywhere},
    {"//DIRECT//", Direct, Match::Anywhere},
    {"//INSTANTSPR//", InstantSprite, Match::Anywhere},
    {"//OPENWINDOW//", OpenWindow},
    {"//CLOSEWINDOW//", CloseWindow},
    {"//REMOVESKILLSET//", RemoveSkillSet},
    {"//SETFLAGMAP//", SetFlagMap},
    {"//TASKINDEX//", TaskIndex},
    {"//TASKINFO//", TaskInfo},
    {"//TASKRELOAD//", TaskReload},
    {"//TASKTRACK//", TaskTrack},
    {"//AUTOPLAY//", AutoPlay},
};

}  // namespace

bool RunServerCommand(KGameWorld& world, std::string_view sender, std::string_view argument) {
    for (const auto& [word, run, match] : kCommands) {
        if (match == Match::Whole ? sender != word : sender.find(word) == sender.npos) continue;
        run({world, sender, argument});
        return true;
    }
    // A sender like "//NEW//" matches no row, yet gives true, so the line is not taken for chat.
    return sender.find("//") != sender.npos;
}
