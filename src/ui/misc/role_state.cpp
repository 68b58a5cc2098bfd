/*
 * Fills the character sheet from the core shell and keeps it current. The constructor builds the
 * pictures, captions and value labels once; from then on Update rewrites the label texts frame by
 * frame. Table positions tie it together: a row of `kPage` is the index in `m_ValueLabels`, and a
 * row of `kDetailCaptions` is also the index asked of the core. Both side panels are built hidden
 * and toggled by their buttons, and the title list is filled anew whenever it opens. If the
 * background picture can't be loaded, nothing is built and the update methods return at a null
 * label.
 */
#include "ui/misc/role_state.h"

#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "engine/widgets/list_view.h"

namespace {

constexpr TextLook kPageTitleText{24, {77, 75, 91}};
constexpr TextLook kPageCaptionText{20, {237, 236, 237}};
constexpr TextLook kPageValueText{20, {164, 105, 7}};

constexpr Vec2 kBackgroundX{100, 0};
constexpr int kPortraitTag = 1000;
constexpr Vec2 kPortraitAt{193, 484};
constexpr float kPortraitWidth = 120;

struct PageRow {
    std::string_view caption;
    Vec2 captionAt;
    Vec2 valueAt;
};

// The values follow in this order in PageValues.
constexpr PageRow kPage[] = {
    {"Tên:", {330, 510}, {455, 510}},
    {"Lãnh địa:", {330, 477}, {455, 477}},
    {"Hệ:", {330, 444}, {455, 444}},
    {"PK:", {330, 411}, {455, 411}},
    {"Bảng công lực:", {330, 378}, {455, 378}},
    {"Cấp:", {107, 335}, {215, 335}},
    {"Hạng:", {267, 335}, {318, 335}},
    {"Danh vọng:", {435, 335}, {530, 335}},
    {"Kinh nghiệm:", {107, 303}, {215, 303}},
    {"Tả công:", {105, 255}, {228, 255}},
    {"Hữu công:", {375, 255}, {470, 255}},
    {"Vũ khí công:", {105, 230}, {228, 230}},
    {"Ma pháp công:", {105, 209}, {228, 209}},
    {"Tập trung:", {375, 230}, {470, 230}},
    {"Chính xác:", {375, 209}, {470, 209}},
    {"Né tránh:", {105, 175}, {228, 175}},
    {"Phòng thủ:", {105, 151}, {228, 151}},
    {"Kháng lôi:", {271, 175}, {360, 175}},
    {"Kháng hoả:", {271, 151}, {360, 151}},
    {"Kháng băng:", {432, 175}, {536, 175}},
    {"Kháng thổ:", {432, 151}, {536, 151}},
    {"Lôi công:", {105, 122}, {228, 122}},
    {"Thổ công:", {105, 97}, {228, 97}},
    {"Băng công:", {105, 72}, {228, 72}},
    {"Hoả công:", {105, 47}, {228, 47}},
    {"Sức mạnh:", {375, 122}, {506, 122}},
    {"Thể chất:", {375, 97}, {506, 97}},
    {"Thân pháp:", {375, 72}, {506, 72}},
    {"Ngộ Tính:", {375, 47}, {506, 47}},
};
// Ties the table to the 29 elements of `m_ValueLabels`: addDialogData writes one label per row, so
// a longer table would write past that array.
static_assert(std::size(kPage) == 29);

// Named rows of `kPage`, counted from 0. Counting gives kRank = 6; row 7, the reputation, has no
// name and is reached as kRank + 1, so kExperience needs its explicit 8. Inserting a row in the
// table shifts the later indexes here.
enum PageRowIndex { kName, kGuild, kFaction, kPk, kFortune, kLevel, kRank, kExperience = 8, kFirstCombatRow = 9 };

std::string Range(const KUiDamageRange& range) { return Format("%d-%d", range.min, range.max); }
std::string Percent(int value) { return Format("%d%%", value); }
std::string Plain(int value) { return Format("%d", value); }

// The rows from "Tả công:" on.
std::array<std::string, std::size(kPage) - kFirstCombatRow> CombatValues(const KUiRoleAttributeInfo& info) {
    // These 20 strings (29 rows less 9) must keep the order of the captions: entry i lands in row
    // 9 + i, so `info.evade`, entry 6, goes to row 15, "Né tránh:". Leaving one out would still
    // compile, since the array would just end in an empty string, but the values after the gap
    // would stand beside the wrong captions.
    return {"-",
            Range(info.rightDamage),
            Percent(info.attackSpeed),
            Percent(info.castSpeed),
            Percent(info.criticalRate),
            Plain(info.attackRating),
            Plain(info.evade),
            Plain(info.defence),
            Percent(info.lightningResist),
            Percent(info.fireResist),
            Percent(info.iceResist),
            Percent(info.earthResist),
            Range(info.lightningDamage),
            Range(info.earthDamage),
            Range(info.iceDamage),
            Range(info.fireDamage),
            Plain(info.strength),
            Plain(info.vitality),
            Plain(info.dexterity),
            Plain(info.energy)};
}

// A caption's position is the index sent with GD_ATTRIBUTE_TEXT, so the order here must match the
// core's: swapping two captions alone would put each beside the other's value. The size is fixed
// by kDetailRowCount, and a missing entry would show as an empty caption.
constexpr std::string_view kDetailCaptions[kDetailRowCount] = {
    "Sát thương cơ bản",
    "Chính xác",
    "Tăng thời gian trúng thương",
    "Tăng thời gian đóng băng",
    "Bỏ qua phòng ngự",
    "Tỷ lệ b. kích cơ bản",
    "Sát thương b. kích cơ bản",
    "Tỷ lệ b. kích Lôi",
    "Tỷ lệ b. kích Thổ",
    "Tỷ lệ b. kích Hoả",
    "Tỷ lệ b. kích Băng",
    "Sát thương b. kích Pháp thuật",
    "Bỏ qua Kháng Lôi",
    "Bỏ qua Kháng Thổ",
    "Bỏ qua Kháng Hoả",
    "Bỏ qua Kháng Băng",
    "Giảm thương",
    "Né tránh",
    "Giảm thời gian trúng thương",
    "Giảm thời gian đóng băng",
    "Hấp thu sát thương vật lý",
    "Nội lực hộ thân",
    "Giảm bị bạo kích",
    "Giảm sát thương bạo kích",
    "Giảm bị b.kích Pháp thuật",
    "Giảm s.thương b.kích Pháp thuật",
    "Hấp thu Lôi",
    "Hấp thu Thổ",
    "Hấp thu Hỏa",
    "Hấp thu Băng",
    "Tốc độ di chuyển",
    "Hồi sinh lực",
    "Hồi nội lực",
    "Giảm s.thương với người",
    "Giảm s.thương với quái",
    "Chuyển hóa s.thương thành nội lực",
    "Sức mạnh",
    "Thân pháp",
    "Thể chất",
    "Ngộ tính",
};

constexpr ButtonLook kDetailsLook{"ui/nhan_vat/button-normal.png", "ui/nhan_vat/button-click.png"};
constexpr ButtonLook kTitlesLook{"ui/nhan_vat/tab-normal.png", "ui/nhan_vat/tab-up.png"};
constexpr ButtonLook kActiveTitleRow{"ui/nhan_vat/item_list_click.png", "ui/nhan_vat/item_list_normal.png",
                                     "ui/nhan_vat/item_list_disable.png"};
constexpr ButtonLook kTitleRow{"ui/nhan_vat/item_list_normal.png", "ui/nhan_vat/item_list_click.png",
                               "ui/nhan_vat/item_list_disable.png"};
constexpr Size kTitleRowSize{394, 58};
constexpr int kTitleSlots = 20;

// A button is left out when either of its pictures is missing.
bool HasPictures(const ButtonLook& look) { return engine::Picture(look.normal) && engine::Picture(look.pressed); }

}  // namespace

