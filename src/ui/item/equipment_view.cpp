/*
 * Builds the sheet of another player from a copied record and fills it once the nodes exist. The
 * constructor adds the background, then the portrait, boxes, information panel and buttons on it,
 * and last calls UpdateData. The texts come from the record, while the worn items are read from
 * the core, whose records must therefore hold the same player at that time. The sex in the copied
 * record chooses the portrait, the face, the item pictures and the popup's figure. A touch goes
 * through the boxes first and then to the base window.
 */
#include "ui/item/equipment_view.h"

#include <string>

#include "base/byte_reader.h"
#include "base/format.h"
#include "core/core_shell.h"
#include "scene/sprite_frames.h"
#include "ui/base/ui_base.h"
#include "ui/item/item_object.h"

namespace {

// By box number, the row of the core's records of worn items.
constexpr EquipBoxTable kBoxes = {{
    {"Cap", "ui/character_info/head.png", "ui/character_info/head_click.png", {168, 98}, "Đầu khôi"},
    {"Weapon", "ui/character_info/phi_phong.png", "ui/character_info/phi_phong_click.png", {273, 179}, "Vũ khí"},
    {"Necklace"},
    {"Bangle"},
    {"Cloth", "ui/character_info/phi_phong.png", "ui/character_info/phi_phong_click.png", {160, 179}, "Khải giáp"},
    {"Sash", "ui/character_info/yeu_dai.png", "ui/character_info/yeu_dai_click.png", {175, 304}, "Yêu đái"},
    {"Ring1", "ui/character_info/divine_seal.png", "ui/character_info/divine_seal_click.png", {45, 314}, "Pháp Bảo"},
    {"Ring2", "ui/character_info/divine_seal.png", "ui/character_info/divine_seal_click.png", {45, 431}, "Pháp Bảo"},
    {"Pendant", "ui/character_info/phi_phong.png", "ui/character_info/phi_phong_click.png", {45, 179}, "Phi phong"},
    {"Shoes", "ui/character_info/shoe.png", "ui/character_info/shoe_click.png", {175, 373}, "Giày"},
    {"Horse",
     "ui/character_info/riding_animal.png",
     "ui/character_info/riding_animal_click.png",
     {273, 314},
     "Thú cưỡi"},
    {"Instrument",
     "ui/character_info/divine_seal.png",
     "ui/character_info/divine_seal_click.png",
     {295, 115},
     "Thần ấn"},
    {"JadePendant",
     "ui/character_info/divine_seal.png",
     "ui/character_info/divine_seal_click.png",
     {45, 373},
     "Ngọc Bội"},
    {"Signet"},
    {"Hoods"},
    {"Coat"},
}};
// Box pictures at z 0 stay beneath the touch squares and icons that EquipmentBoxes adds at 1 and
// 2.
constexpr EquipBoxLook kBoxLook{.boxZ = 0, .captionSize = 16};

constexpr ButtonLook kSheetCloseButton{"ui/equip/btt-close-normal.png", "ui/equip/btt-close-selected.png"};
constexpr ButtonLook kActionLook{"ui/character_info/button_normal.png", "ui/character_info/button_click.png"};
constexpr std::string_view kActions[] = {" Nhắn tin ", " Gửi thông tin ", " Thêm hảo hữu ", " Thêm vào sổ đen ",
                                         " Lãnh địa "};
constexpr int kFirstActionTag = 1001;
constexpr float kActionStep = 65;

constexpr std::string_view kRowCaptions[] = {" Tên ", " Hiệu ", " Lãnh địa ", " PK ", " Hôn phối ", " Xếp hạng "};
// Distance of each row from the panel's top, 49 apart. This array and the captions are indexed by
// Row, so all three must keep the same order and length.
constexpr float kRowDrops[] = {133, 182, 231, 280, 329, 378};
constexpr Color kNameValueColor = kAmberColor;
constexpr Color kOtherValueColor{7, 114, 164};
constexpr Size kFaceHolder{112, 112};
// Stands in a row until UpdateBaseData writes a value there; an empty territory or spouse leaves
// it.
constexpr std::string_view kNoValue = "---";

constexpr float kPortraitScale = 1.2f;
constexpr float kCloseScale = 1.1f;

// What the detail popup is told about this window, and the figure that goes with the viewed player's sex.
constexpr int kViewContext = 4;
constexpr int kMaleFigure = 4;
constexpr int kFemaleFigure = 3;

const std::string& PortraitFile() { return "\\Spr\\Ui4\\道具栏\\人物图画.spr"_gbk; }

int PortraitFrame(bool male, int figure) {
    // Men take the odd frames and women the even ones: figures 0, 1, 2 give 1, 3, 5 for a man,
    // while 1 and 2 give 2 and 4 for a woman. Other figures fall back to frame 0.
    if (male) return figure >= 0 && figure <= 2 ? figure * 2 + 1 : 0;
    return figure == 1 ? 2 : figure == 2 ? 4 : 0;
}

// A text of the server's, at most its field long.
template <size_t N>
DisplayText Shown(const char (&field)[N]) {
    // The parameter is a reference to the array, so the field's size travels with it; a plain
    // pointer would lose it. The text is converted from TCVN to UTF-8 for display.
    return tcvn2utf8(GameText(FieldText(field)));
}

}  // namespace

