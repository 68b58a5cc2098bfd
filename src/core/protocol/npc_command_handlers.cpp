// The server's orders to characters in view.
#include <optional>

#include "base/game_text.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "core/skill/skill.h"
#include "core/skill/skill_manager.h"
#include "net/protocol/npc_messages.h"
#include "scene/render_bridge.h"

namespace {

constexpr MapPoint kRescueSpriteOffset{-50, -500};

// For an order that concerns one held character, and counts as the server's word that it is still there.
template <typename Message>
void OnOrder(KProtocolProcess& table, void (*order)(KNpc& npc, const Message& message)) {
    // A default-constructed Message already carries its protocol number, which serves as the key
    // in the table. The lambda copies the function pointer, so it stays valid after this function
    // returns.
    table.On(ServerProtocol{Message{}.protocol}, [order](ByteReader bytes) {
        const auto message = bytes.Read<Message>();
        // A message too short to read and an id that is not held end the same way: no order is run
        // and no sync is stamped.
        KNpc* npc = message ? FindHeldNpc(message->npcId) : nullptr;
        if (!npc) return;
        order(*npc, *message);
        npc->StampSync();
    });
}

// The local player's body has already done what it asked for, unless it is confused and the server steers it.
void NetCommandWalk(KNpc& npc, const WalkMessage& message) {
    if (!npc.IsPlayer() || npc.NeedRandMove()) npc.SendCommand(DO_WALK, message.x, message.y);
}

void NetCommandRun(KNpc& npc, const RunMessage& message) {
    if (!npc.IsPlayer() || npc.NeedRandMove()) npc.SendCommand(DO_RUN, message.x, message.y);
}

void NetCommandJump(KNpc& npc, const JumpMessage& message) {
    // Unlike walking and running there is no exception for confusion here: a jump order for the
    // local player is always ignored.
    if (!npc.IsPlayer()) npc.SendCommand(DO_JUMP, message.x, message.y);
}

// This only stops the character; the seated pose comes with its full description.
void NetCommandSit(KNpc& npc, const SitMessage&) {
    if (!npc.IsPlayer()) npc.SendCommand(DO_STAND);
}

void NetCommandHurt(KNpc& npc, const HurtMessage& message) {
    // The local player is not excluded here, nor in the death order below: these are the server's
    // decisions, not something the body did on its own request.
    npc.ProcNetCommand(DO_HURT, message.frames, message.x, message.y);
}

void NetCommandDeath(KNpc& npc, const DeathMessage&) {
    npc.ProcNetCommand(DO_DEATH);
    // SyncNpcMin returns early for a dying character, before it reads the life value, so the zero
    // has to be set here.
    npc.m_nLife = 0;
}

void NetCommandFlyChar(KNpc& npc, const FlyCharMessage& message) { npc.AddFlyChar(message.kind != 0, message.value); }

void NetCommandSetHorse(KNpc& npc, const SetHorseMessage& message) { npc.m_Looks.riding = message.riding != 0; }

void NetCommandSetPos(KNpc& npc, const SetPosMessage& message) {
    // This moves the local player as well, since there is no IsPlayer check. The stand order
    // follows once the new position is set.
    npc.SetPos(message.x, message.y);
    npc.ProcNetCommand(DO_STAND);
}

void NetCommandSkillFailed(KNpc& npc, const SkillFailedMessage& message) {
    // Clears the wait before the next cast, as the failed one should not cost a cooldown. An id of
    // zero or less names no skill, and then only the position is corrected.
    if (message.skillId > 0) npc.m_SkillList.SetNextCastTime(message.skillId, 0);
    // A dead character stays where it fell.
    if (!npc.IsDead()) npc.SetPos(message.x, message.y);
}

void s2cNpcPartnerRescure(KNpc& npc, const PartnerRescueMessage&) {
    npc.m_Res.SetSpecialSpr("\\spr\\ui4\\表情泡泡\\护主.spr"_gbk, kRescueSpriteOffset.x, kRescueSpriteOffset.y);
}

void NpcSleepSync(KNpc& npc, const SleepMessage& message) { npc.m_Res.SetSleepState(message.asleep != 0); }

// A map point, or kCastAtCharacter and the index of a character on the map.
std::optional<MapPoint> ResolveTarget(int x, int y) {
    // The order of these checks matters: x is either a coordinate or the marker
    // kTargetIsCharacter, and y is a coordinate or an id accordingly. A negative y is invalid in
    // both readings, so it is refused before the cast to unsigned.
    if (y < 0 || x < kTargetIsCharacter) return std::nullopt;
    if (x != kTargetIsCharacter) return MapPoint{x, y};
    // The server names characters by id while a cast takes an index into Npc. If id 7001 is held
    // at index 12, the result is {kCastAtCharacter, 12}.
    const KNpc* target = FindHeldNpc(static_cast<uint32_t>(y));
    // A character can be held without being on the map, and then it cannot be aimed at.
    if (!target || !target->IsOnMap()) return std::nullopt;
    return MapPoint{kCastAtCharacter, target->m_nIndex};
}

// Shows another character's cast. It does its own lookup instead of going through OnOrder because
// the target must resolve too; if either is missing, nothing changes and no sync is stamped. The
// local player's casts are left out.
void NetCommandSkill(const SkillMessage& message) {
    const auto target = ResolveTarget(message.targetX, message.targetY);
    KNpc* caster = FindHeldNpc(message.npcId);
    if (!target || !caster || caster->IsPlayer()) return;
    // The level comes from the message and must be in the skill list before DO_SKILL, which passes
    // on only the skill id.
    caster->m_SkillList.SetSkillLevel(message.skillId, message.level);
    caster->SendCommand(DO_NONE);
    caster->ProcNetCommand(DO_SKILL, target->x, target->y, message.skillId);
    caster->StampSync();
    // Despite its name this also counts casts. A nonzero value makes CorrectInRegion snap the
    // character into place instead of letting it run there.
    ++caster->m_nDeathCount;
}

// Casts straight from the skill's own data, without giving the caster a command. The local player
// is accepted as caster here, unlike in NetCommandSkill.
void s2cDirectlyCastSkill(const DirectCastMessage& message) {
    const auto target = ResolveTarget(message.targetX, message.targetY);
    KNpc* caster = FindHeldNpc(message.npcId);
    if (!target || !caster || message.skillId >= kMaxSkillId) return;
    const KSkill* skill = g_SkillManager.GetOrdinSkill(message.skillId, message.level);
    if (!skill) return;
    skill->Cast(caster->m_nIndex, target->x, target->y);
    // Relies on the order of the skill styles: those up to and including SKILL_SS_PASSIVITY get
    // their delay per cast, later ones get 0.
    const bool hasCooldown = skill->GetSkillStyle() <= SKILL_SS_PASSIVITY;
    caster->m_SkillList.SetNextCastTime(message.skillId, hasCooldown ? skill->GetDelayPerCast() : 0);
}

// A character that the client has already dropped by itself, for want of news, is no longer held; its removal changes
// nothing.
void NetCommandRemoveNpc(const RemoveNpcMessage& message) {
    const KNpc* npc = FindHeldNpc(message.npcId);
    if (!npc) return;
    // The local player's body is never taken out of the set here; its removal only frees the
    // sprites, and only when there is a render bridge.
    if (!npc->IsPlayer()) {
        NpcSet.Remove(npc->m_nIndex);
    } else if (g_pRenderBridge) {
        g_pRenderBridge->FreeAllSprite();
    }
}

void PlayerRevive(const ReviveMessage& message) {
    KNpc* npc = FindHeldNpc(message.npcId);
    if (!npc) return;
    // The local player is revived in either case. Another character that does not revive in place
    // is removed, and can return through SyncNpc when the server describes it again.
    if (npc->IsPlayer() || message.inPlace != 0) {
        npc->ProcNetCommand(DO_REVIVE);
    } else {
        NpcSet.Remove(npc->m_nIndex);
    }
}

void s2cNpcSetMenuState(const MenuStateMessage& message) {
    if (KNpc* npc = FindHeldNpc(message.npcId)) npc->SetMenuState(message.menuState);
}

void s2cNpcDirect(const NpcDirectMessage& message) {
    // Id 0 clears the choice. An id that is not held leaves the previous one standing.
    if (message.npcId == 0) {
        LocalPlayer().Body().SetDirectIdx(0);
    } else if (const KNpc* npc = FindHeldNpc(message.npcId)) {
        LocalPlayer().Body().SetDirectIdx(npc->m_nIndex);
    }
}

}  // namespace

void AddNpcCommandHandlers(KProtocolProcess& table) {
    // Handlers added through OnOrder get a held character and have its sync stamped for them.
    // Those added with table.On below must look the character up themselves, and of these only
    // NetCommandSkill stamps it.
    OnOrder(table, NetCommandWalk);
    OnOrder(table, NetCommandRun);
    OnOrder(table, NetCommandJump);
    OnOrder(table, NetCommandSit);
    OnOrder(table, NetCommandHurt);
    OnOrder(table, NetCommandDeath);
    OnOrder(table, NetCommandFlyChar);
    OnOrder(table, NetCommandSetHorse);
    OnOrder(table, NetCommandSetPos);
    OnOrder(table, NetCommandSkillFailed);
    OnOrder(table, s2cNpcPartnerRescure);
    OnOrder(table, NpcSleepSync);
    table.On(NetCommandSkill);
    table.On(s2cDirectlyCastSkill);
    table.On(NetCommandRemoveNpc);
    table.On(PlayerRevive);
    table.On(s2cNpcSetMenuState);
    table.On(s2cNpcDirect);
}
