/*
 * Collects items to hand over and sends their ids to the core when the player confirms. The
 * entries in m_Cells are the one list behind the count, the drawn grid and the submitted ids; each
 * is keyed by a text that contains the item's id. Adding and removing follow the same order: clear
 * the nodes, change the entries, then lay everything out again.
 */
#include "ui/item/hand_in_box.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/widgets/menu.h"
#include "ui/item/desc_figure.h"

namespace {

// The detail popup's variant for an item in the box.
constexpr int kHandInContext = 11;

constexpr float kLeftMargin = 100;  // from the screen's left edge to the box's
constexpr int kColumns = 5;
// Cells of 50 a side, 56 apart, from (14, 225) down from the top of the box.
constexpr ItemGrid GridOf(float height) { return {.origin = {14, 225}, .top = height, .cell = 50, .pitch = 56}; }

constexpr Vec2 kButtonsAt{0, 27};  // x from the box's middle
constexpr float kButtonOffset = 71;
constexpr float kButtonScale = 1.4F;

constexpr Vec2 kCaptionAt{20, 260};
constexpr Size kCaptionBox{250, 120};
constexpr Vec2 kCountAt{20, 235};
constexpr float kTextSize = 14;
constexpr Color kCountColor{0, 255, 0};

// Must match what ItemCellKeys puts before the id, because SubmitList cuts off this many
// characters: "item_123" leaves "123". If the rest doesn't start with a number, std::stoul throws.
constexpr std::string_view kIconPrefix = "item_";

DisplayText CountText(int count, int capacity) { return t_sprintf("Số lượng %d/%d", count, capacity); }

}  // namespace

KuiExchangeItem::KuiExchangeItem(iCoreShell& shell, IDescView& descs, const DisplayText& caption, int capacity)
    : KuiWindow(TouchPolicy::Pass),
      m_Shell(shell),
      m_Descs(descs),
      m_pBackground(&AddBackground("ui/exchange.png")),
      m_Cells(shell, *m_pBackground, {}) {
    m_pBackground->SetPosition({m_pBackground->Width() / 2 + kLeftMargin, VisibleSize().height / 2});
    m_Grid = GridOf(m_pBackground->Height());

    const auto confirm = SprButtonPictures("\\Spr\\Ui3\\给予界面\\确定.spr"_gbk);
    const auto cancel = SprButtonPictures("\\Spr\\Ui3\\给予界面\\取消.spr"_gbk);
    // When a picture is missing, the window stays without buttons, caption and count, and m_bReady
    // is not set, so addItem and touches are refused.
    if (!m_pBackground->HasPicture() || !confirm || !cancel) return;
    auto& menu = m_pBackground->Add<engine::Menu>({.at = Vec2(m_pBackground->Width() / 2, 0) + kButtonsAt});
    for (const auto& [pictures, x, tag] :
         {std::tuple(*confirm, -kButtonOffset, kConfirmTag), std::tuple(*cancel, kButtonOffset, kCancelTag)}) {
        auto& button = menu.Add<engine::PictureItem>({.at = {x, 0}, .tag = tag}, pictures);
        button.SetScale(kButtonScale);
        // The tag is captured by value, since the loop variable is gone by the time of the tap.
        button.onTap = [this, tag = tag] { buttonCallBackFunc(tag); };
    }
    addDialogData(caption, capacity);
    m_bReady = true;
}

void KuiExchangeItem::addDialogData(const DisplayText& caption, int capacity) {
    AddLabel(*m_pBackground, {.text = caption,
                              .at = kCaptionAt,
                              .look = {kTextSize, engine::kYellow},
                              .box = kCaptionBox,
                              .align = Align::Left,
                              .verticalAlign = VerticalAlign::Bottom});
    // Nothing beyond the list that a hand-in carries is taken in, so all that is shown is handed over.
    m_nCapacity = std::clamp(capacity, 0, kMostItems);
    // The capacity is set first because the count text shows it. A negative capacity becomes 0,
    // and then addItem takes nothing.
    m_pCount = &AddLabel(*m_pBackground,
                         {.text = CountText(Count(), m_nCapacity), .at = kCountAt, .look = {kTextSize, kCountColor}});
}

bool KuiExchangeItem::addItem(const KUiItemdObject& cell) {
    if (!m_bReady || Count() >= m_nCapacity || !IsItemIndex(cell.index)) return false;
    // The nodes go before the entries change, because a new key may sort ahead of others and shift
    // their places.
    RemoveAllNodes();
    KUiItemdObject record = cell;
    record.ordinal = -1;
    record.container = UOC_BAG;
    // An id that is already present replaces its entry, so one item is never listed twice.
    m_Cells.Entries()[ItemCellKeys(m_Shell.GetItem(cell.index).m_dwID).icon] = record;
    updateItem();
    return true;
}

void KuiExchangeItem::removeItem(const KUiItemdObject& cell) {
    RemoveAllNodes();
    // Erasing comes after the nodes are cleared, as RemoveAllNodes finds them through the entries.
    // The key uses the id now at this pool index, so the item must still be there. An invalid
    // index leaves the list as it was.
    if (IsItemIndex(cell.index)) m_Cells.Entries().erase(ItemCellKeys(m_Shell.GetItem(cell.index).m_dwID).icon);
    updateItem();
}

void KuiExchangeItem::RemoveAllNodes() {
    for (const auto& [key, entry] : m_Cells.Entries()) m_Cells.RemoveNodes(entry.index);
}

// In the order of the keys' text, five to a row.
void KuiExchangeItem::updateItem() {
    if (m_pCount) m_pCount->SetText(CountText(Count(), m_nCapacity));
    int place = 0;
    for (const auto& [key, entry] : m_Cells.Entries()) {
        // The seventh entry has place 6 and goes to column 1, row 1. As keys sort as text,
        // "item_10" comes before "item_9".
        const int column = place % kColumns, row = place / kColumns;
        ++place;
        m_Cells.AddNodes(entry.index, m_Grid.Place(column, row, entry.width, entry.height));
    }
}

std::vector<uint32_t> KuiExchangeItem::SubmitList() const {
    std::vector<uint32_t> ids;
    for (const auto& [key, entry] : m_Cells.Entries()) {
        if (std::ssize(ids) >= m_nCapacity) break;
        // The id that the item had when it was laid in.
        ids.push_back(static_cast<uint32_t>(std::stoul(key.substr(kIconPrefix.size()))));
    }
    return ids;
}

bool KuiExchangeItem::OnTouchBegan(const engine::Touch& touch) {
    if (!m_bReady) return false;
    if (KUiItemdObject* cell = m_Cells.TouchAt(m_pBackground->ToLocal(touch.position))) {
        cell->ordinal = -1;
        // The popup gets the square's bounds in screen coordinates, while the hit test above uses
        // the background's own space.
        cell->rect = m_Cells.Square(cell->index)->WorldBounds();
        m_Descs.OpenDesc(0, *cell, kHandInContext, DescFigureOfPlayer(m_Shell));
    }
    return IsOnBackground(touch.position);
}

void KuiExchangeItem::buttonCallBackFunc(int tag) {
    // The ids are gathered before the window closes, since they come from its entries. Any other
    // tag closes it without a request.
    if (tag == kConfirmTag) m_Shell.OperationRequest(OP_EXCHANGE_ITEM_SUBMIT, SubmitList());
    closePopLayer();
}
