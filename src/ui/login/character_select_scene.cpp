/*
 * Shows each role of m_RoleList as a button in a scrolling list and enters the game with the
 * selected one. m_uSelected ties the parts together: Select moves it, and the highlighted entry,
 * the name tab, the figure and the enter request all follow from it. m_Entries runs parallel to
 * m_RoleList, so one position serves for both. After the request is sent, the base class carries
 * the login on.
 */
#include "ui/login/character_select_scene.h"

#include <algorithm>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/login_session.h"
#include "core/player/faction.h"
#include "engine/director.h"
#include "engine/widgets/list_view.h"
#include "ui/base/show_sprite.h"
#include "ui/base/ui_base.h"
#include "ui/login/character_create_scene.h"

namespace {

constexpr ButtonLook kEnterLook{"ui/select_character/confirm_normal_btn.png",
                                "ui/select_character/confirm_click_btn.png"};
constexpr ButtonLook kBackLook{"ui/select_character/back_normal_btn.png", "ui/select_character/back_click_btn.png"};
constexpr ButtonLook kCreateLook{"ui/select_character/create_normal_btn.png",
                                 "ui/select_character/create_click_btn.png"};
constexpr ButtonLook kDeleteLook{"ui/select_character/delete_normal_btn.png",
                                 "ui/select_character/delete_click_btn.png"};
constexpr std::string_view kEntryPicture = "ui/select_character/bg_box.png";
constexpr std::string_view kChosenEntryPicture = "ui/select_character/bg_box_click.png";

constexpr Size kEntrySize{360, 120};
constexpr float kEntryGap = 8;
constexpr float kListHeight = 420;
constexpr float kFontSize = 22;
constexpr size_t kShownNameLength = 15;
constexpr int kLevelCycle = 200;
// Each selection adds a new figure to the layer that holds the name tab; the high value keeps the
// tab in front of them.
constexpr int kNameTabZ = 1000;

// Levels are shown from 1 to 200 and then start over: 200 stays 200, 201 shows as 1 and 400 as
// 200. The special case is there because the remainder alone would show 0.
int ShownLevel(int level) { return level % kLevelCycle == 0 ? kLevelCycle : level % kLevelCycle; }

// The position of the character that was played last, or else of the first.
size_t LastPlayedRole() {
    // This also overwrites the role name in m_ClientChoices, whether or not the list holds that
    // character.
    m_ClientChoices.roleName = g_UiBase.GetCommSettingFile().GetString("LastSelPlayer", "X");
    g_UiBase.CloseCommSettingFile(false);
    const auto found = std::ranges::find(m_RoleList, m_ClientChoices.roleName, &KRoleChiefInfo::name);
    return found == m_RoleList.end() ? 0 : static_cast<size_t>(found - m_RoleList.begin());
}

}  // namespace

KuiSelPlayer::KuiSelPlayer() {
    AddPicture(*this, kStandPicture, {Width() / 2, 25}, kBottomCenter);
    // Never drawn, but packs without it are not fit to play with.
    if (!SprPicture("\\spr\\UI4\\登陆界面\\存档角色按钮\\角色信息框00.spr"_gbk)) return;

    // Without the picture tested above the scene ends here: it has no buttons, list or name label,
    // and their pointers stay null.
    BuildButtons();
    auto& tab = m_MainLayer.Add<engine::Sprite>({.at = {Width() / 2, 76}, .anchor = kBottomCenter, .z = kNameTabZ},
                                                "ui/select_character/tab.png");
    m_pNameLabel = &AddLabel(tab, {.at = tab.GetSize().Center(),
                                   .anchor = kCenter,
                                   .look = OutlinedText(kFontSize, kGoldText),
                                   .box = {126, 30},
                                   .align = Align::Center});
    // The list comes last because it selects an entry at once, and Select writes to the name
    // label.
    BuildList();
}

void KuiSelPlayer::BuildButtons() {
    const float left = 97, right = Width() - left;
    // Only this button is kept in a member, because mainEnterCallback disables it.
    m_pEnterButton = &AddButton(m_MainLayer, {.at = {right, 153}, .anchor = kMiddleRight, .look = kEnterLook},
                                [this] { mainEnterCallback(); });
    AddButton(m_MainLayer, {.at = {left, 153}, .anchor = kMiddleLeft, .look = kCreateLook}, mainNewCallback);
    AddButton(m_MainLayer, {.at = {right, 76}, .anchor = kMiddleRight, .look = kBackLook}, ReturnToStart);
    // The account server has no request for deleting a character.
    AddButton(m_MainLayer, {.at = {left, 76}, .anchor = kMiddleLeft, .look = kDeleteLook}, [] {});
}

