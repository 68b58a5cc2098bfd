/*
 * Shows the enchase dialog, a ring of item slots with a start button and a verdict on what lies in
 * them. The constructor tells the core that the window is open, and the contents then arrive from
 * outside: UpdateItem fills and empties the slots, and UpdateEnchaseInfo stores the recipe with
 * its cost. OnStart sends that stored recipe back, so the window never works out a recipe itself.
 * OnClose tells the core that the window is closed before it removes it.
 */
#include "ui/item/compose_window.h"

#include <array>

#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/message_box.h"
#include "engine/widgets/button.h"
#include "ui/base/money.h"
#include "ui/item/desc_figure.h"

namespace {

// The detail popup's variant for an item in the slots.
constexpr int kEnchaseContext = 12;
constexpr int kFrameCloseTag = 1000;

// Cell centres as (x, y from the top of the content node); slot 0 is the centre and 1 to 8 run clockwise from the top.
constexpr std::array<Vec2, KuiEnchase::kSlotCount> kSlotCenters = {
    {{377, 178}, {377, 67}, {453, 101}, {486, 178}, {453, 255}, {377, 288}, {300, 255}, {264, 178}, {300, 101}}};
// Neighbouring centres are at least 76 apart on one axis, so squares of this size do not overlap
// and a touch falls in one slot at most.
constexpr float kCellSize = 68;

constexpr ItemCellLook kCellLook{.stackLabel = false};

constexpr ButtonLook kStartButton{"ui/common/bt-xanh-la-144-x-48-normal.png",
                                  "ui/common/bt-xanh-la-144-x-48-click.png"};
constexpr int kToolRows = 3;
constexpr int kToolTag = 31;
constexpr float kFirstToolRow = 118;  // down from the top
constexpr float kToolRowPitch = 80;
constexpr float kToolGap = 61;
constexpr float kInfoWidth = 396;
constexpr float kCostY = 162, kVerdictY = 122;

constexpr std::string_view kCostMark = "V ";
constexpr std::string_view kCostWord = "Tien dong";

}  // namespace

// m_pContent is taken from m_pFrame, and m_Cells is built on m_pContent. Members are initialised
// in the order the class declares them, not in the order of this list, so the declarations must
// keep this sequence.
KuiEnchase::KuiEnchase(iCoreShell& shell, IDescView& descs, IWindowStackView& windows)
    : KuiWindow(TouchPolicy::Pass),
      m_Shell(shell),
      m_Descs(descs),
      m_Windows(windows),
      m_pFrame(&Add<KuiNewDialog>(ENCHASE_TITLE, DIALOG_TYPE_LEFT)),
      m_pContent(&m_pFrame->getContainer()),
      m_Cells(shell, *m_pContent, kCellLook) {
    m_pFrame->onClose = [this] { OnClose(); };
    m_Shell.OperationRequest(OP_ENCHASE_WINDOW, true);
    BuildContent();
}

void KuiEnchase::BuildContent() {
    engine::Node& content = *m_pContent;
    const float height = content.Height();
    auto& background = AddPicture(content, "ui/enchase/enchase-bg.png", {0, 0}, kBottomLeft);
    auto& layer = background.Add<engine::Node>();

    AddButton(layer, {.title = ENCHASE_START_ACTION, .at = {203, 15}, .look = kStartButton, .tag = kStartTag},
              [this] { OnStart(); });

    AddLabel(layer, {.text = ENCHASE_TOOL_TITLE,
                     .at = {36, height - 26},
                     .anchor = kTopLeft,
                     .look = kValueText,
                     .box = {158, 36},
                     .align = Align::Center,
                     .verticalAlign = VerticalAlign::Center});

    const engine::CheckBoxPictures box{.box = "ui/checkbox/checkbox-uncheck.png",
                                       .mark = "ui/checkbox/checkbox-checked.png"};
    for (int row = 0; row < kToolRows; ++row) {
        // The rows lie 118, 198 and 278 units below the top.
        const float y = height - kFirstToolRow - kToolRowPitch * static_cast<float>(row);
        // The boxes tick and untick and change nothing.
        auto& check = layer.Add<engine::CheckBox>({.at = {36, y}, .anchor = kMiddleLeft, .tag = kToolTag}, box);
        // The box starts at x 36 and this picture at the box's width plus 61, which leaves 25
        // units between them whatever the width.
        AddPicture(layer, "ui/enchase/enchase-tool-bg.png", {check.Width() + kToolGap, y}, kMiddleLeft);
    }

    const LabelLayout info{.at = {content.Width() / 2, kCostY},
                           .anchor = kBottomCenter,
                           .look = kValueText,
                           .box = {kInfoWidth, 0},
                           .align = Align::Center};
    // Both labels stay without text until UpdateEnchaseInfo is called.
    m_pCost = &AddLabel(layer, info);
    LabelLayout verdict = info;
    verdict.at.y = kVerdictY;
    m_pVerdict = &AddLabel(layer, verdict);
}

