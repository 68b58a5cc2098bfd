/*
 * Shows the items of the core's quick slots in a row of cells and asks the core to use one when
 * its cell is tapped. The frames are made once and stay, while the picture and the count in a cell
 * come and go with its item. LoadTaskSetting hands the saved shortcuts to the core and then draws
 * what the core holds. Both Refresh and outside callers change a cell through UpdateImmediaItem.
 */
#include "game/hud/quick_item_bar.h"

#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets/menu.h"
#include "game/shortcuts.h"
#include "game/window_stack.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr std::string_view kCellPicture = "ui/game_play/skills/item_bg.png";
constexpr float kCellsY = 340;
// The cells run from right to left: cell 0 starts 70 from the right edge, cell 1 starts 150 from
// it and cell 2, if there is one, 230.
constexpr float kFirstCellX = -70;  // from the right edge
constexpr float kCellStep = -80;
constexpr float kStackTextSize = 16;
constexpr float kStackHeight = 20;
constexpr int kPictureZ = 1;
constexpr int kStackZ = 2;

}  // namespace

QuickItemBar::QuickItemBar(iCoreShell& shell, const WindowStack& windows)
    : m_Shell(shell), m_Windows(windows), m_pQuickItemMenu(Add<engine::Menu>({.at = {0, 0}, .z = kWindowZ})) {
    for (int cell = 0; cell < kQuickItemCells; ++cell) {
        auto& frame = m_pQuickItemMenu.Add<engine::PictureItem>(
            {.at = {VisibleSize().width + kFirstCellX + cell * kCellStep, kCellsY}, .anchor = kBottomLeft, .tag = cell},
            engine::ButtonPictures{kCellPicture, kCellPicture});
        frame.onTap = [this, cell] { mainImmediaCallback(cell); };
        m_Cells[cell].frame = &frame;
    }
}

void QuickItemBar::LoadTaskSetting() {
    for (int slot = 0; slot < kImmediateSlotCount; ++slot) {
        const std::optional<ItemShortcut> item = LoadItemShortcut(m_Shell, slot);
        if (!item) continue;
        // An answer of 0 makes the saved shortcut be deleted, so it is not tried again at the next
        // load.
        if (m_Shell.OperationRequest(OP_SET_QUICK_ITEM, slot, item->genre, item->detail, item->particular,
                                     item->level) == 0) {
            SaveItemShortcut(m_Shell, slot, std::nullopt);
        }
    }
    Refresh();
}

void QuickItemBar::Refresh() {
    const KUiImmediateInfo slots = m_Shell.GetGameData(GD_IMMEDIATE_ITEMS);
    for (int cell = 0; cell < kQuickItemCells; ++cell) {
        // A slot holding 0 is passed over and its cell left as it is; emptying a cell takes a call
        // of UpdateImmediaItem with 0.
        if (const int item = slots.items[cell]) UpdateImmediaItem(cell, item);
    }
}

void QuickItemBar::UpdateImmediaItem(int cell, int item) {
    if (cell < 0 || cell >= kQuickItemCells) return;
    Cell& shown = m_Cells[cell];
    if (item == 0) {
        // The pointers are cleared along with the nodes, because they decide below whether a
        // picture and a label must be made anew, and StackOf hands one of them out.
        if (shown.picture) shown.picture->RemoveFromParent();
        if (shown.stack) shown.stack->RemoveFromParent();
        shown.picture = nullptr;
        shown.stack = nullptr;
        return;
    }
    // An index that is no item leaves the cell unchanged, unlike 0.
    if (!IsItemIndex(item)) return;

    engine::Picture picture = SprPicture(m_Shell.GetItem(item).m_szImageName);
    if (!picture) picture = SprPicture(kDefaultItemImage);
    if (shown.picture) {
        shown.picture->SetPicture(picture);
    } else {
        shown.picture = &shown.frame->Add<engine::Sprite>(
            {.at = shown.frame->GetSize().Center(), .z = kPictureZ, .name = "item"}, picture);
    }

    const int count = m_Shell.GetGameData(GD_SAME_ITEM_COUNT, cell);
    if (!shown.stack) {
        // The box is as wide as the frame but starts a quarter in, so the centred count sits at
        // three quarters: in a frame 80 wide the box runs from 20 to 100 and its middle is 60.
        const float width = shown.frame->Width();
        shown.stack = &AddLabel(*shown.frame, {.at = {width * 0.25f, 30},
                                               .look = OutlinedText(kStackTextSize, engine::kYellow),
                                               .box = {width, kStackHeight},
                                               .align = Align::Center,
                                               .z = kStackZ});
        shown.stack->SetName("stack");
    }
    shown.stack->SetText(DisplayNumber(count));
}

// Null for a cell out of range and for one without an item. The label is removed when its cell is
// emptied, so callers should not keep the pointer.
const engine::Label* QuickItemBar::StackOf(int cell) const {
    return cell >= 0 && cell < kQuickItemCells ? m_Cells[cell].stack : nullptr;
}

void QuickItemBar::mainImmediaCallback(int cell) {
    if (m_Windows.IsTouchBlocked() || cell < 0 || cell >= kImmediateSlotCount) return;
    KUiObjAtContRegion record;
    record.kind = UOK_ITEM;
    // Read from the core at the moment of the tap, so the request follows the slot's present item
    // and not the picture drawn last.
    record.index = m_Shell.GetGameData(GD_IMMEDIATE_ITEMS).items[cell];
    record.column = cell;
    record.container = UOC_QUICK_USE;
    m_Shell.OperationRequest(OP_USE_ITEM, record, UOC_NONE);
}
