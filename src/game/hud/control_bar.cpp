/*
 * Builds the buttons around the edges of the game screen from a table and turns each tap into a
 * window opening, a request to the core or a change of the bar itself. The buttons lie in groups
 * that are shown and hidden as a whole: the main group holds the switches and stays visible, while
 * the function buttons share their page with the skill pad and the top group folds away. A tap
 * passes through controlTouchEvent, which first asks whether an open window blocks that button.
 * The PK modes form a separate panel that is moved into place when needed and whose choice goes
 * straight to the core. Methods that change a button later find it again by its tag, so the
 * buttons have to be built before any of them is called.
 */
#include "game/hud/control_bar.h"

#include <algorithm>
#include <string_view>

#include "core/autoplay/player_ai.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/options.h"
#include "core/player/player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "game/autoplay_windows.h"
#include "game/character_windows.h"
#include "game/dialogue_windows.h"
#include "game/game_world.h"
#include "game/hud/skill_pad.h"
#include "game/item_windows.h"
#include "game/social_windows.h"
#include "game/window_stack.h"
#include "ui/base/vocabulary.h"

// The buttons' tags.
enum class Control {
    // These values become the widget tags that ButtonOf searches for, so two buttons of the table
    // must not share one.
    RoleSheet = 0,
    Bag = 1,
    PkMode = 2,
    Tong = 3,
    Team = 4,
    TaskBook = 5,
    Options = 6,
    SuperShop = 7,
    Skills = 8,
    AutoPlay = 10,
    AutoPlayOptions = 11,
    Horse = 12,
    Talk = 14,
    PageSwitch = 15,
    PickUp = 16,
    TopSwitch = 17,
    Friends = 28,
    PlayersToggle = 31,
};

