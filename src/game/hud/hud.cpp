/*
 * Builds the panels that lie over the map as nodes of the scene, then passes on to them the core's
 * notifications, the draw passes and the touches. The constructor creates the nodes before it
 * registers the handlers that use them. Show first settles whether the joystick follows fingers,
 * then walks, then brings the panels up to date. TakeTouch tells whether a touch belongs to the
 * display or to the map.
 */
#include "game/hud/hud.h"

#include "core/autoplay/player_ai.h"
#include "core/core_shell.h"
#include "core/player/player.h"
#include "game/character_windows.h"
#include "game/game_world.h"
#include "game/hud/control_bar.h"
#include "game/hud/hrocker.h"
#include "game/hud/mini_map_panel.h"
#include "game/hud/notice_board.h"
#include "game/hud/quick_item_bar.h"
#include "game/hud/role_state_panel.h"
#include "game/hud/skill_pad.h"
#include "game/hud/state_icons.h"
#include "game/hud/status_line.h"
#include "game/hud/target_panel.h"
#include "game/paint/map_view.h"
#include "game/window_stack.h"

namespace {

// Tags among the scene's children. The minimap's panel has none: the chat list holds its tag.
constexpr int kControlsTag = 15;
constexpr int kRoleStateTag = 10;
constexpr int kStateIconsTag = 11;
constexpr int kPopupMenuTag = 8;  // the target panel, which also holds the people menu

// The middle of the joystick's touch area of 400 by 250. With the radius of 71, a knob pushed
// fully aside gives a walk target 3 * 71 = 213 units from the character.
constexpr engine::Vec2 kJoyStickCenter{200, 125};
constexpr float kJoyStickRadius = 71;

}  // namespace

// Members are built in the order of their declaration, so m_Controls must stay declared before
// m_Skills and m_QuickItems, which go into its skill group.
Hud::Hud(iCoreShell& shell, KGameWorld& world)
    : m_Shell(shell),
      m_World(world),
      m_Controls(world.Add<ControlBar>({.z = kControlsZ, .tag = kControlsTag}, shell, world)),
      m_Skills(m_Controls.SkillGroup().Add<SkillPad>(shell, world)),
      m_QuickItems(m_Controls.SkillGroup().Add<QuickItemBar>({.z = kWindowZ}, shell, world.Windows())),
      m_RoleState(world.Add<RoleStatePanel>({.z = kWindowZ, .tag = kRoleStateTag}, shell)),
      m_StateIcons(world.Add<StateIcons>({.z = kWindowZ, .tag = kStateIconsTag})),
      m_MiniMap(world.Add<MiniMapPanel>({.z = kWindowZ}, world)),
      m_Target(world.Add<TargetPanel>({.z = kWindowZ, .tag = kPopupMenuTag}, shell, world)),
      m_Status(world.Add<StatusLine>({.z = kWindowZ}, shell)),
      m_Notices(world.Add<NoticeBoard>({.z = kWindowZ}, world)),
      m_JoyStick(world.Add<HRocker>({.z = kWindowZ}, kJoyStickCenter, kJoyStickRadius,
                                    engine::Picture("joy_stick/control.png"), engine::Picture("joy_stick/back.png"))) {
    m_JoyStick.SetCoreShell(&shell);
    Subscribe();
}

void Hud::Subscribe() {
    m_Handlers.On(NTF_START_GAME, [this] {
        m_Skills.LoadTaskSetting();
        m_QuickItems.LoadTaskSetting();
        m_Controls.autoShortKeyCallback();
    });
    m_Handlers.On(NTF_ITEM_CHANGED, [this](const KUiObjAtContRegion& object, bool added) {
        // A removed item is passed on as 0, which empties the cell. The bar ignores a column for
        // which it has no cell.
        if (object.container == UOC_QUICK_USE) m_QuickItems.UpdateImmediaItem(object.column, added ? object.index : 0);
    });
    m_Handlers.On(NTF_SKILLS_CHANGED, [this](const std::optional<KUiSkillData>&) { m_Skills.DropLostSkills(); });
    m_Handlers.On(NTF_SUB_SKILL_CHANGED, [this] { m_Skills.SubSkillChanged(); });
    m_Handlers.On(NTF_LOCK_TARGET, [this](int npc) { m_Controls.setLockTarget(npc); });
}

void Hud::Show(const KNpc& player, bool refresh) {
    // A window that blocks the map holds the joystick too; the character stops.
    if (m_World.Windows().IsTouchBlocked()) {
        // This clears the touching flag at once, so onRun below is not reached in the same pass.
        // Inactive and Active return early when nothing changes, so calling one of them in each
        // pass is harmless.
        m_JoyStick.Inactive();
    } else {
        m_JoyStick.Active();
    }
    // Must come before onRun, which measures the walk target from this position.
    m_JoyStick.SetPlayerScreenPos(m_World.Map().PlayerScreenPos());
    if (m_JoyStick.IsTouching()) m_JoyStick.onRun();

    if (refresh) {
        m_RoleState.Refresh(player);
        m_MiniMap.Refresh();
        m_Target.Refresh();
        m_Notices.Refresh();
        m_Status.Refresh();
        m_QuickItems.Refresh();
        m_Controls.ShowNearDialoger(m_Shell.GetPlayer().m_cAI.GetDialogerNear());
    }
    // Outside the refresh branch, so the sub-skill and the state icons follow in each draw pass.
    m_Skills.UpdateSubSkill();
    m_StateIcons.Show(player);
}

bool Hud::TakeTouch(engine::Vec2 point) {
    // Done before the point is looked at, so a touch on the map puts the PK modes away too.
    m_Controls.HidePkModes();
    if (m_JoyStick.isIn(point)) return true;
    // The icons lie within the bars' rectangle.
    if (const auto icon = m_StateIcons.IconAt(point)) {
        m_World.Character().OpenStateDesc(icon->skillId, icon->icon);
        return true;
    }
    if (m_RoleState.BarsRect().Contains(point)) {
        m_World.Windows().Close(WindowTag::Description);
        return true;
    }
    return false;
}
