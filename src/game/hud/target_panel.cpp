/*
 * Keeps one frame in step with the character that the player has locked or selected. The
 * constructor builds the frame once, hidden and parked off the screen. Refresh then chooses a
 * character and calls Show for a new one, RefreshShown for the same one, or Hide for none. Show
 * fills in the face, name and level, while RefreshShown updates the life and checks that the index
 * still means the same character. Both rely on m_nShownTarget and m_ShownName, which record who is
 * on display.
 */
#include "game/hud/target_panel.h"

#include <cstdlib>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "engine/sprite.h"
#include "engine/widgets/menu.h"
#include "game/game_world.h"
#include "game/hud/control_bar.h"
#include "game/hud/hud.h"
#include "game/social_windows.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr int kPortraitTag = 0;
constexpr int kLifeBarTag = 3;
constexpr int kLifeTextTag = 4;
constexpr int kNameTag = 5;
constexpr int kLevelTag = 6;
constexpr int kItemZ = 102;
constexpr float kPortraitScale = 0.7f;
constexpr float kFromTop = 150;
constexpr Outline kNameOutline{.color = {28, 56, 77}, .width = 2};
constexpr TextLook kNameText{16, {255, 255, 251}, kNameOutline};
constexpr Color kLevelColor{119, 196, 248};

// The name on a frame, the target's or its neighbour's.
LabelLayout NameLayout(Vec2 at, DisplayView text = {}) {
    return {.text = text, .at = at, .look = kNameText, .box = {150, 25}, .z = 2, .tag = kNameTag};
}

// A full screen width beyond the right edge.
Vec2 ParkingPlace() { return {2 * VisibleSize().width, VisibleSize().height}; }

// The face of a player by class and sex; of anyone else by how the player stands to it.
std::string PortraitOf(iCoreShell& shell, const KNpc& npc) {
    // A female player of series 2 gets "ui/2-1.png". For the rest, a relation that is neither
    // special nor enemy falls to the default face.
    if (npc.IsKindPlayer()) {
        const int series = shell.GetGameData(GD_NPC_SERIES, npc.GetID());
        const bool male = shell.GetGameData(GD_NPC_IS_MALE, npc.GetID());
        return Format("ui/%d-%d.png", series, male ? 0 : 1);
    }
    switch (shell.GetNPCRelation(npc.m_nIndex)) {
        case RELATION_SPECIAL: return "ui/3-0.png";
        case RELATION_ENEMY: return "ui/3-1.png";
        default: return "ui/3-2.png";
    }
}

}  // namespace

TargetPanel::TargetPanel(iCoreShell& shell, KGameWorld& world)
    : m_Shell(shell), m_World(world), m_Menu(Add<engine::Menu>({.at = {0, 0}})) {
    const engine::ButtonPictures frame{"ui/selnpc2.png", "ui/selnpc2.png"};
    auto& item =
        m_Menu.Add<engine::PictureItem>({.at = ParkingPlace(), .anchor = kCenter, .z = kItemZ, .tag = 0}, frame);
    item.SetVisible(false);
    // The world is captured by reference, so it must outlive this item. Taps do nothing while the
    // windows block touches.
    item.onTap = [&world] {
        if (!world.Windows().IsTouchBlocked()) world.Social().actionlistCallback();
    };
    // The other methods use these pointers without a null check, so all of them must be set before
    // the constructor ends.
    m_pTargetItem = &item;
    m_pPortrait = &item.Add<engine::Sprite>({.at = {8, 9}, .anchor = kBottomLeft, .z = 2, .tag = kPortraitTag},
                                            engine::Picture("ui/0-0.png"));
    m_pPortrait->SetScale(kPortraitScale);
    m_pLifeBar = &item.Add<engine::ProgressBar>({.at = {78, 17}, .anchor = kBottomLeft, .z = 2, .tag = kLifeBarTag},
                                                engine::Picture("ui/mana.png"), engine::FillFrom::Left);
    m_pLifeBar->SetPercent(1);
    // The bar's corner plus half its size, with a centre anchor, keeps the text in the middle of
    // the bar. The bar must therefore exist first.
    m_pLifeText = &AddLabel(item, {.at = {78 + m_pLifeBar->Width() / 2, 17 + m_pLifeBar->Height() / 2},
                                   .anchor = kCenter,
                                   .look = {14, engine::kWhite, kNameOutline},
                                   .z = 3,
                                   .tag = kLifeTextTag});
    m_pName = &AddLabel(item, NameLayout({98, 38}));
    m_pLevel = &AddLabel(item, {.at = {52, 38},
                                .look = OutlinedText(16, kLevelColor),
                                .box = {50, 25},
                                .align = Align::Center,
                                .z = 2,
                                .tag = kLevelTag});

    // A second frame and a small one for a character beside the target; both wait off the screen.
    auto& second =
        m_Menu.Add<engine::PictureItem>({.at = ParkingPlace(), .anchor = kCenter, .z = kItemZ, .tag = 1}, frame);
    second.SetVisible(false);
    auto& small = m_Menu.Add<engine::PictureItem>(
        {.at = ParkingPlace(), .anchor = kBottomLeft, .z = kItemZ, .tag = 2},
        engine::ButtonPictures{"ui/game_play/sub_npc_bg.png", "ui/game_play/sub_npc_bg.png"});
    small.SetVisible(false);
    small
        .Add<engine::Sprite>({.at = {8, 9}, .anchor = kBottomLeft, .z = 2, .tag = kPortraitTag},
                             engine::Picture("ui/0-0.png"))
        .SetScale(kPortraitScale);
    AddLabel(small, NameLayout({68, 22}, "TenPlayer"));
}

