/*
 * Draws the player's badge: one background sprite holds the portrait, the texts and the bars, so
 * measuring that sprite covers them all. The constructor builds the fixed parts once and keeps
 * references to them; Refresh then rewrites them from the character and from the shell's player
 * data. The portrait is made later, by ShowPortrait, when Refresh sees that the series differs
 * from the last one shown.
 */
#include "game/hud/role_state_panel.h"

#include <cstdio>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "engine/sprite.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr int kPortraitTag = 2;
constexpr int kLifeBarTag = 3;
constexpr int kManaBarTag = 4;
constexpr int kExpBarTag = 5;
constexpr float kPortraitWidth = 70;
constexpr Vec2 kPortraitAt{35, 35};
constexpr float kBarTextHeight = 25;
constexpr float kExpTextWidth = 100;
constexpr float kFirstPercent = 1;

// A text on the badge, outlined over its picture.
struct BadgeText {
    Vec2 at;  // of the bottom left corner
    float size;
    int z;
    int tag;
    Color color = engine::kWhite;
    Size box{};
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

constexpr BadgeText kNameText{{113, 11}, 18, 1, 6};
constexpr BadgeText kLevelText{{118, 45}, 16, 2, 7, engine::kYellow, {30, 30}, Align::Center, VerticalAlign::Center};
constexpr BadgeText kRankText{{160, 45}, 20, 1, 8};

engine::Label& AddBadgeText(engine::Node& back, const BadgeText& row) {
    return AddLabel(back, {.at = row.at,
                           .look = OutlinedText(row.size, row.color),
                           .box = row.box,
                           .align = row.align,
                           .verticalAlign = row.verticalAlign,
                           .z = row.z,
                           .tag = row.tag});
}

engine::ProgressBar& AddBar(engine::Node& parent, std::string_view picture, Vec2 at, int tag) {
    auto& bar = parent.Add<engine::ProgressBar>({.at = at, .anchor = kBottomLeft, .z = 1, .tag = tag},
                                                engine::Picture(picture), engine::FillFrom::Left);
    // A life or mana bar stays at this sliver until Refresh finds a maximum other than 0.
    bar.SetPercent(kFirstPercent);
    return bar;
}

// Centred under the middle of a bar.
engine::Label& AddBarText(engine::Node& parent, const engine::ProgressBar& bar) {
    // The bar is anchored at its bottom left, so half its width leads to the middle: for a bar at
    // x 108 that is 200 wide, the text is centred on x 208.
    const Vec2 at = bar.Position();
    return AddLabel(parent, {.at = {at.x + bar.Width() / 2, at.y + 10},
                             .anchor = kCenter,
                             .look = OutlinedText(16),
                             .box = {bar.Width(), kBarTextHeight},
                             .align = Align::Center,
                             .z = 2});
}

// Works in floats, so 150 of 200 gives 75 and no integer division cuts it to 0. The caller must
// keep out a maximum of 0; a value above the maximum gives more than 100.
float Percent(int value, int maximum) { return static_cast<float>(value) * 100 / static_cast<float>(maximum); }

}  // namespace