KuiParadeItem::KuiParadeItem(iCoreShell& shell, IDescView& descs, const KUiPlayerParade& record)
    : KuiWindow(TouchPolicy::Panel), m_Shell(shell), m_Descs(descs), m_Viewed(record) {
    // The background must exist before addDialogData, which dereferences it, and the labels and
    // boxes before UpdateData, which skips those that are still null.
    m_pBackground = &AddBackground(engine::Picture("ui/character_info/bg.png"));
    addDialogData();
    UpdateData(&m_Viewed);
}

KuiParadeItem::~KuiParadeItem() = default;

void KuiParadeItem::addDialogData() {
    engine::Sprite& page = *m_pBackground;
    const Size size = page.GetSize();
    AddLabel(page, {.text = " Thông tin ",
                    .at = {size.width / 2, size.height - 35},
                    .anchor = kCenter,
                    .look = OutlinedText(24, kTitleColor)});

    auto& portrait =
        page.Add<engine::Sprite>({.z = 0}, SprPicture(PortraitFile(), PortraitFrame(IsMale(), m_Viewed.figure)));
    // Half the picture's size is added because the position is that of its centre: a portrait 200
    // wide has its centre at x 210 and its left edge at 110, before scaling.
    portrait.SetPosition({110 + portrait.Width() / 2, size.height - portrait.Height() / 2 - 110});
    portrait.SetScale(kPortraitScale);
    auto& frame = page.Add<engine::Sprite>({.z = 0}, engine::Picture("ui/character_info/bg_2.png"));
    frame.SetPosition({70 + frame.Width() / 2, size.height - frame.Height() / 2 - 88});

    // The table's y runs down from the page's top, hence the page height as the reference. The
    // boxes refer to the page and add their nodes to it.
    m_pBoxes = std::make_unique<EquipmentBoxes>(m_Shell, page, kBoxes, kBoxLook, size.height);
    m_pBoxes->Build();
    addInformation();
    addButtons();
}

void KuiParadeItem::addInformation() {
    engine::Sprite& page = *m_pBackground;
    auto& panel = page.Add<engine::Sprite>({}, engine::Picture("ui/character_info/info_bg.png"));
    panel.SetPosition({395 + panel.Width() / 2, page.Height() - panel.Height() / 2 - 80});

    const std::string face = KUiBase::GetCurFacePath(IsMale(), m_Viewed.figure);
    // Without a face picture the holder is left out too, and the rows are built all the same.
    if (const engine::Picture picture = SprPicture(face)) {
        auto& holder = panel.Add<engine::Node>({.at = {178, panel.Height() - 67}, .anchor = kCenter});
        holder.SetSize(kFaceHolder);
        holder.Add<engine::Sprite>({.at = kFaceHolder.Center()}, picture);
    }

    for (int row = 0; row < ROW_COUNT; ++row) {
        auto& tab = panel.Add<engine::Sprite>({}, engine::Picture("ui/character_info/tab.png"));
        // In a panel 500 high with tabs 40 high, the first row's centre lies at 500 - 20 - 133 =
        // 347 and the second's at 298.
        tab.SetPosition({16 + tab.Width() / 2, panel.Height() - tab.Height() / 2 - kRowDrops[row]});
        AddLabel(tab,
                 {.text = kRowCaptions[row], .at = {47, tab.Height() - 5}, .anchor = kTopCenter, .look = kPromptText});
        const Color color = row == ROW_NAME || row == ROW_TITLE ? kNameValueColor : kOtherValueColor;
        // The label is kept by row, so that UpdateBaseData can replace the placeholder later.
        m_Values[row] = &AddLabel(
            tab, {.text = kNoValue, .at = {208, tab.Height() - 5}, .anchor = kTopCenter, .look = {22, color}});
    }
}