KuiRoleState1::KuiRoleState1(iCoreShell& shell) : KuiWindow(TouchPolicy::Panel), m_Shell(shell) {
    const engine::Picture picture("ui/nhan_vat/bg-chung.png");
    // Without the background there is nothing to hang the page on: the window stays empty,
    // `m_bReady` stays false and the label pointers stay null, which the guards in the update
    // methods rely on.
    if (!picture) return;
    const float y = (VisibleSize().height - picture.GetSize().height) / 2;
    m_pBackground = &AddBackground(picture, {kBackgroundX.x, y}, kBottomLeft);
    ScheduleUpdate();
    addDialogData();
    updateDisplay();
    m_bReady = true;
}

// Fills the page in a needed order: `m_ValueLabels` must be complete before UpdateBaseData writes
// to it, and both panels must exist before the constructor calls updateDisplay to hide them. Each
// of the three buttons is optional, but the caption and value rows are always made.
void KuiRoleState1::addDialogData() {
    auto& page = *m_pBackground;
    AddPicture(page, "ui/nhan_vat/bg-frame.png", {89, 50});

    if (HasPictures(kCloseButton)) {
        AddButton(page, {.at = {3, 554}, .look = kCloseButton, .z = 3, .tag = kCloseTag},
                  [this](int tag) { buttonCallBackFunc(tag); });
    }
    if (HasPictures(kDetailsLook)) {
        auto& details = AddButton(page, {.at = {94, 369}, .look = kDetailsLook, .z = 3, .tag = kDetailsTag},
                                  [this](int tag) { buttonCallBackFunc(tag); });
        AddLabel(details, {.text = "Xem chi tiết thuộc tính", .at = {14, 9}, .look = kDarkDialogText});
    }
    if (HasPictures(kTitlesLook)) {
        auto& titles = AddButton(page,
                                 {.title = "Chọn danh hiệu",
                                  .at = {138, 556},
                                  .look = kTitlesLook,
                                  .titleLook = kDarkDialogText,
                                  .z = 3,
                                  .tag = kTitlesTag},
                                 [this](int tag) { buttonCallBackFunc(tag); });
        m_pTitleLabel = &titles.Title();
        loadActiveTitleName();
    }

    AddLabel(page, {.text = "Nhân vật", .at = {408, 620}, .look = kPageTitleText});
    for (size_t row = 0; row < std::size(kPage); ++row) {
        AddLabel(page, {.text = kPage[row].caption, .at = kPage[row].captionAt, .look = kPageCaptionText});
        m_ValueLabels[row] = &AddLabel(page, {.at = kPage[row].valueAt, .look = kPageValueText});
    }

    AddDetailPanel();
    AddTitlePanel();
    UpdateBaseData();
}

