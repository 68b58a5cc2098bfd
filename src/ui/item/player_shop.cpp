/*
 * Shows the items of another player's stall as cells in a grid and opens the detail popup of the
 * one touched. UpdateData refills the cells from the core, while UpdateItem changes a single cell;
 * both add through AddObject, which turns a stall record into a cell entry and has the grid place
 * it. m_Cells stays empty if the constructor stops early, so the other methods check it before
 * use.
 */
#include "ui/item/player_shop.h"

#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/widgets/button.h"
#include "ui/item/desc_figure.h"
#include "ui/item/item_cell.h"
#include "ui/item/item_desc_rows.h"

namespace {

constexpr Vec2 kGridOrigin{32, 95};
constexpr float kCell = 50;
constexpr float kPitch = 56;
constexpr Color kSellerColor{250, 250, 85};
constexpr float kCloseScale = 1.2F;

}  // namespace

KuiPlayerShop::KuiPlayerShop(iCoreShell& shell, IDescView& descs, const KUiPlayerItem& seller)
    : KuiWindow(TouchPolicy::Panel),
      m_Shell(shell),
      m_Descs(descs),
      m_Seller(seller),
      m_Background(AddBackground("ui/playershop.png", VisibleSize().Center() + Vec2(-300, 0))) {
    ScheduleUpdate();
    const Size size = m_Background.GetSize();
    AddLabel(m_Background, {.text = tcvn2utf8(m_Seller.name),
                            .at = {68, size.height - 75},
                            .look = OutlinedText(14, kSellerColor),
                            .z = 1});

    // Without this picture the constructor ends here: the window shows its background and the
    // seller's name, but has no close button, no grid and no cells.
    const auto close = SprButtonPictures("\\spr\\Ui3\\状态与装备\\装备和属性－关闭.spr"_gbk);
    if (!close) return;
    auto& button = m_Background.Add<engine::Button>({.at = {size.width / 2, 23}, .anchor = kCenter}, *close);
    button.SetScale(kCloseScale);
    button.onTap = [this] { closePopLayer(); };

    // Grid and cells must both be ready before UpdateData, which returns at once without cells and
    // places items through the grid.
    m_Grid = {.origin = kGridOrigin, .top = size.height, .cell = kCell, .pitch = kPitch};
    m_Cells.emplace(m_Shell, m_Background, ItemCellLook{});
    UpdateData();
}

// Clears first, so items that have left the stall disappear and the rest are not added twice.
void KuiPlayerShop::UpdateData() {
    if (!m_Cells) return;
    m_Cells->Clear();
    for (const KUiObjAtRegion& record : m_Shell.GetGameData(GD_STALL_ITEMS)) AddObject(record);
}

// Records without a valid item index are skipped. The entry is marked as UOC_BAG although the item
// lies in a stall; the popup learns of the stall from DESC_STALL instead.
void KuiPlayerShop::AddObject(const KUiObjAtRegion& record) {
    if (!m_Cells || !IsItemIndex(record.index)) return;
    const KUiItemdObject entry{.kind = record.kind,
                               .index = record.index,
                               .column = record.column,
                               .row = record.row,
                               .width = record.width,
                               .height = record.height,
                               .container = UOC_BAG};
    m_Cells->Add(entry, m_Grid.Place(record.column, record.row, record.width, record.height));
}

// Removal goes by the item index alone, so the record's column and row matter just when adding. A
// null record takes the full reload and ignores the flag.
void KuiPlayerShop::UpdateItem(const KUiObjAtRegion* record, bool added) {
    if (!record) return UpdateData();
    if (!m_Cells || !IsItemIndex(record->index)) return;
    if (added) {
        AddObject(*record);
    } else {
        m_Cells->Remove(record->index);
    }
}

void KuiPlayerShop::Update(float) {
    if (!m_Cells) return;
    m_Cells->RefreshAll();
}

// The hit test works in the background's own space, but the popup is given the cell's rectangle in
// world space. Both the rectangle and the ordinal are written into the entry that the cells hand
// out, not into a copy.
bool KuiPlayerShop::OnTouchBegan(const engine::Touch& touch) {
    if (m_Cells) {
        if (KUiItemdObject* entry = m_Cells->TouchAt(m_Background.ToLocal(touch.position))) {
            entry->rect = m_Cells->Square(entry->index)->WorldBounds();
            entry->ordinal = -1;
            m_Descs.OpenDesc(0, *entry, DESC_STALL, DescFigureOfPlayer(m_Shell));
        }
    }
    return KuiWindow::OnTouchBegan(touch);
}
