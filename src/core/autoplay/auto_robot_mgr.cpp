/*
 * Steers the path finder through three modes: a request plans at once and waits, the next Activate
 * starts walking or gives up, and later ones walk until the route is gone. Falling idle is the
 * common exit, which clears route, destination and the player's auto-path mode together.
 */
#include "core/autoplay/auto_robot_mgr.h"

#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"
#include "engine/clock.h"

namespace {

constexpr int64_t kRequestPause = 500;  // milliseconds
constexpr uint32_t kFramesPerWalkingStep = 6;
constexpr int kCorrectionsPerReplan = 5;

}  // namespace

AutoRunResult AutoRobotMgr::AutoRunTo(int cellX, int cellY, bool reportFailure, bool keepTarget, bool announceArrival) {
    const int64_t now = engine::clock::Milliseconds();
    // The pause runs from the last accepted request; refused ones do not prolong it.
    if (m_LastRequestTime && now - *m_LastRequestTime <= kRequestPause) return AutoRunResult::TooSoon;
    m_LastRequestTime = now;
    m_bReportFailure = reportFailure;
    Plan({cellX, cellY}, keepTarget, announceArrival);
    return AutoRunResult::Started;
}

void AutoRobotMgr::Plan(MapPoint destination, bool keepTarget, bool announceArrival) {
    // The result is not needed here, because Activate learns of a failure from the missing route.
    m_Finder.GoTo(destination, keepTarget, announceArrival);
    m_Destination = destination;
    m_nCorrectionCount = 0;
    SetMode(enRobotMode::Waiting);
}

void AutoRobotMgr::SetMode(enRobotMode mode) {
    m_Mode = mode;
    if (mode != enRobotMode::Idle) return;
    // Stop also orders a run to the present position, so it is called only when there is a route
    // to end.
    if (m_Finder.HasRoute()) m_Finder.Stop();
    StopMapSearch();
    LocalPlayer().m_nAutoPathMode = AUTO_PATH_NONE;
}

void AutoRobotMgr::Activate() {
    // A new character name ends whatever was under way; an empty name is ignored.
    if (const GameText& name = LocalPlayer().Body().m_strName; !name.empty() && name != m_strCharacterName) {
        m_strCharacterName = name;
        SetMode(enRobotMode::Idle);
    }

    if (m_Mode == enRobotMode::Waiting) {
        if (!m_Finder.HasRoute() && m_bReportFailure) PostSystemMessage("Nơi này không thể đến!"_tcvn);
        SetMode(m_Finder.HasRoute() ? enRobotMode::Walking : enRobotMode::Idle);
    } else if (m_Mode == enRobotMode::Walking && CurrentWorld().m_nFrame % kFramesPerWalkingStep == 0) {
        m_Finder.Active();
        if (!m_Finder.HasRoute()) SetMode(enRobotMode::Idle);
    }
}

void AutoRobotMgr::ReCalculatePath() {
    if (m_Mode != enRobotMode::Walking || !m_Destination) return;
    // Plan sets the count back to 0, so the next five corrections are counted afresh.
    if (++m_nCorrectionCount == kCorrectionsPerReplan) Plan(*m_Destination, false, true);
}

void AutoRobotMgr::StopMapSearch() {
    m_Destination.reset();
    m_nCorrectionCount = 0;
}