namespace {

using enum Control;

constexpr std::string_view kControlDir = "ui/game_play/control/";
constexpr float kTitleSize = 16;
constexpr Vec2 kTitleOffset{0, -30};
constexpr float kTalkTitleSize = 20;
constexpr Vec2 kTalkTitleOffset{0, -35};

// Where a button lies along one side of the screen: from its start (left or bottom), its middle or its end.
enum class From { Start, Middle, End };

// One row of the button table. The group decides which switch hides the button; the two switches
// themselves are in Main, or they would vanish with what they hide. The coordinates give the
// button's bottom left corner, measured from the chosen point of each side.
struct ControlButton {
    Control tag;
    enum Group { Main, Function, Top } group;
    std::string_view normal, pressed;  // file names in kControlDir
    DisplayView title;
    From fromX;
    float x;
    From fromY;
    float y;
};

using enum ControlButton::Group;

// In the order in which they are built. The page switch's place depends on its width, and the players toggle's
// pictures on an option: both are finished after the table.
constexpr ControlButton kButtons[] = {
    {RoleSheet, Function, "nhan-vat.png", "nhan-vat-click.png", "Nhân vật", From::End, -347, From::Start, 10},
    {Bag, Main, "tui-do.png", "tui-do-click.png", "Túi đồ", From::Middle, 230, From::Start, 10},
    {Tong, Function, "lanh-dia.png", "lanh-dia-click.png", "Lãnh địa", From::End, -347, From::Start, 100},
    {Skills, Function, "vo-cong.png", "vo-cong-click.png", "Võ công", From::End, -261, From::Start, 10},
    {Team, Function, "to-doi.png", "to-doi-click.png", "Tổ đội", From::End, -261, From::Start, 100},
    {TaskBook, Function, "nhiem-vu.png", "nhiem-vu-click.png", "Nhiệm vụ", From::End, -175, From::Start, 182},
    {Friends, Function, "hao-huu.png", "hao-huu-click.png", "Hảo hữu", From::End, -175, From::Start, 100},
    {Options, Function, "cai-dat.png", "cai-dat-click.png", "Cài đặt", From::End, -177, From::Start, 10},
    {SuperShop, Top, "ngu-cac.png", "ngu-cac-click.png", "Kỳ trân các", From::End, -341, From::End, -70},
    {TopSwitch, Main, "in-icon.png", "in-icon-out.png", {}, From::End, -272, From::End, -40},
    {Horse, Main, "len-ngua.png", "xuong-ngua.png", {}, From::Start, -4, From::Start, -30},
    {PageSwitch, Main, "chuyen-trang.png", "chuyen-trang-click.png", {}, From::End, 10, From::Start, -35},
    {PkMode, Main, "doi-pk.png", "doi-pk.png", {}, From::Middle, 230, From::Start, 70},
    {Talk, Main, "doi-thoai.png", "doi-thoai-click.png", {}, From::End, -265, From::End, -260},
    {PickUp, Main, "nhat-do.png", "nhat-do-click.png", {}, From::End, -203, From::End, -260},
    {PlayersToggle, Main, "hide_player.png", "hide_player.png", {}, From::End, -133, From::End, -260},
    {AutoPlay, Main, "auto.png", "auto-click.png", {}, From::Middle, 80, From::Start, 100},
    {AutoPlayOptions, Main, "cai-dat-auto.png", "cai-dat-auto.png", {}, From::Middle, 0, From::Start, 100},
};

constexpr Vec2 kLockPicture{-70, -260};  // from the top right; a picture that does nothing
constexpr Vec2 kAgeBox{380, -69};        // from the top left
constexpr Vec2 kAgeText{419, -65};
// Replaces the table's height of 100 for the two auto buttons, because the constructor ends with
// updateDisplayMiniChat(true).
constexpr float kAutoButtonsRaised = 130;
constexpr float kPkPanelAbove = 120;

// The look of one PK mode. A row's index in the table below is both its button's tag and the value
// sent with OP_SET_PK_STATE, so moving a row changes which mode its button asks for.
struct PkModeLook {
    std::string_view normal, pressed;
    DisplayView title;
    Color color;
};

// Tags 0 to 5, from the bottom up, 29 units apart.
constexpr PkModeLook kPkModes[] = {
    {"ui/tools/pk1.png", "ui/tools/pk1_s.png", "  Phe PK hòa bình", {76, 198, 99}},
    {"ui/tools/pk2.png", "ui/tools/pk2_s.png", "  Phe PK lãnh địa", {230, 222, 75}},
    {"ui/tools/pk3.png", "ui/tools/pk3_s.png", "  Phe PK lãnh địa", {76, 76, 238}},
    {"ui/tools/pk4.png", "ui/tools/pk4_s.png", "  Phe PK lãnh địa", {203, 76, 255}},
    {"ui/tools/pk5.png", "ui/tools/pk5_s.png", "  Phe PK lãnh địa", {209, 170, 110}},
    {"ui/tools/pk6.png", "ui/tools/pk6_s.png", "  Phe PK giết thù", {255, 0, 0}},
};
constexpr float kPkModeStep = 29;

std::string ControlPicture(std::string_view file) { return std::string(kControlDir).append(file); }

engine::ButtonPictures ControlPictures(std::string_view normal, std::string_view pressed) {
    return {ControlPicture(normal), ControlPicture(pressed)};
}

// Turns a table entry into a screen coordinate. On a side of 1000, Start with 10 gives 10, Middle
// with 230 gives 730 and End with -203 gives 797. A negative offset from End thus lies inside the
// screen, and a positive one beyond its edge.
float Along(From from, float offset, float size) {
    switch (from) {
        case From::Start: return offset;
        case From::Middle: return size / 2 + offset;
        case From::End: return size + offset;
    }
    return offset;
}

// Where a hidden panel waits, alive.
Vec2 ParkingPlace() { return {2 * VisibleSize().width, VisibleSize().height}; }

}  // namespace

ControlBar::ControlBar(iCoreShell& shell, KGameWorld& world)
    : m_Shell(shell),
      m_World(world),
      m_MainControlGroup(Add<engine::WidgetGroup>({.at = {0, 0}, .z = kControlsZ})),
      m_FunctionGroup(Add<engine::WidgetGroup>({.at = {0, 0}, .z = kControlsZ})),
      m_TopGroup(Add<engine::WidgetGroup>({.at = {0, 0}, .z = kControlsZ})),
      m_SkillGroup(Add<engine::WidgetGroup>({.at = {0, 0}, .z = kControlsZ})),
      m_PkGroup(Add<engine::WidgetGroup>({.at = ParkingPlace(), .z = kWindowZ})) {
    // The buttons come first: updateDisplayMiniChat at the end looks up two of them by tag.
    BuildButtons();
    BuildAgeNotice();
    BuildPkModes();
    // The skill pad waits behind the window buttons until the page switch shows it.
    m_SkillGroup.SetVisible(false);
    // Touch is switched off along with visibility, as in switchBottonControlCallback, so that the
    // hidden pad and the function buttons do not both take touches.
    static_cast<engine::WidgetGroup&>(m_SkillGroup).SetTouchEnabled(false);
    updateDisplayMiniChat(true);
}

