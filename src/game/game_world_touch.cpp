// A finger on the map: what the player means to act on. Nothing is sent from here; the player's character acts on the
// chosen target in the following logic steps.
#include "base/format.h"
#include "core/core_shell.h"
#include "core/npc/npc_types.h"
#include "core/player/player.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "game/game_world.h"
#include "game/hud/control_bar.h"
#include "game/hud/hrocker.h"
#include "game/hud/hud.h"
#include "game/window_stack.h"
#include "scene/render_bridge.h"

namespace {

constexpr int kAnyRelation = RELATION_ALL;
constexpr int kTouchMarkerZ = kWindowZ;
constexpr int kTouchFrames = 15;
// The 15 frames at 0.05 seconds each last 0.75 seconds.
constexpr float kTouchFrameSeconds = 0.05f;

// From the screen, origin at the bottom left, to the map's view, origin at the top left, with the zoom around the
// middle of the screen undone.
engine::Vec2 MapViewPoint(engine::Vec2 point) {
    // On a 1000 by 600 screen with zoom 2 the offset is (-500, -300). The middle (500, 300) maps
    // to itself, and the top left corner (0, 600) maps to (250, 150), since only the middle half
    // of the view is on the screen.
    const engine::Size screen = engine::VisibleSize();
    const float zoom = g_nMapScale;
    const engine::Vec2 offset((1 - zoom) * screen.width * 0.5f, (1 - zoom) * screen.height * 0.5f);
    return {(point.x - offset.x) / zoom, (screen.height - point.y - offset.y) / zoom};
}

}  // namespace

void KGameWorld::BuildTouchMarker() {
    for (int frame = 0; frame < kTouchFrames; ++frame) {
        const engine::Picture picture(Format("touch/c%d.png", frame));
        // A picture that does not load is skipped, which shortens the animation; with none at all,
        // ShowTouchMarker returns without showing anything.
        if (picture) m_TouchAnimation.push_back(picture.GetTexture());
    }
    m_pTouchMarker = &Add<engine::Sprite>({.z = kTouchMarkerZ});
    m_pTouchMarker->SetVisible(false);
}

void KGameWorld::OnTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) {
    if (phase != engine::TouchPhase::Began || touches.empty()) return;
    OnMapTouch(touches.front().position);
}

void KGameWorld::OnMapTouch(engine::Vec2 point) {
    if (m_bQuitting || m_pWindows->IsTouchBlocked()) return;
    // Comes before the trade and joystick tests, so a touch that goes no further still closes the
    // PK panel.
    m_pHud->Controls().HidePkModes();
    if (m_Shell.GetTradeState() || m_pHud->JoyStick().isIn(point)) return;

    // The marker appears even when the HUD then takes the touch for itself.
    ShowTouchMarker(point);
    if (m_pHud->TakeTouch(point)) return;

    const engine::Vec2 at = MapViewPoint(point);
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    if (const auto found = m_Shell.FindSelectNPC(x, y, kAnyRelation, false)) {
        const KUiPlayerItem& npc = found->player;
        if (m_Shell.GetGameData(GD_NPC_HAS_STALL, npc.id)) m_Shell.OperationRequest(OP_VIEW_STALL, npc.index);
        if (m_Shell.GetNPCRelation(npc.index) == RELATION_ENEMY) {
            const int skill = m_Shell.GetGameData(GD_IMMEDIATE_ITEMS).leftSkill;
            // An enemy is locked together with the left skill; if that is refused, the lock is
            // cleared with 0. Either way the object search below still runs.
            if (!m_Shell.LockSomeoneUseSkill(npc.index, skill)) m_Shell.LockSomeoneAction(0);
        } else if (m_Shell.LockSomeoneAction(npc.index)) {
            // A character who is no enemy and accepts the lock ends the touch here, so the object
            // lock stays as it was.
            return;
        }
    } else {
        m_Shell.LockSomeoneAction(0);
    }

    const auto object = m_Shell.FindSelectObject(x, y, false);
    // Reached after a touch on empty ground, an enemy or a refused lock. Without an object under
    // the finger, index 0 clears the earlier object lock.
    m_Shell.LockObjectAction(object ? object->index : 0);
}

void KGameWorld::ShowTouchMarker(engine::Vec2 point) {
    if (!m_pTouchMarker || m_TouchAnimation.empty()) return;
    using namespace engine::action;
    m_pTouchMarker->SetPosition(point);
    // An earlier marker's sequence must be stopped, or its closing call would hide the new marker
    // before its own animation is over.
    m_pTouchMarker->StopActions();
    m_pTouchMarker->SetPicture(m_TouchAnimation.front());
    m_pTouchMarker->SetVisible(true);
    m_pTouchMarker->RunAction(
        Sequence({Animate(m_TouchAnimation, kTouchFrameSeconds), Call([this] { m_pTouchMarker->SetVisible(false); })}));
}
