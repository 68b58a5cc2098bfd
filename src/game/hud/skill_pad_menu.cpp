/*
 * Turns a touch on a skill slot into a cast. A press notes the slot's skill and use mode, a drag
 * moves the aim for the modes that take a point, and the release casts; in RepeatAtPoint the cast
 * also repeats from Update while the finger is down. Drag distances are turned into map units,
 * then into a point of the zoomed view kept in m_AimPos, and CastAtAim undoes the zoom before it
 * hands the point to the pad.
 */
#include "game/hud/skill_pad_menu.h"

#include <cmath>

#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/options.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "game/game_world.h"
#include "game/hud/hrocker.h"
#include "game/hud/hud.h"
#include "game/hud/skill_pad.h"
#include "scene/geometry.h"
#include "scene/render_bridge.h"

namespace {

using engine::Vec2;

constexpr float kMinUseRadius = 50;
constexpr float kDotScale = 0.4f;
constexpr uint8_t kAimOpacity = 105;
constexpr float kEnlargement = 0.2f;
constexpr int kSpritesOnTop = 1'000'000;

constexpr Vec2 ParkingPoint() { return {0, -100}; }  // x is the screen's width

// The skill object of the press's skill at the level that the character has now, unless it is an aura.
const ISkill* AimedSkill(const iCoreShell& shell, int skillId) {
    if (skillId < 1 || skillId >= kMaxSkillId) return nullptr;
    const int level = shell.GetPlayerNpc().m_SkillList.GetCurrentLevel(skillId);
    // A skill that the character has not learned has no usable level and so gets no range.
    if (level < 1 || level > kMaxSkillLevel) return nullptr;
    const ISkill* skill = g_SkillManager.GetSkill(skillId, level);
    return skill && !skill->IsAura() ? skill : nullptr;
}

// The shift of the view's centre that zooming brings.
Vec2 ZoomOffset() {
    const engine::Size screen = engine::VisibleSize();
    // At scale 0.5 a view 1000 wide shifts by 250, and at scale 1 there is no shift.
    return {(1 - g_nMapScale) * screen.width / 2, (1 - g_nMapScale) * screen.height / 2};
}

}  // namespace

int convertDir360ToDir64(float degrees) {
    // A step is 5.625 degrees, a 64th of a circle, and 16 steps add a quarter turn: 90 degrees
    // gives 16 + 16 = 32. fmod and % keep the sign, so -180 degrees gives -16, and the caller has
    // to add a full circle to use it as an index.
    return (static_cast<int>(std::fmod(degrees, 360.0f) / 5.625f) + 16) % kDirectionCount;
}

float getDistance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

// The last aim and the stick copy other members, so m_AimPos and m_CenterPos must be declared
// ahead of them.
KuiMyMenu::KuiMyMenu(iCoreShell& shell, SkillPad& pad)
    : m_Shell(shell),
      m_Pad(pad),
      m_AimPos(engine::VisibleSize().Center()),
      m_LastAimPos(m_AimPos),
      m_CenterPos(engine::VisibleSize().width, ParkingPoint().y),
      m_StickPos(m_CenterPos),
      m_pAimDot(Add<engine::Sprite>({.at = m_CenterPos}, engine::Picture("useskill_z.png"))),
      m_pRing(Add<engine::Sprite>({.at = m_CenterPos}, engine::Picture("useskill_b.png"))) {
    m_pAimDot.SetScale(kDotScale);
    setSpriteVisible(false);
    ScheduleUpdate();
}

float KuiMyMenu::getUseRadius() const {
    // A ring 120 wide and an option of 20 give 60 + 20 = 80. The minimum also keeps OnTouchMoved
    // from dividing by 0.
    const float radius = m_pRing.Width() / 2 + static_cast<float>(GetCoreOption(OPTION_SKILL_DRAG_RADIUS));
    return radius < kMinUseRadius ? kMinUseRadius : radius;
}

float KuiMyMenu::getAngleSigned() const { return engine::Bearing(m_CenterPos, m_StickPos) * engine::kDegreesPerRadian; }

void KuiMyMenu::setSpriteVisible(bool visible) {
    m_pRing.SetVisible(visible);
    m_pAimDot.SetVisible(visible);
}