void ControlBar::BuildButtons() {
    const Size screen = VisibleSize();
    for (const ControlButton& layout : kButtons) {
        engine::Node& group = layout.group == Main       ? m_MainControlGroup
                              : layout.group == Function ? m_FunctionGroup
                                                         : m_TopGroup;
        auto& button = group.Add<engine::Button>(
            {.at = {Along(layout.fromX, layout.x, screen.width), Along(layout.fromY, layout.y, screen.height)},
             .anchor = kBottomLeft,
             .tag = static_cast<int>(layout.tag)},
            ControlPictures(layout.normal, layout.pressed));
        if (!layout.title.empty()) {
            button.SetTitle(layout.title, {.size = kTitleSize, .color = engine::kWhite, .font = kUiFont}, kTitleOffset);
        }
        // The tag is all the handler keeps; whether the button is blocked is decided at the time
        // of the tap, in controlTouchEvent.
        button.onTap = [this, tag = layout.tag] { controlTouchEvent(tag); };
    }

    engine::Button& pageSwitch = ButtonOf(PageSwitch);
    // The right edge ends 10 units past the screen's: a button 100 wide on a screen of 1000 starts
    // at 910 and ends at 1010. The table's own x would put it wholly outside.
    pageSwitch.SetX(screen.width - pageSwitch.Width() + 10);
    // The empty title only fixes the size, colour and place of the text; ShowNearDialoger later
    // passes nothing but the name.
    ButtonOf(Talk).SetTitle({}, {.size = kTalkTitleSize, .color = engine::kWhite, .font = kUiFont}, kTalkTitleOffset);
    ShowPlayersToggle();

    m_MainControlGroup.Add<engine::Button>(
        {.at = {screen.width + kLockPicture.x, screen.height + kLockPicture.y}, .anchor = kBottomLeft},
        ControlPictures("mo-khoa.png", "khoa.png"));
}

void ControlBar::BuildAgeNotice() {
    const Size screen = VisibleSize();
    const engine::Picture box("ui/game_play/18.png");
    // One picture serves every state, so the box looks the same checked or not, and the text
    // beside it is what shows the state.
    auto& check = m_TopGroup.Add<engine::CheckBox>(
        {.at = {kAgeBox.x, screen.height + kAgeBox.y}, .anchor = kBottomLeft},
        engine::CheckBoxPictures{.box = box, .mark = box, .pressedBox = box, .disabledBox = box, .disabledMark = box});
    m_pCheckBoxSprite =
        &AddPicture(m_TopGroup, "ui/game_play/18-sub-text.png", {kAgeText.x, screen.height + kAgeText.y});
    m_pCheckBoxSprite->SetVisible(false);
    check.onChange = [this](bool checked) { checkboxSelectedEvent(checked); };
}

void ControlBar::checkboxSelectedEvent(bool checked) {
    if (g_pCoreShell && g_pGameWorld) m_pCheckBoxSprite->SetVisible(checked);
}

void ControlBar::BuildPkModes() {
    m_PkGroup.SetVisible(false);
    // Positions are relative to the group, so moving the group carries the whole panel. The last
    // button sits at 5 * 29 = 145 above the first.
    for (int tag = 0; tag < static_cast<int>(std::size(kPkModes)); ++tag) {
        const PkModeLook& mode = kPkModes[tag];
        auto& button = m_PkGroup.Add<engine::Button>({.at = {0, tag * kPkModeStep}, .anchor = kBottomLeft, .tag = tag},
                                                     engine::ButtonPictures{mode.normal, mode.pressed});
        button.SetTitle(mode.title, {.size = kTitleSize, .color = mode.color, .font = kUiFont});
        // The handler takes every touch phase rather than a finished tap, because the title
        // changes colour while the finger is down. It belongs to the button it refers to, so the
        // reference lasts as long as the handler does.
        button.onTouch = [this, &button, tag](engine::TouchPhase phase) { pktouchEvent(button, tag, phase); };
    }
}