// The table measures y from the top while the node measures it from the bottom. In a content node
// 400 high, slot 1 with 67 lands at 333. The slot is not checked here, so callers must pass 0 to
// 8.
Vec2 KuiEnchase::SlotCenter(int slot) const {
    return {kSlotCenters[slot].x, m_pContent->Height() - kSlotCenters[slot].y};
}

// A null record empties every slot. Removal goes by the item index alone and ignores the record's
// row, while adding needs the row as the slot.
void KuiEnchase::UpdateItem(const KUiObjAtRegion* record, bool add) {
    if (!record) return m_Cells.Clear();
    if (!IsItemIndex(record->index)) {
        engine::ShowMessageBox("数据有误", "物品");
        return;
    }
    if (add) return AddItem(*record);
    m_Cells.Remove(record->index);
}

// The record's row is the slot number. An item whose new row is out of range also loses the cell
// it had before.
void KuiEnchase::AddItem(const KUiObjAtRegion& record) {
    const int slot = record.row;
    if (slot < 0 || slot >= kSlotCount) {
        // A slot that has no cell shows nothing.
        m_Cells.Remove(record.index);
        return;
    }
    const Vec2 center = SlotCenter(slot);
    // The centre is turned into a lower left corner: a centre at x 377 gives a square from 343 to
    // 411. Drawing and touch both use this square.
    const Rect square({center.x - kCellSize / 2, center.y - kCellSize / 2}, {kCellSize, kCellSize});
    const KUiItemdObject cell{.kind = record.kind,
                              .index = record.index,
                              .ordinal = 0,
                              .column = record.column,
                              .row = slot,
                              .width = record.width,
                              .height = record.height,
                              .container = UOC_ENCHASE};
    m_Cells.Add(cell, {.iconCenter = center, .square = square, .border = square});
}

// The recipe is stored even while the labels do not exist yet. Checking m_pVerdict covers m_pCost
// too, because BuildContent sets m_pCost first.
void KuiEnchase::UpdateEnchaseInfo(int recipe, int cost) {
    m_nRecipe = recipe;
    if (!m_pVerdict) return;
    m_pVerdict->SetText(recipe == kNoRecipe ? ENCHASE_VALIDATE_ERROR : ENCHASE_VALIDATE_SUCCESS);
    m_pCost->SetText(AmountText(cost, kCostWord, kCostMark));
}

bool KuiEnchase::OnTouchBegan(const engine::Touch& touch) {
    const Vec2 point = m_pContent->ToLocal(touch.position);
    // Against the squares where they are drawn.
    if (KUiItemdObject* cell = m_Cells.TouchAt(point)) {
        cell->ordinal = -1;
        // The popup gets the square in world coordinates, whereas the touch was compared in those
        // of the content node.
        cell->rect = m_Cells.Square(cell->index)->WorldBounds();
        m_Descs.OpenDesc(0, *cell, kEnchaseContext, DescFigureOfPlayer(m_Shell));
    }
    // A touch anywhere on the content is claimed, even between the slots; one outside it is not.
    return m_pContent->LocalBounds().Contains(point);
}

// An open description closes in either case, but without a valid recipe no request goes out. The
// slots are not touched here; they change when UpdateItem is called.
void KuiEnchase::OnStart() {
    m_Windows.Remove(WindowTag::Description);
    if (m_nRecipe != kNoRecipe) m_Shell.OperationRequest(OP_ENCHASE, m_nRecipe);
}

void KuiEnchase::OnClose() {
    // Sent first, because m_Shell is a member and must not be used once closing may have destroyed
    // the window.
    m_Shell.OperationRequest(OP_ENCHASE_WINDOW, false);
    closePopLayer(kFrameCloseTag);
}
