#include "game/hud/hrocker.h"

#include <cmath>

#include "core/core_shell.h"
#include "engine/sprite.h"

namespace {

using engine::Vec2;

constexpr int kTouchPriority = 1000;
constexpr uint8_t kBackOpacity = 100;
constexpr float kEasing = 0.5f;  // of the way to the finger, each frame
constexpr float kReach = 3;      // the walk target lies this many knob offsets from the character
constexpr float kBackTurn = 45;  // the base's picture points up and to the right

}  // namespace

HRocker::HRocker(Vec2 center, float radius, const engine::Picture& knob, const engine::Picture& back)
    : m_HomeCenter(center),
      m_Center(center),
      m_StickPos(center),
      m_fRadius(radius),
      m_pKnob(Add<engine::Sprite>({.at = center, .z = 1}, knob)),
      m_pBack(Add<engine::Sprite>({.at = center, .z = 0, .tag = kBackTag}, back)),
      m_VisibleSize(engine::VisibleSize()) {
    m_pBack.SetOpacity(kBackOpacity);
    SetTouchMode(engine::TouchMode::Sharing);
    SetTouchPriority(kTouchPriority);
    Active();
}

void HRocker::Active() {
    if (m_bActive) return;
    m_bActive = true;
    ScheduleUpdate();
    SetTouchEnabled(true);
}

void HRocker::Inactive() {
    if (!m_bActive) return;
    m_bActive = false;
    m_pBack.SetPosition(m_StickPos);
    if (m_pCoreShell) m_pCoreShell->SetNpcCurPos();
    m_bTouching = false;
    UnscheduleUpdate();
    // A finger still down is cancelled, which brings the joystick home.
    SetTouchEnabled(false);
}

void HRocker::Update(float) { updatePos(); }

void HRocker::updatePos() { m_pKnob.SetPosition(m_pKnob.Position() + (m_StickPos - m_pKnob.Position()) * kEasing); }

bool HRocker::IsTrading() const { return m_pCoreShell && m_pCoreShell->GetTradeState(); }

bool HRocker::isIn(Vec2 point) const {
    return m_bActive && m_TouchRect.Contains({std::trunc(point.x), std::trunc(point.y)});
}

bool HRocker::OnTouchBegan(const engine::Touch& touch) {
    // One finger at a time: a second one in the corner is left to the map.
    if (IsTrading() || m_bTouching || !isIn(touch.position)) return false;
    SetVisible(true);
    m_StickPos = m_Center = touch.position;
    m_pKnob.SetPosition(touch.position);
    m_pBack.SetPosition(touch.position);
    m_bTouching = true;
    return true;
}

void HRocker::OnTouchMoved(const engine::Touch& touch) {
    if (IsTrading()) return;
    m_StickPos = engine::ClampToCircle(touch.position, m_Center, m_fRadius);
    m_bTouching = true;
}

void HRocker::OnTouchEnded(const engine::Touch&) {
    if (!IsTrading()) Release();
}

// A touch that the system takes away, or that ends because the joystick stops, lets go as a lifted finger does.
void HRocker::OnTouchCancelled(const engine::Touch&) { Release(); }

void HRocker::Release() {
    m_Center = m_StickPos = m_HomeCenter;
    m_pBack.SetPosition(m_HomeCenter);
    if (m_pCoreShell) m_pCoreShell->SetNpcCurPos();
    m_bTouching = false;
}

float HRocker::getAngleSigned() const { return engine::Bearing(m_Center, m_StickPos) * engine::kDegreesPerRadian; }

void HRocker::onRun() {
    // A knob resting on the centre points nowhere.
    if (m_StickPos == m_Center) return;
    const float angle = getAngleSigned();
    m_pBack.SetRotation(kBackTurn - angle);

    float dx = m_StickPos.x - m_Center.x;
    float dy = m_StickPos.y - m_Center.y;
    if (angle == 0 || angle == 180 || angle == 360) dy = 0;
    if (angle == 90 || angle == 270) dx = 0;
    const Vec2 target{m_PlayerScreenPos.x + kReach * dx, m_VisibleSize.height - (m_PlayerScreenPos.y + kReach * dy)};
    if (!m_pCoreShell) return;
    m_pCoreShell->LockSomeoneAction(0);
    m_pCoreShell->LockObjectAction(0);
    m_Target = target;
    m_pCoreShell->GotoWhere(static_cast<int>(target.x), static_cast<int>(target.y), 0);
}