void ControlBar::pktouchEvent(engine::Button& mode, int tag, engine::TouchPhase phase) {
    if (!g_pCoreShell || !g_pGameWorld) return;
    switch (phase) {
        case engine::TouchPhase::Began: mode.Title().SetColor(engine::kYellow); break;
        case engine::TouchPhase::Moved: mode.Title().SetColor(engine::kWhite); break;
        case engine::TouchPhase::Ended:
            // The title gets its own colour back before the panel closes, since the same button is
            // shown again the next time the panel opens.
            mode.Title().SetColor(kPkModes[tag].color);
            m_Shell.OperationRequest(OP_SET_PK_STATE, tag);
            HidePkModes();
            break;
        case engine::TouchPhase::Cancelled: break;
    }
}

// Searches only the three groups built from the table. The PK panel is left out on purpose of its
// tags: they run from 0 to 5 and would be confused with RoleSheet to TaskBook.
engine::Button& ControlBar::ButtonOf(Control control) {
    const int tag = static_cast<int>(control);
    for (engine::Node* group : {&m_MainControlGroup, &m_FunctionGroup, &m_TopGroup}) {
        if (auto* button = group->FindByTag<engine::Button>(tag)) return *button;
    }
    // Every tag of the table has a button.
    return *m_MainControlGroup.FindByTag<engine::Button>(static_cast<int>(Bag));
}

// Hides the panel and moves it off the screen, two screen widths to the right. It may be called
// when the panel is already hidden, as each accepted touch on the map does.
void ControlBar::HidePkModes() {
    m_PkGroup.SetVisible(false);
    m_PkGroup.SetPosition(ParkingPlace());
}

// Without a blocking window every button works. With one, only two can: the character sheet while
// an NPC shop is open, and the cash shop while an NPC shop is open and the cash shop itself is
// not.
bool ControlBar::IsBlocked(Control control) const {
    const WindowStack& windows = m_World.Windows();
    if (!windows.IsTouchBlocked()) return false;
    // A shop's window blocks the map but leaves the character sheet and the cash shop at hand.
    const bool shopOpen = windows.IsOpen(WindowTag::NpcShop);
    if (control == RoleSheet) return !shopOpen;
    if (control == SuperShop) return !shopOpen && !windows.IsOpen(WindowTag::SuperShop);
    return true;
}

void ControlBar::controlTouchEvent(Control control) {
    if (!g_pCoreShell || !g_pGameWorld || IsBlocked(control)) return;
    switch (control) {
        case RoleSheet: m_World.Character().OpenRoleSheet(); break;
        case Bag: m_World.Items().OpenBag(); break;
        case PkMode: mainPkCallback(); break;
        case Tong: m_World.Social().OpenTong(); break;
        case Team: m_World.Social().OpenTeam(); break;
        case TaskBook: m_World.Dialogue().ToggleTaskInfo(); break;
        case Options: m_World.Character().OpenOptions(); break;
        case SuperShop: m_Shell.OperationRequest(OP_SUPER_SHOP_OPEN, 0); break;
        case Skills: m_World.Character().OpenSkills(); break;
        // True switches auto play; false would only repaint the button.
        case AutoPlay: autoShortKeyCallback(true); break;
        case AutoPlayOptions: m_World.AutoPlay().autoCallback(); break;
        case Horse: m_Shell.OperationRequest(OP_PLAYER_ACTION, PlayerAction::Ride); break;
        case Talk: mainInteractiveCallback(); break;
        case PageSwitch: switchBottonControlCallback(); break;
        case TopSwitch: topControlCallback(); break;
        case Friends:
            // The chat centre is toggled only if the window stack already has it; otherwise the
            // tap does nothing.
            if (m_World.Windows().Find(WindowTag::ChatCentre)) m_World.Windows().Toggle(WindowTag::ChatCentre);
            break;
        case PlayersToggle:
            // The option is written before the picture is chosen, because ShowPlayersToggle reads
            // it back. Any value other than 0 counts as hidden and goes to 0.
            SetCoreOption(OPTION_HIDE_PLAYERS, GetCoreOption(OPTION_HIDE_PLAYERS) == 0 ? 1 : 0);
            ShowPlayersToggle();
            break;
        case PickUp: break;
    }
}

void ControlBar::mainInteractiveCallback() { m_Shell.OperationRequest(OP_PLAYER_ACTION, PlayerAction::TalkToNearest); }

