// The operations on the character, its dialogues, tasks, friends, pet and team.
#include <string_view>
#include <utility>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/script_action.h"
#include "core/protocol/client_commands.h"
#include "core/shell/handlers.h"
#include "net/game_client.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/script_messages.h"
#include "net/protocol/world_messages.h"

namespace {

// The path is handed to ExecuteScript with a function name and one number. The doubled backslashes
// are C++ escapes, so the script is asked for as \Ui\NewTaskWindow.lua.
constexpr std::string_view kTaskWindowScript = "\\Ui\\NewTaskWindow.lua";
constexpr std::string_view kTaskTrackScript = "\\Ui\\NewTaskTrack.lua";

// True means only that no trade stood in the way, not that the action succeeded: Ride, for one,
// just sends a command. A value that matches no case also gives true.
bool PerformAction(PlayerAction action) {
    KPlayer& player = LocalPlayer();
    if (player.CheckTrading()) return false;
    switch (action) {
        // The player queries read this same flag, so the next one reports the new mode and, with
        // it, the run speed instead of the walk speed or the reverse.
        case PlayerAction::ToggleRun: player.m_bRunMode = !player.m_bRunMode; break;
        case PlayerAction::ToggleSit: player.Body().ClientDoSit(); break;
        case PlayerAction::Ride: SendClientCmdRide(); break;
        case PlayerAction::TalkToNearest: player.m_cAI.FindDialogerNear(); break;
    }
    return true;
}

void SetSkill(SkillRole role, int skill) {
    KPlayer& player = LocalPlayer();
    switch (role) {
        case SkillRole::Left:
            // The marker -1 is replaced here by the skill that goes with the weapon in hand at
            // this moment. Only the left role knows the marker; the other roles pass their number
            // on as it is.
            player.SetLeftSkill(skill == kCurrentWeaponSkill ? player.Body().GetCurActiveWeaponSkill() : skill);
            break;
        case SkillRole::Aura: player.Body().SetAuraSkill(skill); break;
        case SkillRole::Right: player.SetRightSkill(skill); break;
    }
}

// Both answer codes come through here and differ only in the kind and window they pass. The count
// belongs to the last dialogue, so an answer that arrives when it offered no choices is dropped
// before it reaches the player.
void Answer(int answer, SelectUiKind kind, UIInfo window) {
    if (g_bUISelLastSelCount != 0) LocalPlayer().OnSelectFromUI(answer, kind, window);
}

void ApplyFriend(const GameText& name) {
    // Returning here also skips the notice, so the player is not told of an invitation that was
    // never sent.
    if (!g_pClient) return;
    SendClientCmdFriend(EXTFRIEND_INVITE, 0, name);
    PostSystemMessage(t_sprintf("Bạn đến %s xin phép được kết giao"_tcvn, name));
}

void AddCharacterOperations(OperationHandlers& handlers) {
    handlers.On(OP_PLAYER_ACTION, PerformAction);
    handlers.On(OP_REVIVE, SendClientCmdRevive);
    handlers.On(OP_SET_SKILL, SetSkill);
    // The player is looked up inside the handler on each call, not once at registration, and the
    // same holds for the other handlers here.
    handlers.On(OP_SET_PK_STATE, [](int state) { LocalPlayer().m_cPK.ApplySetPkState(state); });
    handlers.On(OP_ENMITY_PK, [](int npc) {
        // Windows name a character by its index in Npc, while the PK request takes its id. The
        // index must be checked before it is used on the array.
        if (IsNpcIndex(npc)) LocalPlayer().m_cPK.ApplyEnmityPK(Npc[npc].GetID());
    });
    handlers.On(OP_FOLLOW_TARGET, [](int npc) {
        NpcTargets& target = LocalPlayer().Body().m_Target;
        // Both fields change together, so the selected and the followed character agree. An
        // invalid index leaves the present target as it was; letting go is a separate operation.
        if (IsNpcIndex(npc)) target.npc = target.followed = npc;
    });
    handlers.On(OP_UNLOCK_TARGET, [] { LocalPlayer().m_cAI.SetLockTarget(0); });
    handlers.On(OP_CHANGE_TARGET, [] { LocalPlayer().m_cAI.ChangeTarget(0); });
}

void AddScriptOperations(OperationHandlers& handlers) {
    // This bypasses the count check in Answer, because an information page is closed without
    // choosing anything.
    handlers.On(OP_DIALOG_CLOSE, [] { LocalPlayer().OnSelectFromUI(0, SELECT_UI_CLOSED, UI_INFORMATION); });
    handlers.On(OP_DIALOG_ANSWER, [](int answer) { Answer(answer, SELECT_UI_QUESTION, UI_QUESTION); });
    handlers.On(OP_DIALOG2_ANSWER,
                [](int answer) { Answer(answer, SELECT_UI_SECOND_STYLE, UI_QUESTION_SECOND_STYLE); });

    handlers.On(OP_TASK_INDEX_REQUEST,
                [] { LocalPlayer().ExecuteScript(kTaskWindowScript, "newtaskrequestindex", 0); });
    handlers.On(OP_TASK_CONTENT_REQUEST,
                [](int task) { LocalPlayer().ExecuteScript(kTaskWindowScript, "newtaskrequestcontent", task); });
    handlers.On(OP_TASK_TRACK_REQUEST, [] { LocalPlayer().ExecuteScript(kTaskTrackScript, "newtaskrequesttrack", 0); });
    handlers.On(OP_SET_TASK_VALUE, SendClientCmdSetTask);

    // The first pair fixes the element type for the whole list, so a further row must also be an
    // operation that takes one text and returns nothing.
    for (const auto& [code, command] : {std::pair{OP_STRING_BOX_REPLY, TEXT_CMD_STRING_BOX},
                                        {OP_STALL_TEXT, TEXT_CMD_STALL},
                                        {OP_TEXT_CMD_6, TEXT_CMD_6},
                                        {OP_CHAT_LINK_COMMAND, TEXT_CMD_CHAT_LINK}}) {
        // The handler outlives the loop, so it keeps its own copy of the command. A captured
        // reference would dangle.
        handlers.On(code,
                    [command = command](const GameText& text) { LocalPlayer().SendTextCmdToServer(command, text); });
    }
}

// The operations that only send a numbered notice, with or without a value.
void AddNoticeOperations(OperationHandlers& handlers) {
    // The element type admits only operations without arguments. One that carries a number belongs
    // in kWithValue, and a misplaced row does not compile.
    constexpr std::pair<OperationCode<void()>, ClientNotice> kPlain[] = {
        {OP_EXCHANGE_COIN, NOTIFY_EXCHANGE_COIN}, {OP_CHEST_DONE, NOTIFY_CHEST_DONE},
        {OP_PET_FEED, NOTIFY_PET_FEED},           {OP_PET_SUMMON, NOTIFY_PET_SUMMON},
        {OP_PET_UNSUMMON, NOTIFY_PET_UNSUMMON},   {OP_PET_CHAT, NOTIFY_PET_CHAT},
        {OP_PET_LINH_LONG, NOTIFY_PET_LINH_LONG}, {OP_PET_GUARD, NOTIFY_PET_GUARD},
        {OP_BAG_TOUCH, NOTIFY_BAG_TOUCH},
    };
    constexpr std::pair<OperationCode<void(int)>, ClientNotice> kWithValue[] = {
        {OP_MANDATE, NOTIFY_MANDATE},     {OP_SUPER_SHOP_OPEN, NOTIFY_SUPER_SHOP_OPEN},
        {OP_SET_TITLE, NOTIFY_SET_TITLE}, {OP_ENCHASE, NOTIFY_ENCHASE},
        {OP_NOTIFY_19, NOTIFY_19},
    };
    // Notices without a value send 0 in its place: OP_PET_FEED becomes NOTIFY_PET_FEED with 0,
    // whereas OP_SET_TITLE with 5 becomes NOTIFY_SET_TITLE with 5.
    for (const auto& [code, id] : kPlain) handlers.On(code, [id = id] { SendClientCmdNotify(id, 0); });
    for (const auto& [code, id] : kWithValue)
        handlers.On(code, [id = id](int value) { SendClientCmdNotify(id, value); });
    // This takes a bool and so fits neither table. The flag travels as 1 for open and 0 for
    // closed.
    handlers.On(OP_ENCHASE_WINDOW, [](bool open) { SendClientCmdNotify(NOTIFY_ENCHASE_WINDOW, open); });
    handlers.On(OP_CAPTCHA_ANSWER, [](bool solved) { solved ? onCaptchaSuccess() : onCaptchaFailed(); });
}

}  // namespace