void KuiMyMenu::setSpriteOrder(int z) {
    // An order below 1 stands for the very top.
    m_pRing.SetZ(z < 1 ? kSpritesOnTop : z);
    m_pAimDot.SetZ(z < 1 ? kSpritesOnTop : z);
}

void KuiMyMenu::setSpritePoint(Vec2 point) {
    // Moving both points together makes the drag length 0 at the new place.
    m_CenterPos = m_StickPos = point;
    m_pAimDot.SetPosition(point);
    m_pRing.SetPosition(point);
}

// One press is followed at a time, so a second finger is refused until EndPress clears
// m_bTracking. A touch on an item is also refused when it lies further from the item's position
// than the use radius.
bool KuiMyMenu::Refuses(const engine::Touch& touch) const {
    if (m_Shell.GetTradeState() || m_bTracking || !IsShown()) return true;
    const engine::MenuItem* item = ItemAt(touch.position);
    if (!item) return true;
    const Vec2 center = item->Position();
    return getDistance(center.x, center.y, touch.position.x, touch.position.y) > getUseRadius();
}

bool KuiMyMenu::OnTouchBegan(const engine::Touch& touch) {
    if (Refuses(touch)) return false;
    // Refuses has already found an item at this point, so it can't be null here.
    engine::MenuItem* item = ItemAt(touch.position);
    const int slot = item->Tag();
    // Skill and mode are copied now, so a change to the slot during the press doesn't alter this
    // cast.
    m_nSkillId = m_Pad.GetSkillIDBySubIndex(slot);
    m_nUseMode = static_cast<int>(m_Pad.GetUseModeBySubIndex(slot));
    m_bTracking = true;
    m_pPressed = item;

    Select(item);
    // The flag makes sure that the enlargement is added once and that EndPress takes off the same
    // amount: 0.5 becomes 0.7 and then 0.5 again.
    if (!m_bEnlarged) {
        item->SetScale(item->ScaleX() + kEnlargement);
        m_bEnlarged = true;
    }
    setSpriteOrder(0);
    setSpritePoint(item->Position());

    if (const ISkill* skill = m_nSkillId > 0 ? AimedSkill(m_Shell, m_nSkillId) : nullptr) {
        if (GetCoreOption(OPTION_SHOW_ATTACK_RANGE) != 0) m_Pad.setAttackSprRadVisible(true);
        m_Pad.setAttackSprRadSize(skill->GetAttackRadius());
    }
    m_pRing.SetVisible(true);
    m_pRing.SetOpacity(kAimOpacity);
    // This has to follow setSpritePoint, which sets the stick to the item's centre.
    m_StickPos = touch.position;
    return true;
}

void KuiMyMenu::OnTouchMoved(const engine::Touch& touch) {
    const auto mode = static_cast<SkillUseMode>(m_nUseMode);
    if (m_Shell.GetTradeState() || mode == SkillUseMode::NearestTarget || mode == SkillUseMode::Facing) return;

    const float radius = getUseRadius();
    m_StickPos = engine::ClampToCircle(touch.position, m_CenterPos, radius);
    m_bDragging = true;
    m_pAimDot.SetVisible(true);
    m_pAimDot.SetOpacity(kAimOpacity);

    // How many map units a unit of the drag stands for: the whole screen's height, or the skill's reach.
    const engine::Size screen = engine::VisibleSize();
    // With a reach of 400 and a use radius of 80, each unit of drag stands for 5 map units, so a
    // stick 40 from the centre aims 200 away.
    float scale = screen.height / radius;
    if (m_nSkillId < 1 || m_nSkillId >= kMaxSkillId) return;
    if (const ISkill* skill = AimedSkill(m_Shell, m_nSkillId)) {
        scale = static_cast<float>(skill->GetAttackRadius()) / radius;
    }

    int direction = convertDir360ToDir64(getAngleSigned());
    // Brings a negative direction into the range of the tables, for example -16 to 48.
    if (direction < 0) direction += kDirectionCount;
    const MapPoint from = m_Shell.GetPlayerNpc().GetMpsPos();
    const int length = static_cast<int>(scale * getDistance(m_StickPos.x, m_StickPos.y, m_CenterPos.x, m_CenterPos.y));
    // The shift by 10 bits divides out the factor of 1024 that the sine and cosine tables carry.
    const MapPoint local = m_Shell.GetWorld().GetLocalPositionByMps(from.x - ((length * g_nCos[direction]) >> 10),
                                                                    from.y - ((length * g_nSin[direction]) >> 10));
    const Vec2 offset = ZoomOffset();
    m_AimPos = {static_cast<float>(local.x) * g_nMapScale + offset.x,
                static_cast<float>(local.y) * g_nMapScale + offset.y};
    // The mark lies in the map layer and takes the point before zooming, unlike m_AimPos.
    m_Pad.setAttackSprDirPosition({static_cast<float>(local.x), static_cast<float>(local.y)});
}