// Members are built in the order in which the class declares them, so the background must stay
// declared before its children, and each bar before the text that reads its position and width.
RoleStatePanel::RoleStatePanel(iCoreShell& shell)
    : m_Shell(shell),
      m_Back(Add<engine::Sprite>({.anchor = kBottomLeft, .z = 0, .tag = kBarsTag},
                                 engine::Picture("ui/game_play/role_state/bg_avatar.png"))),
      m_pNameLabel(AddBadgeText(m_Back, kNameText)),
      m_pLevelLabel(AddBadgeText(m_Back, kLevelText)),
      m_pRankLabel(AddBadgeText(m_Back, kRankText)),
      m_LifeBar(AddBar(m_Back, "ui/game_play/role_state/life.png", {108, 84}, kLifeBarTag)),
      m_ManaBar(AddBar(m_Back, "ui/game_play/role_state/mana.png", {222, 84}, kManaBarTag)),
      m_ExpBar(AddBar(m_Back, "ui/game_play/role_state/exp.png", {108, 105}, kExpBarTag)),
      m_pLifeText(AddBarText(m_Back, m_LifeBar)),
      m_pManaText(AddBarText(m_Back, m_ManaBar)),
      m_pExpText(AddLabel(m_Back, {.at = {m_ExpBar.Position().x + m_ExpBar.Width() + 60, m_ExpBar.Position().y},
                                   .anchor = kCenter,
                                   .look = OutlinedText(16),
                                   .box = {kExpTextWidth, kBarTextHeight},
                                   .z = 2})) {
    // The y axis runs upwards: on a screen 720 high, a background 130 high puts the panel at y
    // 590, with its top edge on the screen's.
    SetPosition({5, VisibleSize().height - m_Back.Height()});
}

void RoleStatePanel::Refresh(const KNpc& player) {
    m_pNameLabel.SetText(tcvn2utf8(player.m_strName));
    m_pLevelLabel.SetText(std::to_string(player.m_nLevel));
    const int rank = player.GetPlayerInfo().rank;
    m_pRankLabel.SetText(rank >= 1 ? Format("Hạng: %d", rank) : DisplayText("Hạng: ?"));
    m_pLifeText.SetText(Format("%d/%d", player.m_nLife, player.m_Cur.lifeMax));
    m_pManaText.SetText(Format("%d/%d", player.m_nMana, player.m_Cur.manaMax));

    const KPlayer& self = m_Shell.GetPlayer();
    // Experience comes from the shell's player, not from the argument. 250 of 1000 is 250 / 10 =
    // 25 percent; when the next level needs 0, it shows 0 instead of dividing.
    const float exp = self.m_nNextLevelExp != 0
                          ? static_cast<float>(self.m_nExp) / (static_cast<float>(self.m_nNextLevelExp) / 100)
                          : 0;
    m_pExpText.SetText(Format("%0.3f%%", exp));
    // With a maximum of 0 the bar keeps its last fill, though the text above is still rewritten.
    if (player.m_Cur.lifeMax != 0) m_LifeBar.SetPercent(Percent(player.m_nLife, player.m_Cur.lifeMax));
    if (player.m_Cur.manaMax != 0) m_ManaBar.SetPercent(Percent(player.m_nMana, player.m_Cur.manaMax));
    m_ExpBar.SetPercent(exp);

    const int series = m_Shell.GetGameData(GD_NPC_SERIES, kOwnCharacter);
    // The portrait is looked up only when the series changes. The series is noted before the
    // lookup, so a missing picture is not tried again at each refresh.
    if (series != m_nShownSeries) {
        m_nShownSeries = series;
        ShowPortrait(series, player.m_nSex);
    }
}

void RoleStatePanel::ShowPortrait(int series, int sex) {
    const engine::Picture picture(Format("ui/%d-%d.png", series, sex));
    // Without a picture, a portrait that is already shown stays.
    if (!picture) return;
    // Finding the sprite by its tag lets later calls swap its picture instead of stacking a second
    // sprite.
    auto* portrait = m_Back.FindByTag<engine::Sprite>(kPortraitTag);
    if (!portrait) {
        portrait = &m_Back.Add<engine::Sprite>({.at = kPortraitAt, .anchor = kBottomLeft, .z = 1, .tag = kPortraitTag});
    }
    portrait->SetPicture(picture);
    // A picture 140 wide is scaled to 0.5, and one of width 0 keeps its scale.
    if (picture.GetSize().width > 0) portrait->SetScale(kPortraitWidth / picture.GetSize().width);
}

// This is the rectangle of the whole background, not of the three bars alone.
engine::Rect RoleStatePanel::BarsRect() const { return m_Back.WorldBounds(); }