void KuiRoleState1::AddDetailPanel() {
    const engine::Picture picture("ui/nhan_vat/bg-chi-tiet.png");
    const Size sheet = m_pBackground->GetSize();
    auto& panel = m_pBackground->Add<engine::Layout>(
        {.at = {sheet.width + 10, (sheet.height - picture.GetSize().height) / 2}, .z = 100}, picture.GetSize());
    m_pDetailPanel = &panel;
    AddPicture(panel, picture, {});
    AddLabel(panel, {.text = "Thuộc tính",
                     .at = {0, 545},
                     .look = {24, {177, 172, 104}},
                     .box = {picture.GetSize().width, 35},
                     .align = Align::Center,
                     .verticalAlign = VerticalAlign::Center});
    // Forty rows of 35 need 1400 units against a view of 500, so about 14 rows show at once and
    // the rest are reached by scrolling.
    auto& list = panel.Add<engine::ListView>({.at = {20, 0}}, Size{370, 500});
    list.SetItemAlignment(Align::Center);
    for (int index = 0; index < kDetailRowCount; ++index) {
        auto& row = list.AddItem<engine::Layout>(Size{370, 35});
        AddLabel(row, {.text = kDetailCaptions[index], .look = {22, {233, 232, 226}}});
        m_DetailLabels[index] = &AddLabel(row, {.at = {295, 0}, .look = kValueText});
    }
}

