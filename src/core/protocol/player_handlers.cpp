// The local player's own state, its dialogues and its trades.
#include <algorithm>
#include <cstddef>
#include <optional>

#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "net/protocol/player_messages.h"

namespace {

// When the server's view of the player's role differs from the client's, the whole team record is asked for.
void FollowTeamStanding(KPlayer& player, TeamStanding standing) {
    // Only a real change reaches the request at the end. A captain has m_bInTeam set and m_bMember
    // clear; on kMember the latter is set and the team record is asked for, and the next message
    // with kMember returns early.
    KPlayerTeam& team = player.m_cTeam;
    if (standing == TeamStanding::kNone) {
        if (!team.m_bInTeam) return;
        team.m_bInTeam = false;
    } else if (standing == TeamStanding::kMember || standing == TeamStanding::kCaptain) {
        const bool member = standing == TeamStanding::kMember;
        if (team.m_bInTeam && team.m_bMember == member) return;
        team.m_bInTeam = true;
        team.m_bMember = member;
    } else {
        // Any other standing is ignored and leaves the team as it was.
        return;
    }
    player.ApplySelfTeamInfo();
}

KTeamLine ToTeamLine(TeamMemberLine line) {
    return {.name = GameText(CutName(FieldText(line.name))),
            .playerClass = line.playerClass,
            .level = line.level,
            .lifePercent = line.lifePercent,
            .mapX = line.serverValues[0],
            .mapY = line.serverValues[1]};
}

void SyncCurNormalData(const SyncCurNormalDataMessage& message) {
    KPlayer& player = LocalPlayer();
    KNpc& body = player.Body();
    // Negative values are stored as 0. The conversion to int gives std::max two arguments of the
    // same type.
    body.m_nLife = std::max(int{message.life}, 0);
    body.m_nMana = std::max(int{message.mana}, 0);
    // This has to run before the team lines are read, because it settles m_bInTeam, which decides
    // whether they are copied at all.
    FollowTeamStanding(player, message.teamStanding);
    if (player.m_cTeam.m_bInTeam) {
        for (int i = 0; i < kTeamLineCount; ++i) g_Team[0].m_Lines[i] = ToTeamLine(message.teamLines[i]);
    }
    player.m_bServerFlag = message.playerFlag != 0;
    body.StampSync();
}

// Replaces the whole skill list. The message gives no count: records are read until the tail has
// no complete one left.
void s2cSyncAllSkill(const SyncAllSkillMessage&, ByteReader records) {
    KSkillList& skills = LocalPlayer().Body().m_SkillList;
    skills.Clear();
    while (const auto skill = records.Read<SkillRecord>()) {
        // Records with skill id 0 are skipped, but reading goes on after them.
        if (skill->skillId != 0) skills.Add(skill->skillId, skill->level, skill->experience, 0, skill->temporary != 0);
    }
    // Runs once the list is complete, and before the listeners are told, so that they find the
    // updated values.
    LocalPlayer().UpdateCurData();
    CoreDataChanged(NTF_SKILLS_CHANGED, std::nullopt);
    CoreDataChanged(NTF_SUB_SKILL_CHANGED);
}

void s2cGetSkillLevel(const SkillLevelMessage& message) {
    // A level above the limit drops the whole message, before anything is changed.
    if (message.level > kMaxSkillLevel) return;
    KSkillList& skills = LocalPlayer().Body().m_SkillList;
    const bool temporary = message.temporary != 0;
    const bool blocked = message.blocked != 0;
    // Slot 0 means not found, so a held skill has a nonzero slot. Add uses the same convention: 0
    // means that the skill was not added, and then nobody is notified.
    if (const int slot = skills.FindSame(message.skillId)) {
        skills.SetLevel(slot, message.level);
        skills.SetAddLevel(slot, message.addedLevel);
        // The current level is the base level plus the added one: level 10 with 2 added gives 12.
        skills.SetCurLevel(slot, WrappingAdd(message.level, message.addedLevel));
        skills.SetExp(slot, message.experience);
        skills.SetTemp(slot, temporary);
        skills.SetBlockSkill(slot, blocked);
    } else if (skills.Add(message.skillId, message.level, message.experience, 0, temporary, blocked) == 0) {
        return;
    }
    CoreDataChanged(NTF_SKILLS_CHANGED, std::nullopt);
}

void s2cPlayerExp(const PlayerExpMessage& message) { LocalPlayer().s2cSetExp(message.experience); }

void s2cSetFactionData(const SetFactionDataMessage& message) {
    KPlayerFaction& faction = LocalPlayer().m_cFaction;
    faction.m_nCurFaction = message.faction;
    faction.m_nFirstFaction = message.firstFaction;
    faction.m_nJoinCount = message.factionCount;
    CoreDataChanged(NTF_FACTION_CHANGED);
}

void s2cLeaveFaction(const LeaveFactionMessage&) {
    // Leaving sends the same notification as a change of faction, so listeners need only one.
    LocalPlayer().m_cFaction.LeaveFaction();
    CoreDataChanged(NTF_FACTION_CHANGED);
}

// The scene answers a change of faction by querying the chat channels.
void s2cQueryChannel(const QueryChannelMessage&) { CoreDataChanged(NTF_FACTION_CHANGED); }

void SyncStateEffect(const StateEffectMessage& message, ByteReader records) {
    // The records are read directly as KMagicAttrib, which works only while both have the same
    // size.
    static_assert(sizeof(KMagicAttrib) == sizeof(StateAttribRecord));
    // The count follows from the bytes left: a tail of three and a half records gives 3, and
    // kMaxStateAttribs is the upper limit. ReadArray is therefore never asked for more than there
    // is, which is why its result is used below without a check.
    const size_t count = std::min<size_t>(records.Remaining() / sizeof(KMagicAttrib), kMaxStateAttribs);
    const auto attribs = records.ReadArray<KMagicAttrib>(count);
    LocalPlayer().Body().SetStateSkillEffect(message.skillId, message.level, message.value, *attribs, message.time,
                                             message.listed != 0, message.paused != 0);
}

void SyncStateChange(const StateChangeMessage& message) {
    LocalPlayer().Body().ModifyStateSkillEffect(message.skillId, message.code);
}

void s2cPKSyncEnmityState(const EnmityStateMessage& message, ByteReader name) {
    // ReadName cuts the name to the length of a name field before it is passed on.
    LocalPlayer().m_cPK.SetEnmityPKState(message.state, message.npcId, ReadName(name));
}

void s2cPKSyncExerciseState(const ExerciseStateMessage& message, ByteReader name) {
    LocalPlayer().m_cPK.SetExercisePKState(message.on != 0, message.npcId, ReadName(name));
}

void s2cPKValueSync(const PKValueMessage& message) { LocalPlayer().m_cPK.SetPKValue(message.value); }

void s2cSyncTaskValue(const TaskValueMessage& message) {
    LocalPlayer().m_cTask.SetSaveVal(message.taskId, message.value);
}

}  // namespace

