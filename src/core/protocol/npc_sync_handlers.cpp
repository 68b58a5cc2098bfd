// Characters that come into view, and the periodic refresh of their position, state and look.
#include "core/autoplay/auto_robot_mgr.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/protocol/handlers.h"
#include "core/world/sub_world.h"
#include "net/protocol/npc_messages.h"

namespace {

constexpr int kNoGuildValue = -1;

// The place must lie in a loaded region, since the region is used without a check. Callers compare
// with kNoRegion first.
int RegionIdOf(const RegionPosition& place) { return CurrentWorld().GetRegion(place.region)->m_nRegionId; }

// Puts a character at a place in a loaded region, whether or not it is on the map now.
void PlaceAt(KNpc& npc, const RegionPosition& place) {
    KSubWorld& world = CurrentWorld();
    // Both region ids are worked out before m_Place is overwritten. A character off the map counts
    // as coming from kNoRegion, so the test below finds a difference and enters it into its new
    // region.
    const int oldRegionId = npc.IsOnMap() ? RegionIdOf(npc.m_Place) : kNoRegion;
    const int newRegionId = RegionIdOf(place);
    // The cell is released while m_Place still holds the old position, and the new one is taken
    // only after place and region are settled. Another order would release or occupy the wrong
    // cell.
    npc.ReleaseCell();
    npc.m_Place = place;
    if (newRegionId != oldRegionId) world.NpcChangeRegion(oldRegionId, newRegionId, npc.m_nIndex, false);
    npc.OccupyCell();
}

template <typename Message>
void QueueDoing(KNpc& npc, const Message& message) {
    // DO_NONE is turned into an order to stand, so the character is always given something
    // definite to do.
    if (message.doing == DO_NONE) {
        npc.SendCommand(DO_STAND);
    } else {
        npc.SendCommand(NPCCMD{message.doing}, message.doingParams[0], message.doingParams[1], message.doingParams[2]);
    }
}

// Dying and waiting to revive are treated alike: SyncNpc applies them through ProcNetCommand
// instead of queueing them, and SyncNpcMin skips such characters altogether.
bool IsDeadDoing(int doing) { return doing == DO_DEATH || doing == DO_REVIVE; }

// Null when the pool is full.
KNpc* CreateNpc(const SyncNpcMessage& message) {
    const int packed = PackNpcTemplate(message.settingIndex, message.level);
    const int index = NpcSet.Add(packed, message.playerClass, 0, message.x, message.y);
    if (!IsNpcIndex(index)) return nullptr;
    NpcSet.SetID(index, message.npcId);
    // The description has arrived, so the id no longer counts as asked for. If the character is
    // lost later, RequestNpc can ask for it again.
    NpcSet.RemoveNpcRequest(message.npcId);
    Npc[index].m_nHeight = 0;
    return &Npc[index];
}

// Takes the full description of a character, creating it or bringing a held one up to date. The
// name is not a fixed field; it follows the message as a string.
void SyncNpc(const SyncNpcMessage& message, ByteReader name) {
    const RegionPosition place = CurrentWorld().Mps2Map(message.x, message.y);
    // This stands before the lookup because PlaceAt needs a loaded region. A description from
    // outside leaves even a held character untouched.
    if (place.region == kNoRegion) return;

    KNpc* npc = FindHeldNpc(message.npcId);
    if (npc) {
        // A held character keeps its slot and index, so whatever refers to it by index stays
        // valid. Only its template values and place are replaced.
        npc->m_nSettingIdx = message.settingIndex;
        npc->m_nLevel = message.level;
        npc->m_nClass = message.playerClass;
        PlaceAt(*npc, place);
    } else {
        npc = CreateNpc(message);
        if (!npc) return;
    }

    npc->SetKind(NPCKIND{message.kind});
    npc->SetCamp(NPCCAMP{message.camp});
    npc->m_nSeries = message.series;
    npc->SetMark(NPCMARK{message.mark});
    npc->m_nLife = message.life;
    npc->m_Cur.lifeMax = message.lifeMax;
    npc->m_Cur.walkSpeed = message.walkSpeed;
    npc->m_Cur.runSpeed = message.runSpeed;
    npc->m_Cur.attackSpeed = message.attackSpeedBonus;
    npc->m_Cur.castSpeed = message.castSpeedBonus;
    if (IsDeadDoing(message.doing)) {
        npc->ProcNetCommand(NPCCMD{message.doing});
    } else {
        QueueDoing(*npc, message);
    }
    npc->SetMenuState(message.menuState);
    npc->m_nDir = WrapDirection(message.direction);
    npc->SetHostName(CutName(FieldText(message.hostName)));
    npc->m_strName = ReadName(name);
    npc->StampSync();
}

// A character that has died or cast since its last correction snaps into place; one that only stands apart runs there.
void CorrectInRegion(KNpc& npc, const SyncNpcMinMessage& message, const RegionPosition& place) {
    // Blurred movement counts as being under way as well, so a character the server sees in motion
    // is not snapped into place.
    const bool underWay = message.doing == DO_WALK || message.doing == DO_RUN || message.doing == DO_BLURMOVE;
    // A moving character can arrive here with a place outside the loaded regions. The IsMoving
    // test keeps it away from PlaceAt, which could not handle that. While either side is moving,
    // the count is kept for a later correction.
    if (npc.m_nDeathCount != 0 && !underWay && !npc.IsMoving()) {
        PlaceAt(npc, place);
        if (message.doing == DO_STAND) npc.ProcNetCommand(DO_STAND);
        npc.m_nDeathCount = 0;
    } else if (message.doing <= DO_STAND && npc.GetDoing() <= DO_STAND) {
        // Both sides must be idle for this. If the server reports (1200, 3400) and the character
        // stands at (1190, 3400), it runs the last 10 points; with m_nDeathCount at 1 and the
        // server not moving it, it would have been placed there directly.
        const MapPoint there{message.x, message.y};
        if (npc.GetMpsPos() != there) npc.SendCommand(DO_RUN, there.x, there.y);
    }
}

// False when neither the character nor its new place is in the loaded regions.
bool CorrectPosition(KNpc& npc, const SyncNpcMinMessage& message) {
    const RegionPosition place = CurrentWorld().Mps2Map(message.x, message.y);
    if (!npc.IsOnMap()) {
        // Returning false makes SyncNpcMin stop before StampSync, so this report does not count as
        // news of the character.
        if (place.region == kNoRegion) return false;
        PlaceAt(npc, place);
        // Back on the map, the character has no current action to compare with, so it takes over
        // the server's.
        QueueDoing(npc, message);
    } else if (place.region == npc.m_Place.region || npc.IsMoving()) {
        CorrectInRegion(npc, message, place);
    } else if (message.doing != DO_WALK && message.doing != DO_RUN) {
        // Here the client's character is still but the server has it in another region. It leaves
        // its old region first; if the new one is not loaded, it stays held but off the map until
        // a later report places it. A server-side walk or run leaves it alone.
        npc.LeaveMap();
        if (place.region != kNoRegion) PlaceAt(npc, place);
    }
    return true;
}

void RequestNpc(uint32_t id) {
    // One request per id is enough: the entry stays until CreateNpc or RequestNpcFail removes it.
    // Without this check each periodic report would send another request.
    if (NpcSet.IsNpcRequestExist(id)) return;
    SendClientCmdRequestNpc(id);
    NpcSet.InsertNpcRequest(id);
}

void SyncNpcMin(const SyncNpcMinMessage& message) {
    // This comes before the lookup, so a dying character that is not held is not requested either.
    if (IsDeadDoing(message.doing)) return;
    KNpc* npc = FindHeldNpc(message.npcId);
    if (!npc) return RequestNpc(message.npcId);

    // The local player's position comes from SyncNpcMinPlayer and the current life from
    // SyncCurNormalData. The remaining fields below apply to everyone.
    if (!npc->IsPlayer()) {
        if (!CorrectPosition(*npc, message)) return;
        npc->m_nLife = message.life;
        npc->m_Cur.lifeMax = message.lifeMax;
    }
    npc->m_nLevel = message.level;
    npc->SetCamp(NPCCAMP{message.camp});
    npc->m_nGroup = message.groupValue;
    npc->m_Cur.walkSpeed = message.walkSpeed;
    npc->m_Cur.runSpeed = message.runSpeed;
    npc->m_FrameCounts.playerAttack = message.attackFrames;
    npc->m_FrameCounts.playerCast = message.castFrames;
    npc->SetNpcState(message.stateGraphics);
    npc->m_ObstacleMode = NpcObstacleMode{message.obstacleMode};
    npc->m_Condition.frozen = message.conditions & kFrozenBit;
    npc->m_Condition.stunned = message.conditions & kStunBit;
    npc->m_Condition.poisoned = message.conditions & kPoisonBit;
    npc->m_Condition.invisible = message.conditions & kInvisibleBit;
    npc->StampSync();
}

// The player steers their own body, so the server's position only counts when the two are too far apart to meet.
void SyncNpcMinPlayer(const SyncNpcMinPlayerMessage& message) {
    KNpc* body = FindHeldNpc(message.npcId);
    if (!body || !body->IsPlayer() || message.x < 0 || message.y < 0) return;

    KSubWorld& world = CurrentWorld();
    // True when the body was on the map before this message. Past the check below it means that
    // the server has moved the player beyond the loaded regions.
    const bool carriedAway = body->IsOnMap();
    if (carriedAway) {
        // As long as the server's point lies in a loaded region, the client's own position stands
        // and the message changes nothing.
        if (world.Mps2Map(message.x, message.y).region != kNoRegion) return;
        // The body has to leave its region before LoadMapC loads the surroundings of the new point
        // in the same map.
        body->LeaveMap();
        world.LoadMapC(world.m_nMapId, world.m_nWorldId, RegionIdAt(message.x, message.y), message.x, message.y, true);
    }
    // The place must be worked out again, because the loaded regions may have changed since the
    // test above.
    RegionPosition place = world.Mps2Map(message.x, message.y);
    if (place.region == kNoRegion) return;
    // The message's own offsets replace those that Mps2Map derived from the point.
    place.offX = message.offsetX;
    place.offY = message.offsetY;
    PlaceAt(*body, place);
    body->StampSync();
    // A path planned from the old position no longer fits. A body that was merely off the map and
    // is now placed does not need this.
    if (carriedAway) AutoRobotMgr::Singleton().ReCalculatePath();
}

// What the two forms of the player message have in common.
template <typename Message>
void ApplyPlayerSync(KNpc& npc, const Message& message) {
    NpcLooks& looks = npc.m_Looks;
    looks.helm = message.look.helm;
    looks.armor = message.look.armor;
    looks.weapon = message.look.weapon;
    looks.horse = message.look.horse;
    // Riding is derived, not sent: horse 0 is a valid look and counts as riding, while -1 means on
    // foot.
    looks.riding = looks.horse >= 0;
    looks.transformation = message.look.transformTemplate;
    looks.armorVariant = message.look.armorVariant;
    looks.tints = {message.tints[0], message.tints[1], message.tints[2], message.tints[3], message.tints[4]};

    // The record is read, changed and written back, so that fields this message lacks, such as the
    // rank or the stall title, keep their values.
    NpcPlayerInfo info = npc.GetPlayerInfo();
    info.teamId = message.look.teamId;
    info.pkTargetId = static_cast<uint32_t>(message.look.pkTargetId);
    info.title = message.title;
    info.guildName = CutName(FieldText(message.guildName));
    // Without a guild name the guild value in the message is ignored and -1 is stored.
    info.guildValue = info.guildName.empty() ? kNoGuildValue : message.guildValue;
    info.pkValue = message.status.pkValue;
    info.topServerRank = message.status.topServerRank;
    info.noFollowing = message.status.flags & kNoFollowingBit;
    info.autoPlayPaused = message.status.flags & kAutoPlayPausedBit;
    info.hidden = message.status.flags & kNoStateDisplayBit;
    npc.SetPlayerInfo(info);
    npc.SetFightMode(message.status.flags & kFightModeBit);
    npc.m_nLevel = message.status.level;
}

void SyncPlayer(const SyncPlayerMessage& message) {
    KNpc* npc = FindHeldNpc(message.look.npcId);
    // A player who is not held is skipped without a request; SyncNpcMin is what asks for missing
    // characters.
    if (!npc) return;
    ApplyPlayerSync(*npc, message);
    npc->SetKind(KIND_PLAYER);
    // Read again after ApplyPlayerSync, which has just written its own changes. An older copy
    // would undo them.
    NpcPlayerInfo info = npc->GetPlayerInfo();
    info.rank = message.rank;
    info.sheetValue = message.sheetValue;
    npc->SetPlayerInfo(info);
}

void SyncPlayerMin(const SyncPlayerMinMessage& message) {
    KNpc* npc = FindHeldNpc(message.look.npcId);
    if (!npc) return;
    ApplyPlayerSync(*npc, message);
    NpcPlayerInfo info = npc->GetPlayerInfo();
    // Only the short form carries the stall title, while rank and sheet value come only with the
    // full form above.
    info.stallTitle = CutName(FieldText(message.stallTitle));
    npc->SetPlayerInfo(info);
}

// The server's refusal also ends the pending request, so the next report of this id may ask again.
void RequestNpcFail(const RequestNpcFailMessage& message) { NpcSet.RemoveNpcRequest(message.npcId); }

}  // namespace

void AddNpcSyncHandlers(KProtocolProcess& table) {
    table.On(SyncNpc);
    table.On(SyncNpcMin);
    table.On(SyncNpcMinPlayer);
    table.On(SyncPlayer);
    table.On(SyncPlayerMin);
    table.On(RequestNpcFail);
}
