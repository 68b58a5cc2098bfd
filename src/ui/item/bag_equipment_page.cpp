// KuiItem: the equipment page, the character's picture with the boxes of what the player wears.
#include <string_view>

#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "scene/sprite_frames.h"
#include "ui/item/bag_window.h"

namespace {

// The captions of the boxes.
constexpr std::string_view head = "Đầu khôi";
constexpr std::string_view weapon = "Vũ khí";
constexpr std::string_view cloth = "Khải giáp";
constexpr std::string_view sash = "Yêu đái";
constexpr std::string_view ring1 = "Pháp bảo";
constexpr std::string_view pendant = "Phi phong";
constexpr std::string_view shoes = "Giày";
constexpr std::string_view ridingAnimal = "Thú cưỡi";
constexpr std::string_view instrument = "Thần ấn";
constexpr std::string_view jadePendant = "Ngọc bội";

// The two ring rows share one caption. Rows with just a name leave picture, place and caption
// empty. UpdateEquip passes a record's row to Set as the box number.
constexpr EquipBoxTable kBoxes = {{
    {"Cap", "ui/equip/head.png", {}, {290, 130}, head},
    {"Weapon", "ui/equip/phi_phong.png", {}, {419, 229}, weapon},
    {"Necklace"},
    {"Bangle"},
    {"Cloth", "ui/equip/phi_phong.png", {}, {280, 229}, cloth},
    {"Sash", "ui/equip/yeu_dai.png", {}, {299, 380}, sash},
    {"Ring1", "ui/equip/divine_seal.png", {}, {142, 393}, ring1},
    {"Ring2", "ui/equip/divine_seal.png", {}, {142, 535}, ring1},
    {"Pendant", "ui/equip/phi_phong.png", {}, {142, 229}, pendant},
    {"Shoes", "ui/equip/shoe.png", {}, {299, 460}, shoes},
    {"Horse", "ui/equip/riding_animal.png", {}, {419, 393}, ridingAnimal},
    {"Instrument", "ui/equip/divine_seal.png", {}, {445, 151}, instrument},
    {"JadePendant", "ui/equip/divine_seal.png", {}, {142, 464}, jadePendant},
    {"Signet"},
    {"Hoods"},
    {"Coat"},
}};

constexpr EquipBoxLook kBoxLook{.boxZ = 1, .captionSize = 15, .captionColor = {233, 232, 226}};

constexpr std::string_view kPageBackground = "ui/equip/bg-trang-bi.png";
const std::string& CharacterPicture() { return "\\Spr\\Ui4\\道具栏\\人物图画.spr"_gbk; }

constexpr int kEquipLayerZ = 3;
constexpr int kEquipmentContext = 3;

// The frame of the character picture for the player's class and sex.
int CharacterFrame(int series, bool male) {
    // For a man, series 0, 1 and 2 give frames 1, 3 and 5, as in 2 * 1 + 1 = 3. For a woman,
    // series 1 and 2 give frames 2 and 4. Everything else, a woman of series 0 included, falls
    // back to frame 0.
    if (male) return series >= 0 && series <= 2 ? 2 * series + 1 : 0;
    if (series == 1) return 2;
    if (series == 2) return 4;
    return 0;
}

}  // namespace

// Needs m_pEquipPanel. The layer is as large as the panel and starts at its corner, so places
// inside it can be worked out from the panel's size. UpdateAllEquips fills the boxes afterwards.
void KuiItem::addEquipLayer(bool shown) {
    engine::Sprite& panel = *m_pEquipPanel;
    const Size e = panel.GetSize();
    m_pEquipLayer = &panel.Add<engine::Node>({.at = {0, 0}, .anchor = kBottomLeft, .z = kEquipLayerZ});
    m_pEquipLayer->SetSize(e);
    m_pEquipLayer->SetVisible(shown);

    const int series = m_Shell.GetGameData(GD_NPC_SERIES, kOwnCharacter);
    const bool male = m_Shell.GetGameData(GD_NPC_IS_MALE, kOwnCharacter);
    const Vec2 center{e.width / 2 + 25, e.height / 2 - 35};
    AddPicture(*m_pEquipLayer, engine::Picture(kPageBackground), center, kCenter);

    const SpriteFrame character =
        KGetIniData::getinidata_one(g_StrLower(CharacterPicture()), CharacterFrame(series, male));
    // Without the character's picture the boxes are not made and m_pBoxes stays null, which is why
    // AddEquipBox and touchEquipBox test it. The layer itself is kept with its background.
    if (!character) return;
    AddPicture(*m_pEquipLayer, character.texture, center, kCenter).SetZ(1);
    m_pBoxes = std::make_unique<EquipmentBoxes>(m_Shell, *m_pEquipLayer, kBoxes, kBoxLook, e.height);
    m_pBoxes->Build();
}

void KuiItem::UpdateAllEquips() {
    const KUiEquipment equipment = m_Shell.GetGameData(GD_EQUIPMENTS);
    // A record of kind UOK_NONE is passed on too, with added false, so that its box is told it
    // holds nothing.
    for (const KUiObjAtRegion& record : equipment) UpdateEquip(&record, record.kind != UOK_NONE);
}

void KuiItem::UpdateEquip(const KUiObjAtRegion* record, bool added) {
    if (!record) return;
    AddEquipBox(record->row, record->index, added);
}

void KuiItem::AddEquipBox(int box, int item, bool added) {
    if (!m_pBoxes || !m_pEquipPanel) return;
    const bool male = m_Shell.GetGameData(GD_NPC_IS_MALE, kOwnCharacter);
    m_pBoxes->Set(box, item, added, male);
}

void KuiItem::touchEquipBox(Vec2 screenPoint) {
    if (!m_pBoxes) return;
    const int box = m_pBoxes->Touch(screenPoint);
    // A negative number means that the touch hit no box.
    if (box < 0) return;
    // A worn item has no cell in the bag's grid, so column carries the box number, and the
    // container tells such a record from one of the bag.
    const KUiItemdObject record{.kind = UOK_ITEM,
                                .index = m_pBoxes->ItemAt(box),
                                .column = box,
                                .container = UOC_EQUIPMENT,
                                .rect = m_pBoxes->TouchRect(box)};
    m_Descs.OpenDesc(0, record, kEquipmentContext, WearerFigure());
}