// The action buttons have no action here.
void KuiParadeItem::addButtons() {
    engine::Sprite& page = *m_pBackground;
    const Size size = page.GetSize();
    auto& close = AddButton(
        page,
        {.at = {size.width - 25 + 15, size.height - 20 - 10}, .anchor = kCenter, .look = kSheetCloseButton, .z = 2},
        [this] { closePopLayer(); });
    close.SetScale(kCloseScale);
    for (int i = 0; const std::string_view caption : kActions) {
        // The captions run downwards from 180 below the page's top in steps of 65, so the fifth
        // lies 440 below it. The tags run from 1001 to 1005 in the same order.
        AddButton(page,
                  {.title = caption,
                   .at = {size.width - 95, size.height - 180 - kActionStep * static_cast<float>(i)},
                   .anchor = kCenter,
                   .look = kActionLook,
                   .titleLook = kActionButtonText,
                   .z = 2,
                   .tag = kFirstActionTag + i},
                  [] {});
        ++i;
    }
}

void KuiParadeItem::UpdateData(const KUiPlayerParade* record) {
    if (!record) return;
    // Renews the value texts and the boxes. The portrait, the face and IsMale() stay with the
    // record given at construction.
    UpdateBaseData(*record);
    UpdateAllEquips();
}

void KuiParadeItem::UpdateBaseData(const KUiPlayerParade& record) {
    const auto show = [this](Row row, const DisplayText& text) {
        if (m_Values[row]) m_Values[row]->SetText(text);
    };
    show(ROW_NAME, " " + Shown(record.name) + " ");
    if (record.territory[0] != '\0') show(ROW_TERRITORY, " " + Shown(record.territory) + " ");
    if (record.spouse[0] != '\0') show(ROW_SPOUSE, " " + Shown(record.spouse) + " ");
    show(ROW_PK, " " + std::to_string(record.pkValue) + " ");
    // A ranking of 0 is shown as a question mark and not as a number.
    show(ROW_RANKING, record.ranking == 0 ? " ? " : " " + std::to_string(record.ranking) + " ");
}

void KuiParadeItem::UpdateAllEquips() {
    if (!m_pBoxes) return;
    for (const KUiObjAtRegion& record : m_Shell.GetGameData(GD_PARADE_EQUIPMENTS)) {
        // A record of kind UOK_NONE counts as a removal, so it empties the box of its row and
        // brings the caption back.
        UpdateEquip(&record, record.kind != UOK_NONE);
    }
}

void KuiParadeItem::UpdateEquip(const KUiObjAtRegion* record, bool added) {
    // The record's row is the box number, and the viewed player's sex, not the own character's,
    // picks the picture variant.
    if (record && m_pBoxes) m_pBoxes->Set(record->row, record->index, added, IsMale());
}

bool KuiParadeItem::OnTouchBegan(const engine::Touch& touch) {
    if (m_pBoxes) {
        const int box = m_pBoxes->Touch(touch.position);
        // Touch returns a box only when it has an icon and a touch square, so the index and the
        // rectangle below belong to a shown item. A miss still resets the highlights and opens
        // nothing.
        if (box >= 0) {
            const KUiItemdObject record{.kind = UOK_VIEWED_ITEM,
                                        .index = m_pBoxes->ItemAt(box),
                                        .container = UOC_VIEWED_EQUIPMENT,
                                        .rect = m_pBoxes->TouchRect(box)};
            m_Descs.OpenDesc(0, record, kViewContext, IsMale() ? kMaleFigure : kFemaleFigure);
        }
    }
    // The base window gets the touch whether or not a box was hit.
    return KuiWindow::OnTouchBegan(touch);
}