// Takes off the zoom that OnTouchMoved put on and flips y, since the pad counts from the top: in a
// view 600 high, y 200 becomes 400. The aim outlives a press, so a tap without a drag casts at the
// last point, which at first is the middle of the screen.
void KuiMyMenu::CastAtAim() const {
    const Vec2 offset = ZoomOffset();
    m_Pad.customSkillAttack(m_nSkillId, static_cast<int>((m_AimPos.x - offset.x) / g_nMapScale),
                            static_cast<int>(engine::VisibleSize().height - (m_AimPos.y - offset.y) / g_nMapScale));
}

// Clears what the press shows, for release and cancel alike. It keeps the skill and the mode,
// which CastOnRelease still needs.
void KuiMyMenu::EndPress() {
    setSpriteVisible(false);
    setSpritePoint({engine::VisibleSize().width, ParkingPoint().y});
    if (GetCoreOption(OPTION_SHOW_ATTACK_RANGE) != 0) m_Pad.setAttackSprRadVisible(false);
    m_Pad.setAttackSprDirVisible(false);

    // The item may have left the pad during the press, so it is asked for through its handle.
    if (engine::MenuItem* item = m_pPressed.Get()) {
        item->SetSelected(false);
        if (m_bEnlarged) item->SetScale(item->ScaleX() - kEnlargement);
    }
    Select(nullptr);
    m_pPressed.Reset();
    m_bEnlarged = false;
    m_bTracking = false;
}

void KuiMyMenu::CastOnRelease() {
    if (m_Shell.GetTradeState()) return;
    const auto mode = static_cast<SkillUseMode>(m_nUseMode);
    if (mode == SkillUseMode::RepeatAtPoint || mode == SkillUseMode::AtPoint) return CastAtAim();

    if (m_nSkillId < 1 || m_nSkillId >= kMaxSkillId) return;
    const int level = m_Shell.GetPlayerNpc().m_SkillList.GetCurrentLevel(m_nSkillId);
    // AimedSkill can't be used here because it returns null for auras, which a release has to
    // switch on.
    const ISkill* skill = level >= 1 && level <= kMaxSkillLevel ? g_SkillManager.GetSkill(m_nSkillId, level) : nullptr;
    if (!skill) return;
    if (skill->IsAura()) return m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Aura, m_nSkillId);
    // Without a point of its own the skill goes where the joystick last led.
    const Vec2 target = g_pGameWorld ? g_pGameWorld->GetHud().JoyStick().WalkTarget() : Vec2();
    m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Right, m_nSkillId);
    m_Shell.UseSkill(static_cast<int>(target.x), static_cast<int>(target.y), m_nSkillId,
                     mode == SkillUseMode::Facing ? KSkillList::kAimByHand : 1);
}

void KuiMyMenu::OnTouchEnded(const engine::Touch&) {
    m_StickPos = m_CenterPos;
    EndPress();
    // This must run before the skill and the mode are reset below.
    CastOnRelease();
    m_nUseMode = 0;
    m_nSkillId = 0;
    m_bDragging = false;
}

// Ends the press as a release does, but casts nothing.
void KuiMyMenu::OnTouchCancelled(const engine::Touch&) {
    m_StickPos = m_CenterPos;
    EndPress();
    m_nUseMode = 0;
    m_nSkillId = 0;
    m_bDragging = false;
}

void KuiMyMenu::Update(float) { updatePos(); }

void KuiMyMenu::updatePos() {
    m_pAimDot.SetPosition(m_StickPos);
    if (static_cast<SkillUseMode>(m_nUseMode) != SkillUseMode::RepeatAtPoint) return;
    // Casts at each update in which the aim has not moved since the one before, so a drag in
    // progress holds the casts back until the finger rests.
    if (m_AimPos == m_LastAimPos) CastAtAim();
    m_LastAimPos = m_AimPos;
    m_Shell.SetManualMove();
}