// The new state is the opposite of the group's present visibility, so no separate flag can drift
// from it. Hiding the group takes the cash shop button and the age notice with it, while the
// switch, in the main group, stays to bring them back.
void ControlBar::topControlCallback() {
    auto& group = static_cast<engine::WidgetGroup&>(m_TopGroup);
    const bool shown = !group.IsVisible();
    group.SetVisible(shown);
    group.SetTouchEnabled(shown);
    // The normal and pressed pictures trade places, so that the pressed look previews the other
    // state.
    ButtonOf(TopSwitch).SetPictures(shown ? ControlPictures("in-icon.png", "in-icon-out.png")
                                          : ControlPictures("in-icon-out.png", "in-icon.png"));
}

// Swaps the function buttons and the skill pad. Both follow from the function group's visibility
// alone, so exactly one of them is visible and takes touches after each call, whatever the pad's
// state was before.
void ControlBar::switchBottonControlCallback() {
    auto& functions = static_cast<engine::WidgetGroup&>(m_FunctionGroup);
    auto& skills = static_cast<engine::WidgetGroup&>(m_SkillGroup);
    const bool functionsShown = !functions.IsVisible();
    functions.SetVisible(functionsShown);
    functions.SetTouchEnabled(functionsShown);
    skills.SetVisible(!functionsShown);
    skills.SetTouchEnabled(!functionsShown);
}

// Opens the panel or, when it is open, closes it. The place is worked out from the button at each
// opening, because HidePkModes has moved the panel away: with the button at height 70, the panel
// starts at 70 + 120 = 190.
void ControlBar::mainPkCallback() {
    if (m_PkGroup.IsVisible()) return HidePkModes();
    const Vec2 button = ButtonOf(PkMode).Position();
    // Moved before it is shown, so the panel does not appear at its parking place.
    m_PkGroup.SetPosition({button.x, button.y + kPkPanelAbove});
    m_PkGroup.SetVisible(true);
}

// Shows what the next press will do: hide the other players, or show them again.
void ControlBar::ShowPlayersToggle() {
    // The picture names the next action, not the present state: with the option at 0 the others
    // are visible and the button offers to hide them. Normal and pressed use the same picture.
    const std::string_view picture = GetCoreOption(OPTION_HIDE_PLAYERS) != 0 ? "show_player.png" : "hide_player.png";
    ButtonOf(PlayersToggle).SetPictures(ControlPictures(picture, picture));
}

// The picture is chosen from what the AI reports after the call, not from the argument. Passing
// false therefore brings the button in line with a change made elsewhere without causing another.
void ControlBar::autoShortKeyCallback(bool toggle) {
    KPlayerAI& ai = m_Shell.GetPlayerAI();
    if (toggle) ai.SetActiving();
    ButtonOf(AutoPlay).SetPictures(ai.IsActiving() ? ControlPictures("auto-click.png", "auto.png")
                                                   : ControlPictures("auto.png", "auto-click.png"));
}

// Moves the two auto buttons up while the small chat is shown and down to the bottom edge when it
// is not. On a screen 1280 wide they stand at x 720 and 640, at height 130 or 0.
void ControlBar::updateDisplayMiniChat(bool shown) {
    const float y = shown ? kAutoButtonsRaised : 0;
    const float middle = VisibleSize().width / 2;
    ButtonOf(AutoPlay).SetPosition({middle + 80, y});
    ButtonOf(AutoPlayOptions).SetPosition({middle, y});
}

// Changes every lock button in the skill group to show whether there is a target; 0 or less means
// none. Both the type and the tag are checked, since the walk also meets nodes that are not
// buttons.
void ControlBar::setLockTarget(int npc) {
    const std::string_view picture =
        npc > 0 ? "ui/game_play/skills/mo_target.png" : "ui/game_play/skills/khoa-target.png";
    m_SkillGroup.Walk([&](engine::Node& node) {
        if (auto* button = dynamic_cast<engine::Button*>(&node); button && node.Tag() == kLockTargetTag) {
            button->SetPictures({picture, picture});
        }
        return true;
    });
}

// Puts the name of the nearby character on the talk button. The work is done only when the index
// differs from the last one, so repeated calls with the same character cost nothing. An index that
// is not valid empties the title.
void ControlBar::ShowNearDialoger(int npc) {
    if (npc == m_nNearDialogNpc) return;
    m_nNearDialogNpc = npc;
    // The index is tested before GetNpc is called, and the name is converted because titles are
    // display text in UTF-8.
    ButtonOf(Talk).SetTitle(IsNpcIndex(npc) ? tcvn2utf8(m_Shell.GetNpc(npc).m_strName) : DisplayText());
}