bool TargetPanel::IsShown() const { return m_pTargetItem->IsVisible(); }

void TargetPanel::Show(int npc) {
    const KNpc& target = m_Shell.GetNpc(npc);
    const Size screen = VisibleSize();
    m_pTargetItem->SetVisible(true);
    // The frame was parked by its centre. With the corner as anchor, a frame 200 wide on a screen
    // of 1000 starts at 400 and stands in the middle.
    m_pTargetItem->SetAnchor(kBottomLeft);
    m_pTargetItem->SetPosition({screen.width / 2 - m_pTargetItem->Width() / 2, screen.height - kFromTop});
    // Stored before RefreshShown runs, which hides the panel when the name differs from this one.
    m_ShownName = target.m_strName;
    RemoveByTag(kMenuTag);

    const engine::Picture portrait(PortraitOf(m_Shell, target));
    // When the face has no picture the sprite is hidden, so the previous character's face does not
    // stay.
    m_pPortrait->SetVisible(static_cast<bool>(portrait));
    if (portrait) m_pPortrait->SetPicture(portrait);
    m_pName->SetText(tcvn2utf8(target.m_strName));
    m_pLevel->SetText(DisplayNumber(target.m_nLevel));
    // Must come before RefreshShown: that call may hide the panel and reset this to 0, which a
    // later assignment would undo.
    m_nShownTarget = npc;
    RefreshShown(npc);
}

void TargetPanel::RefreshShown(int npc) {
    const KNpc& target = m_Shell.GetNpc(npc);
    // A dead player stays on the panel; any other dead character closes it. A changed name means
    // that the index now belongs to someone else.
    if ((!target.IsKindPlayer() && target.IsDead()) || target.m_strName != m_ShownName) return Hide();
    m_pLifeBar->SetPercent(static_cast<float>(std::abs(target.GetLifePercent())));
    m_pLifeText->SetText(DisplayFormat("%d/%d", target.m_nLife, target.m_Cur.lifeMax));
}

void TargetPanel::Refresh() {
    const NpcTargets& targets = m_Shell.GetPlayerNpc().m_Target;
    // An index that is not valid counts as 0, no character.
    const int locked = IsNpcIndex(targets.locked) ? targets.locked : 0;
    const int selected = IsNpcIndex(targets.selected) ? targets.selected : 0;
    // The lock wins: locked 7 and selected 9 show 7, and with no lock 9 is shown.
    const int wanted = locked >= 1 ? locked : selected;
    // A panel whose character nobody holds any more would stand still; it goes.
    if (wanted == 0) {
        // Hide also drops the player's target, so it is called only while the panel is up.
        if (IsShown()) Hide();
    } else if (!IsShown() || wanted != m_nShownTarget) {
        Show(wanted);
    } else {
        RefreshShown(wanted);
    }
}

void TargetPanel::Hide() {
    // The control bar's lock is cleared only when DropShownTarget returns true, and the world
    // pointer may be null here.
    if (m_Shell.DropShownTarget() && g_pGameWorld) g_pGameWorld->GetHud().Controls().setLockTarget(0);
    m_pTargetItem->SetVisible(false);
    m_pTargetItem->SetPosition(ParkingPlace());
    m_nShownTarget = 0;
    RemoveByTag(kMenuTag);
}