void KuiRoleState1::AddTitlePanel() {
    // 298 + 258 = 556, the y of the title button, and x is the same 138, so the list drops down
    // directly from the button.
    auto& panel = m_pBackground->Add<engine::Layout>({.at = {138, 298}, .z = 100}, Size{410, 258});
    m_pTitlePanel = &panel;
    AddPicture(panel, "ui/nhan_vat/bg_title_list.png", {});
    m_pTitleList = &panel.Add<engine::ListView>({.at = {0, 0}}, Size{410, 258});
    m_pTitleList->SetItemAlignment(Align::Center);
    m_pTitleList->onSelect = [this](int index) { selectedMainListItemEvent(index); };
}

// Both panels start hidden.
void KuiRoleState1::updateDisplay() {
    if (m_pDetailPanel) m_pDetailPanel->SetVisible(m_bDetailsShown);
    if (m_pTitlePanel && m_pTitlePanel->IsVisible() != m_bTitlesShown) ShowTitles(m_bTitlesShown);
}

// Fills the list before showing it, so the rows and the mark on the active title are current at
// each opening. The caller must have checked `m_pTitlePanel`.
void KuiRoleState1::ShowTitles(bool shown) {
    if (shown) ConstructTitleView();
    m_pTitlePanel->SetVisible(shown);
}

void KuiRoleState1::buttonCallBackFunc(int tag) {
    switch (tag) {
        case kCloseTag: closePopLayer(); break;
        case kDetailsTag:
            m_bDetailsShown = !m_bDetailsShown;
            if (m_pDetailPanel) m_pDetailPanel->SetVisible(m_bDetailsShown);
            break;
        case kTitlesTag:
            // The flag holds the wanted state and must follow the panel: selectedMainListItemEvent
            // clears it too, otherwise the next tap here would only ask the hidden panel to hide
            // again.
            m_bTitlesShown = !m_bTitlesShown;
            if (m_pTitlePanel && m_pTitlePanel->IsVisible() != m_bTitlesShown) ShowTitles(m_bTitlesShown);
            break;
    }
}

void KuiRoleState1::Update(float) {
    if (!m_bReady) return;
    UpdateRuntimeInfo();
    UpdateAttributeInfo();
}

void KuiRoleState1::UpdateBaseData() {
    if (!m_ValueLabels[kName]) return;
    const KUiRoleBaseInfo info = m_Shell.GetGameData(GD_ROLE_BASE_INFO, kOwnCharacter);
    m_ValueLabels[kName]->SetText(tcvn2utf8(info.name));
    m_ValueLabels[kFaction]->SetText(tcvn2utf8(info.factionName));
    m_ValueLabels[kGuild]->SetText(info.secondName.empty() ? DisplayText("Chưa") : tcvn2utf8(info.secondName));
}

void KuiRoleState1::UpdateRuntimeInfo() {
    if (!m_ValueLabels[kExperience]) return;
    const KUiRoleRuntimeInfo info = m_Shell.GetGameData(GD_RUNTIME_INFO);
    m_ValueLabels[kExperience]->SetText(
        Format("%lld/%lld", static_cast<long long>(info.experience), static_cast<long long>(info.nextLevelExperience)));

    // The portrait is made once. Until its picture loads, each frame tries again; once it stands,
    // a change of series or sex no longer alters it.
    if (m_pPortrait) return;
    const KNpc& body = m_Shell.GetPlayerNpc();
    const bool male = m_Shell.GetGameData(GD_NPC_IS_MALE, kOwnCharacter);
    // Series 2 gives "ui/2-0.png" for a male character and "ui/2-1.png" for a female one.
    const engine::Picture portrait(Format("ui/%d-%d.png", body.m_nSeries, male ? 0 : 1));
    if (!portrait || portrait.GetSize().width <= 0) return;
    m_pPortrait = &m_pBackground->Add<engine::Sprite>(
        {.at = kPortraitAt, .anchor = kCenter, .z = 1, .tag = kPortraitTag}, portrait);
    // The picture comes out 120 wide with its proportions kept: one 240 wide is halved. The check
    // above keeps a zero width out of this division.
    m_pPortrait->SetScale(kPortraitWidth / portrait.GetSize().width);
}