void AddPlayerHandlers(KProtocolProcess& table) {
    // For these the table is given a function with a typed message, and some take the rest of the
    // bytes as a second argument. The entries further down are listed by protocol number and get
    // the raw message.
    table.On(SyncCurNormalData);
    table.On(s2cSyncAllSkill);
    table.On(s2cGetSkillLevel);
    table.On(s2cPlayerExp);
    table.On(s2cSetFactionData);
    table.On(s2cLeaveFaction);
    table.On(s2cQueryChannel);
    table.On(SyncStateEffect);
    table.On(SyncStateChange);
    table.On(s2cPKSyncEnmityState);
    table.On(s2cPKSyncExerciseState);
    table.On(s2cPKValueSync);
    table.On(s2cSyncTaskValue);

    // The player reads these itself.
    table.On(S2C_SYNC_CUR_PLAYER, [](ByteReader message) { LocalPlayer().SyncCurPlayer(message); });
    // LocalPlayer() is called when a message comes in, not while the table is built. That matters
    // because the table is filled during the construction of a global object.
    table.On(S2C_LEVEL_UP, [](ByteReader message) { LocalPlayer().s2cLevelUp(message); });
    table.On(S2C_GET_CUR_ATTRIBUTE, [](ByteReader message) { LocalPlayer().s2cGetCurAttribute(message); });
    table.On(S2C_SYNC_SCRIPT_ACTION, [](ByteReader message) { LocalPlayer().OnScriptAction(message); });
    table.On(S2C_PARTNER_INFO, [](ByteReader message) { LocalPlayer().m_cPartner.s2cPartnerInfo(message); });
    table.On(S2C_TRADE_APPLY_START, [](ByteReader message) { LocalPlayer().s2cTradeApplyStart(message); });
    table.On(S2C_TRADE_CHANGE_STATE, [](ByteReader message) { LocalPlayer().s2cTradeChangeState(message); });
    table.On(S2C_TRADE_MONEY_SYNC, [](ByteReader message) { LocalPlayer().s2cTradeMoneySync(message); });
    table.On(S2C_TRADE_PRESS_OK_SYNC, [](ByteReader message) { LocalPlayer().m_cTrade.SetTradeState(message); });
    table.On(S2C_TRADE_DECISION, [](ByteReader message) { LocalPlayer().s2cTradeDecision(message); });
}
