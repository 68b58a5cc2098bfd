// KPlayer: life cycle, the logic step, selection, the automatic path and titles.
#include "core/player/player.h"

#include "core/autoplay/auto_robot_mgr.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player_set.h"
#include "core/world/object_set.h"
#include "core/world/sub_world.h"

std::array<KPlayer, MAX_PLAYER> Player;

namespace {

constexpr int kTouchRange = 40;
// Task values change in bursts; one reload serves all the changes of this many steps.
constexpr int kTaskReloadPeriod = 54;

}  // namespace

// Puts the slot back to its state without a character. The base points must be zeroed before
// ResetCurrentPoints, which copies them. The item list, team, faction, PK state and automatic play
// are not touched here.
void KPlayer::Release() {
    m_nLeftSkillID = m_nRightSkillID = 0;
    m_nSelectedNpc = m_nSelectedObject = m_nDialogNpc = 0;
    m_nIndex = 0;
    m_uMoveThrottle = 0;
    m_bRunMode = true;

    m_cMenuState.Release();
    m_cTrade.Release();
    m_cTask.Release();
    m_cPartner.Clear();

    m_nStrength = m_nDexterity = m_nVitality = m_nEngergy = m_nLucky = 0;
    ResetCurrentPoints();
    m_nExp = 0;
    m_nNextLevelExp = kFirstLevelExp;

    m_nExtPoint = {};
    m_nLockState = m_nEnchaseMode = m_nEquipExpand = m_nExpandBox = m_nTitle = 0;
    m_bReloadTasks = false;
    m_szSpouseName.clear();
}

// A bad index gives slot 0 rather than a failure, so callers always get a character, but what they
// write then lands in that slot. Code that must not do so checks IsNpcIndex first, as
// UpdateCurData does.
KNpc& KPlayer::Body() { return Npc[IsNpcIndex(m_nIndex) ? m_nIndex : 0]; }

const KNpc& KPlayer::Body() const { return Npc[IsNpcIndex(m_nIndex) ? m_nIndex : 0]; }

void KPlayer::Active() {
    ExpireTeamApplications();
    // The flag waits for the next multiple of the period: set at loop count 100, it is served at
    // 108.
    if (m_bReloadTasks && g_SubWorldSet.m_nLoopCount % kTaskReloadPeriod == 0) {
        CoreDataChanged(NTF_RELOAD_TASKS);
        m_bReloadTasks = false;
    }
    m_cPK.Active();
    m_cAI.Active();
    m_ItemList.SortOutItem();
}

int KPlayer::FindSelectNpc(int x, int y, int relationMask) {
    const int found = NpcSet.SearchNpcAt(x, y, relationMask, kTouchRange);
    const KNpc& npc = Npc[found];
    // An invisible or hidden character clears the selection instead of leaving the previous one in
    // place.
    m_nSelectedNpc = npc.m_Condition.invisible || npc.GetCamp() == CAMP_HIDDEN ? 0 : found;
    return npc.GetCamp();
}

int KPlayer::FindSelectObject(int x, int y) {
    m_nSelectedObject = ObjSet.SearchObjAt(x, y, kTouchRange);
    return m_nSelectedObject;
}

bool KPlayer::CheckTrading() const { return m_cMenuState.m_bTrading || !Body().GetPlayerInfo().stallTitle.empty(); }

void KPlayer::StartAutoPath(int mapX, int mapY, AutoPathMode mode) {
    // The route takes half the horizontal map coordinate, and the division drops an odd unit: 201
    // becomes 100. The mode is stored only when the run has started, so a refused start leaves the
    // former mode standing.
    const AutoRunResult result = AutoRobotMgr::Singleton().AutoRunTo(mapX / 2, mapY, true, false, true);
    if (result == AutoRunResult::Started) m_nAutoPathMode = mode;
}

void KPlayer::StopAutoPath() {
    AutoRobotMgr& route = AutoRobotMgr::Singleton();
    if (m_nAutoPathMode == AUTO_PATH_NONE && route.GetMode() == enRobotMode::Idle) return;

    route.SetMode(enRobotMode::Idle);
    const MapPoint here = Body().GetMpsPos();
    // Making the present position the new destination replaces the one the body was heading for.
    Body().ClientGotoPos(here.x, here.y);
}

void KPlayer::SetExtPoint(int counter, int value) {
    if (counter >= 0 && counter < kExtPointCount) m_nExtPoint[counter] = value;
}

int KPlayer::GetExtPoint(int counter) const {
    return counter >= 0 && counter < kExtPointCount ? m_nExtPoint[counter] : 0;
}

GameText KPlayer::GetTitleName(int id) const {
    const KPlayerTitle* title = PlayerSet.GetTitle(id);
    return title ? title->name : "Không xác định"_tcvn;
}

int KPlayer::GetTitleIndex(int slot) const {
    return slot >= 0 && slot < task_value::kTitleSlotCount ? m_cTask.GetSaveVal(task_value::kFirstTitleId + slot) : 0;
}

int KPlayer::GetTitleTime(int id) const {
    if (!PlayerSet.GetTitle(id)) return 0;
    // Ids and times are two parallel runs of task values, so the slot that holds the id also
    // locates its time. With the same id in two slots, the lower slot wins.
    for (int slot = 0; slot < task_value::kTitleSlotCount; ++slot) {
        if (GetTitleIndex(slot) == id) return m_cTask.GetSaveVal(task_value::kFirstTitleTime + slot);
    }
    return 0;
}

void KPlayer::SetTitle(int id) {
    // The id 0 is let through without a table entry, so the title can be taken off. An unknown id
    // leaves the current title alone.
    if (id == 0 || PlayerSet.GetTitle(id)) m_nTitle = id;
}

void KPlayer::SetTempTitle(int id) {
    // Writes the same field as SetTitle, but without the exception for 0.
    if (PlayerSet.GetTitle(id)) m_nTitle = id;
}