// Writes rows 3 to 7 one by one and 9 to 28 in a run; row 8 belongs to UpdateRuntimeInfo and rows
// 0 to 2 to UpdateBaseData. One null check covers them all, because addDialogData makes either all
// the value labels or none.
void KuiRoleState1::UpdateAttributeInfo() {
    if (!m_ValueLabels[kPk]) return;
    const KUiRoleAttributeInfo info = m_Shell.GetGameData(GD_ATTRIBUTE_INFO);
    m_ValueLabels[kPk]->SetText(Plain(info.pkValue));
    m_ValueLabels[kFortune]->SetText(Plain(info.fortune));
    m_ValueLabels[kLevel]->SetText(Plain(info.level));
    m_ValueLabels[kRank]->SetText(info.rank == 0 ? std::string("?") : Plain(info.rank));
    m_ValueLabels[kRank + 1]->SetText(Plain(info.reputation));
    const auto combat = CombatValues(info);
    for (size_t row = 0; row < combat.size(); ++row) m_ValueLabels[kFirstCombatRow + row]->SetText(combat[row]);

    for (int index = 0; index < kDetailRowCount; ++index) {
        if (m_DetailLabels[index]) m_DetailLabels[index]->SetText(m_Shell.GetGameData(GD_ATTRIBUTE_TEXT, index));
    }
}

void KuiRoleState1::loadActiveTitleName() {
    if (!m_pTitleLabel) return;
    const int active = m_Shell.GetGameData(GD_ACTIVE_TITLE);
    m_pTitleLabel->SetText(active == 0 ? DisplayText() : tcvn2utf8(m_Shell.GetGameData(GD_TITLE_NAME, active)));
}

void KuiRoleState1::ConstructTitleView() {
    if (!m_pTitleList) return;
    const int active = m_Shell.GetGameData(GD_ACTIVE_TITLE);
    m_pTitleList->RemoveAllItems();
    for (int slot = 0; slot < kTitleSlots; ++slot) {
        const int id = m_Shell.GetGameData(GD_TITLE_INDEX, slot);
        // Empty slots are skipped, so an item's position can differ from its slot: with titles in
        // slots 0 and 3 only, the second item is slot 3. That is why the row carries the title id
        // as its tag.
        if (id <= 0) continue;
        const bool isActive = id == active;
        auto& row = m_pTitleList->AddItem<engine::Layout>(kTitleRowSize);
        row.SetTag(id);
        // The button serves as the row's picture and text; its handler is empty because the list's
        // onSelect handles the choice.
        auto& button = AddButton(row,
                                 {.title = tcvn2utf8(m_Shell.GetGameData(GD_TITLE_NAME, id)),
                                  .look = isActive ? kActiveTitleRow : kTitleRow,
                                  .titleLook = {22, isActive ? Color{233, 233, 226} : kDialogTextColor},
                                  .z = 2,
                                  .tag = 0},
                                 std::function<void()>());
        button.SetSize(kTitleRowSize);
    }
}

// Closes the list whatever was tapped, then sends a request only for a title other than the active
// one. Hiding the panel keeps its rows, so the item can still be looked up afterwards; they are
// removed at the next opening.
void KuiRoleState1::selectedMainListItemEvent(int index) {
    m_bTitlesShown = false;
    if (m_pTitlePanel && m_pTitlePanel->IsVisible()) m_pTitlePanel->SetVisible(false);

    const engine::Node* row = m_pTitleList ? m_pTitleList->Item(index) : nullptr;
    if (!row) return;
    const int id = row->Tag();
    if (id == m_Shell.GetGameData(GD_ACTIVE_TITLE)) return;
    m_Shell.OperationRequest(OP_SET_TITLE, id);
    if (m_pTitleLabel) m_pTitleLabel->SetText(tcvn2utf8(m_Shell.GetGameData(GD_TITLE_NAME, id)));
}