void KuiSelPlayer::BuildList() {
    auto& list =
        m_MainLayer.Add<engine::ListView>({.at = {77, Height() / 2 - 120}}, Size{kEntrySize.width, kListHeight});
    for (const KRoleChiefInfo& role : m_RoleList) AddEntry(list, role);
    const size_t last = LastPlayedRole();
    // LastPlayedRole returns 0 for an empty list too. Stopping here keeps Select from indexing
    // m_Entries and m_RoleList when they have no element.
    if (last >= m_RoleList.size()) return;
    Select(last);
    // The character that the enter button would start shows whole, however far down the list it lies.
    const float bottom = kEntrySize.height + static_cast<float>(last) * (kEntrySize.height + kEntryGap);
    // Each entry after the first takes 128 with its gap. The fifth (last = 4) ends at 120 + 4 *
    // 128 = 632, so the list scrolls by 632 - 420 = 212; the third ends at 376 and needs no
    // scrolling.
    list.SetScrollOffset(std::max(0.0f, bottom - kListHeight));
}

void KuiSelPlayer::AddEntry(engine::ListView& list, const KRoleChiefInfo& role) {
    // Taken before the button is pushed, the size is this entry's own index, and the callback
    // keeps a copy of it. Entries must therefore be added in the order of m_RoleList.
    const size_t position = m_Entries.size();
    auto& item =
        list.AddItem<engine::Layout>(Size{kEntrySize.width, kEntrySize.height + (position > 0 ? kEntryGap : 0)});
    auto& button = AddButton(item, {.at = item.GetSize().Center(), .anchor = kCenter, .look = {kEntryPicture}},
                             [this, position] { Select(position); });
    button.SetSize(kEntrySize);
    m_Entries.push_back(&button);

    // A class beyond the known ones gets no portrait, while its name and level are still listed.
    // Class 1 with female 1 loads "ui/1-1.png".
    if (role.playerClass < KFaction::kCount) {
        AddPicture(button, Format("ui/%d-%d.png", role.playerClass, role.female), {49, 59}, kCenter).SetScale(1.2f);
    }
    const auto addText = [&button](DisplayView text, Vec2 at, Color color) {
        AddLabel(button, {.text = text, .at = at, .look = {kFontSize, color}, .box = {0, 30}});
    };
    // The name is cut in the game's encoding, one byte a letter; cutting the UTF-8 text could
    // split a character. The name tab shows it uncut.
    addText(tcvn2utf8(role.name.substr(0, kShownNameLength)), {120, 70}, kDialogTextColor);
    addText(DisplayFormat(" Cấp: %d ", ShownLevel(role.level)), {115, 35}, {169, 32, 74});
    addText(" " + tcvn2utf8(g_Faction.GetName(role.playerClass)) + " ", {270, 35}, {38, 114, 186});
}

void KuiSelPlayer::Select(size_t position) {
    // The old entry is reset before the new one is marked, so selecting the same entry again, as
    // the first call may do, still leaves it marked.
    m_Entries[m_uSelected]->SetPictures({kEntryPicture});
    m_uSelected = position;
    m_Entries[m_uSelected]->SetPictures({kChosenEntryPicture});
    m_pNameLabel->SetText(tcvn2utf8(m_RoleList[m_uSelected].name));
    creatSpranimation(Pose::Greeting);
}

void KuiSelPlayer::creatSpranimation(Pose pose) {
    if (m_Figure) m_Figure->RemoveFromParent();
    const KRoleChiefInfo& role = m_RoleList[m_uSelected];
    // When the greeting ends, the callback comes back here for the looping Chosen pose and looks
    // the role up again through m_uSelected.
    auto& figure = AddFigure(role.female, role.playerClass, pose, [this] { creatSpranimation(Pose::Chosen); });
    figure.SetPosition({Width() / 2 - 550, Height() / 2 - 480});
    figure.SetScale(2);
    m_Figure = figure;
}

void KuiSelPlayer::mainEnterCallback() {
    if (m_RoleList.empty()) return;
    m_pEnterButton->SetEnabled(false);
    if (!IsAccountServerInUse() || m_State != State::Ready) return;
    // The request names the character instead of giving its position, and the base class expects
    // the same name in the server's notice.
    const GameText& name = m_RoleList[m_uSelected].name;
    RequestEntry(MakeEnterGameRequest(name), name, State::AwaitingNotice);
}

void KuiSelPlayer::mainNewCallback() {
    // With a full list the button does nothing; CreateRole checks the same limit again before it
    // sends anything.
    if (m_RoleList.size() < kMaxRoles) engine::Director::Instance().ReplaceScene<KuiNewPlayer>();
}