// Call this before windows send operations, since a code without a handler does nothing. The order
// of the groups is free as long as no number occurs twice; a second handler for the same operation
// would replace the first.
void AddPlayerOperations(OperationHandlers& handlers) {
    AddCharacterOperations(handlers);
    AddScriptOperations(handlers);
    AddNoticeOperations(handlers);

    handlers.On(OP_QUERY_LADDER, SendClientCmdQueryLadder);
    handlers.On(OP_FRIEND_APPLY, ApplyFriend);
    handlers.On(OP_FRIEND_REPLY, [](const GameText& name, bool accept) {
        SendClientCmdFriend(EXTFRIEND_ANSWER, accept ? FRIEND_ACCEPTED : FRIEND_REFUSED, name);
    });
}

void AddTeamOperations(TeamOperationHandlers& handlers) {
    handlers.On(TEAMOP_GET_INFO, [] {
        KUiPlayerTeam summary;
        // GetInfo fills the summary and reports whether it is valid. On false the summary is
        // discarded, so a caller cannot mistake it for a team.
        return LocalPlayer().m_cTeam.GetInfo(summary) ? std::optional(summary) : std::nullopt;
    });
    handlers.On(TEAMOP_GET_MEMBERS, [] {
        // Member lists are read from entry 0 of g_Team, while the requests below go through the
        // player.
        return CollectRecords<KUiPlayerItem>([](auto& members) { return g_Team[0].GetMemberInfo(members); });
    });
    handlers.On(TEAMOP_GET_MEMBERS_INFO, [] {
        return CollectRecords<KUiPlayerTeamInfo>([](auto& lines) { return g_Team[0].GetMemberInfo2(lines); });
    });

    handlers.On(TEAMOP_CREATE, [] { LocalPlayer().ApplyCreateTeam(); });
    handlers.On(TEAMOP_LEAVE, [] { LocalPlayer().LeaveTeam(); });
    handlers.On(TEAMOP_SET_MODE, [](int mode) { LocalPlayer().ApplyTeamTeamMode(mode); });
    handlers.On(TEAMOP_CHANGE_CAPTAIN,
                [](const KUiPlayerItem& member) { LocalPlayer().ApplyTeamChangeCaptain(member.id); });
    handlers.On(TEAMOP_KICK, [](const KUiPlayerItem& member) { LocalPlayer().TeamKickMember(member.id); });
    handlers.On(TEAMOP_INVITE, [](const KUiPlayerItem& player) {
        LocalPlayer().TeamInviteAdd(player.id);
        PostSystemMessage(t_sprintf("Bạn gửi đến %s lời mời gia nhập tổ đội"_tcvn, player.name));
    });
    // The two answers take different paths: accepting goes through the player, refusing removes
    // the applicant from the team's apply list.
    handlers.On(TEAMOP_REPLY_APPLY, [](const KUiPlayerItem& applicant, bool accept) {
        if (accept) {
            LocalPlayer().AcceptTeamMember(applicant.id);
        } else {
            LocalPlayer().m_cTeam.DeleteOneFromApplyList(applicant.id);
        }
    });
    handlers.On(TEAMOP_REPLY_INVITE, [](const KUiPlayerItem& inviter, bool accept) {
        // The invitation is identified by the record's index, unlike the other team operations,
        // which use its id. A record passed here must have that field filled.
        LocalPlayer().m_cTeam.ReplyInvite(inviter.index, accept);
    });
}
