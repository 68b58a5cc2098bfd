// KuiItem: the bag side, the panels, touches and the settings that the window keeps.
#include "ui/item/bag_window.h"

#include <utility>

#include "base/ini_file.h"
#include "base/string_util.h"
#include "core/client_callback.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "core/player/player.h"
#include "scene/sprite_frames.h"
#include "ui/base/money.h"
#include "ui/base/ui_base.h"
#include "ui/item/desc_figure.h"

namespace {

using engine::Button;
using engine::Sprite;

constexpr int kColumns = 5;

// Tags of the window's buttons; the page buttons carry their page.
constexpr int kDiscardLockTag = 4;
constexpr int kCloseEquipmentTag = 1001;
// Also the number that onClose receives when this button closes the window.
constexpr int kCloseBagTag = 1002;
constexpr int kEquipmentTag = 1003;
constexpr int kArrangeTag = 1005;
constexpr int kEquipTabTag = 100;
constexpr int kPetTabTag = 101;

constexpr Vec2 kGridOrigin{8, 190};  // of the first cell, from the left and down from the bag's top
constexpr float kCell = 65;
constexpr float kPitch = 71;
constexpr Size kTouchSquare{50, 50};
constexpr Size kLockedCell{63, 63};
constexpr engine::Color kLockedCellColor{242, 3, 3};
constexpr uint8_t kLockedCellOpacity = 150;

constexpr TextLook kPanelTitleText{24, kFrameTitleColor, {engine::kWhite, 1.6f}};

constexpr std::string_view kBagBackground = "ui/bag/bg.png";
constexpr std::string_view kItemFrame = "ui/bag/frame-items.png";
constexpr std::string_view kEquipPanel = "ui/equip/bg-chung.png";
constexpr ButtonLook kPageLooks[] = {{"ui/bag/tui-1-normal.png", "ui/bag/tui-1-click.png"},
                                     {"ui/bag/tui-2-normal.png", "ui/bag/tui-2-click.png"}};
constexpr std::string_view kPageTitles[] = {" Túi 1 ", " Túi 2 "};
constexpr ButtonLook kPanelClose{"ui/equip/btt-close-normal.png", "ui/equip/btt-close-selected.png"};
constexpr ButtonLook kEquipmentButton{"ui/bag/bt-trang-bi.png", "ui/bag/bt-trang-bi-click.png"};
constexpr ButtonLook kArrangeButton{"ui/bag/button-normal.png", "ui/bag/button-click.png"};
constexpr std::string_view kLockOff = "ui/equip/pet/box.png";
constexpr std::string_view kLockOn = "ui/equip/pet/boxcheck.png";
constexpr ButtonLook kTabLook{"ui/equip/tab-normal.png", "ui/equip/tab-click.png"};

// The bag side's buttons and texts: x from its right edge, y from its top or, lower down, from its bottom.
struct HeadButtonRow {
    std::string_view title;
    float fromRight, fromTop;
    ButtonLook look;
    int tag;
};

constexpr HeadButtonRow kHeadButtons[] = {
    {{}, 29, 113, kPanelClose, kCloseBagTag},
    {" Trang bị ", 155, 128, kEquipmentButton, kEquipmentTag},
};

constexpr Vec2 kTitleAt{170, 60};  // from the left edge and the top
constexpr float kDiscardLockFromRight = 205, kDiscardCaptionFromRight = 145, kDiscardY = 265;
constexpr float kArrangeFromRight = 155, kArrangeY = 210;

struct AmountRow {
    std::string_view icon;
    float iconDown;
    float labelDown;
};
constexpr AmountRow kPointRow{"ui/bag/t-point.png", 170, 222};
constexpr AmountRow kMoneyRow{"ui/bag/vang.png", 255, 295};
constexpr AmountRow kWeightRow{"ui/bag/can-nang.png", 315, 365};

const std::string& PageGateSprite() { return "\\spr\\ui4\\道具栏\\道具页00.spr"_gbk; }

constexpr std::string_view kSettingsSection = "Player";
constexpr size_t kAdvStrSize = 31;

const GameText& LockOnMessage() { return "Khóa bảo về vật phẩm đang mở, không thể vứt bỏ vật phẩm"_tcvn; }
const GameText& LockOffMessage() { return "Khoá bảo về vật phẩm đã đóng, có thể vứt bỏ vật phẩm"_tcvn; }

// A page button is hit over a wide area that reaches below and to the left of it.
bool containsPointHalfAnchor(const engine::Node& node, Vec2 point) {
    // The node's place is taken as its centre, so the area ends at its right and top edges but
    // starts 1.5 widths beyond the left edge and 1.5 heights below the bottom one. A button of 100
    // by 40 at (200, 500) is hit for x from 0 to 250 and y from 420 to 520.
    const Vec2 at = node.Position();
    const float w = node.Width();
    const float h = node.Height();
    return at.x - 2 * w <= point.x && point.x <= at.x + w / 2 && at.y - 2 * h <= point.y && point.y <= at.y + h / 2;
}

void PostNotice(const GameText& text) { PostSystemMessage(KSystemMessage{.text = text}); }

// Contexts of the detail popup.
constexpr int kBagContext = 0;
// Used for the first popup opened after the window came up in pick mode; see tapItem.
constexpr int kPickContext = 2;

}  // namespace

// The two pictures are placed first, because everything else is laid out inside them. m_bShown is
// set last, so Update does nothing before the window is complete.
KuiItem::KuiItem(iCoreShell& shell, IDescView& descs, IWindowStackView& windows, bool pickMode, bool equipmentShown)
    : KuiWindow(TouchPolicy::Pass), m_Shell(shell), m_Descs(descs), m_Windows(windows), m_bPickMode(pickMode) {
    m_Screen = VisibleSize();
    const engine::Picture panel(kEquipPanel);
    const engine::Picture bag(kBagBackground);
    const Size e = panel.GetSize();
    const Size b = bag.GetSize();
    // The centres of the two panels are (e.width + b.width) / 2 apart, so the panels touch without
    // overlapping, and the point midway between the centres is the middle of the screen. On a
    // screen 1920 wide with two panels of 800, the left one is centred at 560 and the bag starts
    // at 960.
    m_pEquipPanel =
        &AddPicture(*this, panel, {(2 * m_Screen.width - e.width - b.width) / 4, m_Screen.height / 2}, kCenter);
    m_pBagBg = &AddPicture(
        *this, bag,
        {(e.width + 2 * m_Screen.width + b.width) / 4 - b.width / 2, m_Screen.height / 2 + 22 - b.height / 2});
    ScheduleUpdate();
    // Must come before addDialogData, since addBagSide chooses the picture of the discard lock
    // from m_bDiscardLock.
    loadPrivateSetting();
    addDialogData(equipmentShown);
    m_bShown = true;
}

KuiItem::~KuiItem() { m_bShown = false; }

// The panel comes first as the parent of both side pages, and UpdateData comes last because it
// needs the grid and the cells that addBagSide makes. Pick mode starts with the pet page in front,
// otherwise it is the equipment page.
void KuiItem::addDialogData(bool equipmentShown) {
    addEquipmentPanel(equipmentShown);
    addEquipLayer(!m_bPickMode);
    if (m_pEquipLayer) UpdateAllEquips();
    addPetLayer(m_bPickMode);
    addBagSide();
    UpdateData(0);
}

void KuiItem::addEquipmentPanel(bool equipmentShown) {
    engine::Sprite& panel = *m_pEquipPanel;
    const float ew = panel.Width();
    const float eh = panel.Height();
    AddLabel(panel, {.text = " Trang bị ", .at = {ew - 172, eh - 24}, .anchor = kCenter, .look = kPanelTitleText});
    const auto onButton = [this](int tag) { buttonCallBackFunc(tag); };
    AddButton(panel, {.at = {28, eh - 80}, .anchor = kCenter, .look = kPanelClose, .tag = kCloseEquipmentTag},
              onButton);

    const Size tab = engine::Picture(kTabLook.normal).GetSize();
    m_pEquipTab = &AddButton(panel,
                             {.title = " Trang bị ",
                              .at = {tab.width / 2 + 81, eh - tab.height / 2 - 66},
                              .anchor = kCenter,
                              .look = kTabLook,
                              .tag = kEquipTabTag},
                             [this] { equipTabPress(); });
    m_pPetTab = &AddButton(panel,
                           {.title = " Thú nuôi ",
                            .at = {tab.width / 2 + 231, eh - tab.height / 2 - 66},
                            .anchor = kCenter,
                            .look = kTabLook,
                            .tag = kPetTabTag},
                           [this] { petTabPress(); });
    m_pEquipTab->SetHighlighted(!m_bPickMode);
    m_pPetTab->SetHighlighted(m_bPickMode);
    panel.SetVisible(equipmentShown);
}

void KuiItem::addBagSide() {
    engine::Sprite& bag = *m_pBagBg;
    const float bw = bag.Width();
    const float bh = bag.Height();
    const auto onButton = [this](int tag) { buttonCallBackFunc(tag); };

    for (const HeadButtonRow& row : kHeadButtons) {
        AddButton(bag,
                  {.title = row.title,
                   .at = {bw - row.fromRight, bh - row.fromTop},
                   .anchor = kCenter,
                   .look = row.look,
                   .tag = row.tag},
                  onButton);
    }
    auto& frame = AddPicture(bag, engine::Picture(kItemFrame), {210, 285}, kCenter);
    frame.SetZ(1);
    m_pGrid = &bag.Add<engine::Node>({.at = {30, 34}, .anchor = kBottomLeft, .z = 2});
    m_pGrid->SetSize(frame.GetSize());
    // AddObject, UpdateItem, ShowItem and Update test m_Cells and do nothing while it is empty, as
    // it is up to this point.
    m_Cells.emplace(m_Shell, *m_pGrid,
                    ItemCellLook{.square = {128, 0, 0, 244},
                                 .usable = {0, 93, 57, 0},
                                 .unusable = {128, 0, 0, 244},
                                 .squareZ = 1,
                                 .borderByQuality = true,
                                 .enhancePrefix = "#"});
    AddLabel(
        bag,
        {.text = " Túi đồ ", .at = {kTitleAt.x, bh - kTitleAt.y}, .anchor = kCenter, .look = kPanelTitleText, .z = 1});

    // The labels are made without text; Update writes the amounts on each frame.
    const auto addAmount = [&](const AmountRow& row) -> engine::Label& {
        const engine::Picture icon(row.icon);
        AddPicture(bag, icon, {bw - icon.GetSize().width / 2 - 138, bh - icon.GetSize().height / 2 - row.iconDown},
                   kCenter);
        auto& label = AddLabel(bag, {.anchor = kCenter, .look = kValueText});
        label.SetPosition({490 + label.Width() / 2, bh - label.Height() / 2 - row.labelDown});
        return label;
    };
    m_pPointLabel = &addAmount(kPointRow);
    m_pMoneyLabel = &addAmount(kMoneyRow);
    m_pWeightLabel = &addAmount(kWeightRow);

    m_pDiscardBox = &AddButton(bag,
                               {.at = {bw - kDiscardLockFromRight, kDiscardY},
                                .anchor = kCenter,
                                .look = {m_bDiscardLock ? kLockOn : kLockOff, m_bDiscardLock ? kLockOn : kLockOff},
                                .tag = kDiscardLockTag},
                               onButton);
    AddLabel(bag, {.text = " Cấm bỏ ",
                   .at = {bw - kDiscardCaptionFromRight, kDiscardY},
                   .anchor = kCenter,
                   .look = kCaptionText});
    AddButton(bag,
              {.title = " Sắp xếp ",
               .at = {bw - kArrangeFromRight, kArrangeY},
               .anchor = kCenter,
               .look = kArrangeButton,
               .titleLook = kActionButtonText,
               .tag = kArrangeTag},
              onButton);

    // Without this sprite there are no page buttons and their pointers stay null, which is why the
    // code that uses them tests for null. The page can then still be turned through UpdateItem.
    if (KGetIniData::getinidata_new(g_StrLower(PageGateSprite()))) {
        for (int page = 0; page < kPageCount; ++page) {
            const Size size = engine::Picture(kPageLooks[page].normal).GetSize();
            m_PageButtons[page] = &AddButton(bag,
                                             {.title = kPageTitles[page],
                                              .at = {25 + 190.f * page + size.width / 2, bh - 105 - size.height / 2},
                                              .anchor = kCenter,
                                              .look = kPageLooks[page],
                                              .tag = page},
                                             onButton);
        }
    }

    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kPageRows; ++row) {
            // updateBagBoxExpand finds the covers again by the same sum, so the two must stay
            // alike.
            const int tag = column + kPageRows * row;
            auto* cover = m_pGrid->FindByTag<Sprite>(tag);
            if (!cover) {
                cover =
                    &m_pGrid->Add<Sprite>({.anchor = kBottomLeft, .z = 0, .tag = tag}, kLockedCell, kLockedCellColor);
            }
            cover->SetOpacity(kLockedCellOpacity);
            // A cover of 63 lies in the middle of a cell of 65, one unit in from each side. The
            // cell of column 2, row 1 starts at 8 + 142 = 150 and its cover at 71 * 2 + 9 = 151.
            // Measured down from the bag's top, the cell spans 261 to 326 and the cover 262 to
            // 325.
            cover->SetPosition({kPitch * column + 9, bh - 254 - kPitch * row});
        }
    }
}

bool KuiItem::IsEquipmentShown() const { return m_pEquipPanel && m_pEquipPanel->IsVisible(); }

bool KuiItem::IsPetPageShown() const { return m_pPetLayer && m_pPetLayer->IsVisible(); }

void KuiItem::closeEquipment() {
    if (m_pEquipPanel) m_pEquipPanel->SetVisible(false);
}

// Maps a cell of the shown page to places inside the grid; row counts from the top of the page,
// not of the bag. The top is the bag picture's height and not the grid's. dropItem must use the
// same origin, cell and pitch, or a drop would pick another cell than the one drawn there.
ItemCellPlace KuiItem::PlaceOf(int column, int row, int width, int height) const {
    const ItemGrid grid{.origin = kGridOrigin,
                        .top = m_pBagBg->Height(),
                        .cell = kCell,
                        .pitch = kPitch,
                        .square = kTouchSquare,
                        .borderInset = 3,
                        .borderShift = {0, -5}};
    return grid.Place(column, row, width, height);
}

Vec2 KuiItem::ToGrid(Vec2 screenPoint) const { return m_pGrid->ToLocal(screenPoint); }

int KuiItem::WearerFigure() const { return DescFigureOfPlayer(m_Shell); }

// ---- Pages and cells

void KuiItem::showPageButtons(std::optional<int> pressed) {
    for (int page = 0; page < kPageCount; ++page) {
        if (m_PageButtons[page]) m_PageButtons[page]->SetHighlighted(pressed == page);
    }
}

// Shows a page and fills it from the shell. It only switches a highlight on, so a caller that
// turns the page has to clear the other button's highlight itself.
void KuiItem::UpdateData(int page) {
    if (!m_pGrid || page < 0 || page >= kPageCount) return;
    // Done before the early return, so that a caller that has just cleared the highlights gets
    // this one back even when the page stays the same.
    if (m_PageButtons[page]) m_PageButtons[page]->SetHighlighted(true);
    if (page == m_nCurPage) return;
    m_nCurPage = page;
    // Clear is given the index of the item being dragged, or 0 when there is none. OnTouchMoved
    // goes on placing that item's icon after the page has turned, and OnTouchEnded removes its
    // nodes if it is let go on another page.
    m_Cells->Clear(m_Selected ? m_Selected->index : 0);
    updateBagBoxExpand();
    const std::vector<KUiObjAtRegion> items = m_Shell.GetGameData(GD_BAG_ITEMS);
    for (const KUiObjAtRegion& item : items) AddObject({&item, 1});
}

void KuiItem::updateBagBoxExpand() {
    if (!m_pGrid) return;
    const int expand = m_Shell.GetGameData(GD_BAG_EXPAND);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kPageRows; ++row) {
            if (auto* cover = m_pGrid->FindByTag(column + kPageRows * row)) {
                // Rows count through the whole bag here. The first page is open even with expand
                // at 0; with expand at 2, rows 0 and 1 of the second page are open as well and the
                // rest of that page is covered.
                cover->SetVisible(row + kPageRows * m_nCurPage > expand + kPageRows - 1);
            }
        }
    }
}

// A record of another page ends the call with 0 and leaves those after it unadded, which is why
// UpdateData passes its records one at a time. A record without a valid item index is skipped but
// still uses up an ordinal.
int KuiItem::AddObject(std::span<const KUiDraggedObject> records) {
    if (records.empty() || !m_Cells) return 0;
    int ordinal = 0;
    for (const KUiDraggedObject& record : records) {
        if (record.row / kPageRows != m_nCurPage) return 0;
        if (!IsItemIndex(record.index)) {
            ++ordinal;
            continue;
        }
        // Cells hold rows counted within the page; tapItem and dropItem add kPageRows times the
        // page again before they pass a row on.
        const int row = record.row - kPageRows * m_nCurPage;
        const KUiItemdObject cell{.kind = record.kind,
                                  .index = record.index,
                                  .ordinal = records.size() == 1 ? 0 : ordinal,
                                  .column = record.column,
                                  .row = row,
                                  .width = record.width,
                                  .height = record.height,
                                  .container = UOC_BAG};
        m_Cells->Add(cell, PlaceOf(record.column, row, record.width, record.height));
        ++ordinal;
    }
    return 1;
}

// Follows a change to one item. A null record just restores the highlight of the current page. A
// record on another page turns to that page first. UpdateData ignores a page out of range, and
// AddObject then refuses the record because its page is not the current one.
void KuiItem::UpdateItem(const KUiObjAtRegion* record, bool added) {
    if (!m_Cells) return;
    if (!record) {
        if (m_nCurPage >= 0 && m_PageButtons[m_nCurPage]) m_PageButtons[m_nCurPage]->SetHighlighted(true);
        return;
    }
    const int page = record->row / kPageRows;
    if (page != m_nCurPage) {
        showPageButtons(std::nullopt);
        UpdateData(page);
    }
    if (!IsItemIndex(record->index)) return;
    if (added) {
        AddObject({record, 1});
    } else {
        m_Cells->Remove(record->index);
    }
}

void KuiItem::ShowItem(const KUiItemdObject* record, bool shown) {
    if (!m_Cells) return;
    if (record) {
        m_Cells->ShowNodes(record->index, shown);
        return;
    }
    for (const auto& [key, entry] : m_Cells->Entries()) m_Cells->ShowNodes(entry.index, shown);
}

// ---- The per-frame refresh

void KuiItem::Update(float) {
    if (!m_bShown || !m_Cells) return;
    const CarriedWeight weight = m_Shell.GetPlayer().m_ItemList.GetItemWeight();
    m_pWeightLabel->SetText(" " + std::to_string(weight.weight) + "/" + std::to_string(weight.capacity) + " ");
    m_nMoney = m_Shell.GetGameData(GD_BAG_MONEY);
    m_pMoneyLabel->SetText(AmountText(m_nMoney, CurrencyWord(CURRENCY_MONEY)));
    // Points are counted in units as money is; without the mark 120,000 would read "12".
    m_pPointLabel->SetText(AmountText(m_Shell.GetPlayer().GetExtPoint(1), "đồng"));
    refreshCells();
    updatePetPage();
    // Runs after a touch on a covered cell, so that the covers go once the shell reports more
    // rows. The next touch or button press ends the watch.
    if (m_bExpandWatch) updateBagBoxExpand();
}

void KuiItem::refreshCells() { m_Cells->RefreshAll(); }

// ---- Touches

bool KuiItem::OnTouchBegan(const engine::Touch& touch) {
    m_bExpandWatch = false;
    if (!m_pGrid) return false;
    const Vec2 t = touch.position;
    // The left half of the screen belongs to the equipment panel. With the panel hidden or the pet
    // page in front the touch is let go; otherwise it is claimed if it lies within the layer,
    // whether or not it hit a box.
    if (t.x < m_Screen.width / 2) {
        if (!IsEquipmentShown() || !m_pEquipLayer || !m_pEquipLayer->IsVisible()) return false;
        touchEquipBox(t);
        return Rect({}, m_pEquipLayer->GetSize()).Contains(m_pEquipLayer->ToLocal(t));
    }

    const Vec2 p = ToGrid(t);
    if (KUiItemdObject* touched = m_Cells->TouchAt(p)) {
        // A copy, because turning the page clears the cells that TouchAt points into.
        // m_nSelectedPage remembers the page that the copy's row counts from.
        m_Selected = *touched;
        m_nSelectedPage = m_nCurPage;
    }
    // Only a touch that took no item can ask about a covered cell. The loop stops at the first
    // visible cover under the touch, so one touch makes one request.
    if (!m_Selected) {
        for (int tag = 0; tag < kColumns * kPageRows; ++tag) {
            const auto* cover = m_pGrid->FindByTag(tag);
            if (cover && cover->IsVisible() && cover->Bounds().Contains(p)) {
                m_Shell.OperationRequest(OP_BAG_TOUCH);
                m_bExpandWatch = true;
                break;
            }
        }
    }
    return Rect({}, m_pGrid->GetSize()).Contains(p);
}

// Drags the icon with the finger and turns the page when it passes over a page button. The item
// stays selected through the turn, so it can be dropped on the other page.
void KuiItem::OnTouchMoved(const engine::Touch& touch) {
    if (!m_Selected) return;
    const int item = m_Selected->index;
    m_Cells->ShowDecorations(item, false);
    const Vec2 p = ToGrid(touch.position);
    m_Cells->PlaceIcon(item, p);
    for (int page = 0; page < kPageCount; ++page) {
        const Button* button = m_PageButtons[page];
        if (button && containsPointHalfAnchor(*button, p)) {
            showPageButtons(std::nullopt);
            UpdateData(page);
            break;
        }
    }
}

// The icon goes back to its cell before anything else is decided, because a move or a discard is
// merely requested from the shell here.
void KuiItem::OnTouchEnded(const engine::Touch& touch) {
    if (!m_Selected) return;
    const KUiItemdObject picked = *m_Selected;
    m_Selected.reset();
    const int item = picked.index;
    // After a turn of the page the item has no cell on the page shown, so its nodes are removed
    // instead of being put back.
    if (m_nSelectedPage == m_nCurPage) {
        m_Cells->ShowDecorations(item, true);
        m_Cells->PlaceIcon(item, PlaceOf(picked.column, picked.row, picked.width, picked.height).iconCenter);
    } else {
        m_Cells->RemoveNodes(item);
    }

    const Vec2 p = ToGrid(touch.position);
    if (tapItem(item, p)) return;
    // The popup above still opens while picking is disabled; just moving and discarding are held
    // back.
    if (m_Windows.isDisablePickPut()) return;
    dropItem(picked, p);
}

// True when the touch ended on the item it began on, which opens its popup.
bool KuiItem::tapItem(int item, Vec2 p) {
    for (auto& [key, entry] : m_Cells->Entries()) {
        auto* square = m_Cells->Square(entry.index);
        if (!square) continue;
        auto* icon = m_Cells->Icon(entry.index);
        if (!m_Cells->SquareRect(entry.index).Contains(p)) {
            if (icon) icon->SetColor(engine::kWhite);
            continue;
        }
        if (icon) icon->SetColor(kTouchedIconTint);
        entry.rect = square->WorldBounds();
        entry.ordinal = -1;
        // The touch ended on another item, which makes it a drop and not a tap.
        if (entry.index != item) continue;
        KUiItemdObject record = entry;
        // From the row on the page to the row in the whole bag. The entry itself must keep the
        // page's row, so a copy is changed.
        record.row += kPageRows * m_nCurPage;
        // Pick mode lasts for one popup: exchange reads the flag and clears it, so the next tap
        // opens the popup in the bag's context.
        const int context = std::exchange(m_bPickMode, false) ? kPickContext : kBagContext;
        m_Descs.OpenDesc(0, record, context, WearerFigure());
        return true;
    }
    return false;
}

// Outside the grid the item is thrown away, unless the discard lock is on. On a cell it is moved
// there, and a point in no cell does nothing.
void KuiItem::dropItem(const KUiItemdObject& item, Vec2 p) {
    if (!Rect({}, m_pGrid->GetSize()).Contains(p)) {
        if (m_bDiscardLock) {
            PostNotice(LockOnMessage());
        } else {
            m_Shell.ThrowAwayItem(item.index);
        }
        return;
    }
    const ItemGrid grid{.origin = kGridOrigin, .top = m_pBagBg->Height(), .cell = kCell, .pitch = kPitch};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kPageRows; ++row) {
            if (!grid.CellRect(column, row).Contains(p)) continue;
            // The source row counts from the page where the drag began and the target row from the
            // page now shown, so a drag can cross pages. From row 1 of the first page to row 0 of
            // the second, the rows are 1 and kPageRows.
            m_Shell.MoveItem(kMoveInBag, item.column, kPageRows * m_nSelectedPage + item.row, column,
                             row + kPageRows * m_nCurPage);
            return;
        }
    }
}

// ---- Buttons

void KuiItem::buttonCallBackFunc(int tag) {
    m_bExpandWatch = false;
    switch (tag) {
        case 0:
        case 1:
            // The page buttons use 0 and 1 as tags, and 1 - tag is the other page; this holds for
            // two pages only.
            if (m_PageButtons[1 - tag]) m_PageButtons[1 - tag]->SetHighlighted(false);
            UpdateData(tag);
            break;
        case kDiscardLockTag: toggleDiscardLock(); break;
        case kCloseEquipmentTag: closeEquipment(); break;
        case kCloseBagTag: closePopLayer(tag); break;
        case kEquipmentTag: m_pEquipPanel->SetVisible(!m_pEquipPanel->IsVisible()); break;
        case kArrangeTag: arrangeBag(); break;
        default: break;
    }
}

void KuiItem::equipTabPress() { showSidePage(false); }

void KuiItem::petTabPress() { showSidePage(true); }

// Both pages exist all the time and one of them is visible. OnTouchBegan and updatePetPage go by
// that visibility.
void KuiItem::showSidePage(bool pet) {
    m_bExpandWatch = false;
    m_pEquipTab->SetHighlighted(!pet);
    m_pPetTab->SetHighlighted(pet);
    if (m_pEquipLayer) m_pEquipLayer->SetVisible(!pet);
    if (m_pPetLayer) m_pPetLayer->SetVisible(pet);
}

void KuiItem::toggleDiscardLock() {
    m_bDiscardLock = !m_bDiscardLock;
    const std::string_view picture = m_bDiscardLock ? kLockOn : kLockOff;
    m_pDiscardBox->SetPictures({engine::Picture(picture), engine::Picture(picture)});
    PostNotice(m_bDiscardLock ? LockOnMessage() : LockOffMessage());
    savePrivateSetting();
}

// A second press while the bag is being arranged gets a notice and sends no second request. The
// mark is set before the request goes out.
void KuiItem::arrangeBag() {
    if (loadIsArranging()) {
        arranging();
        return;
    }
    saveIsArranging(true);
    m_Shell.OperationRequest(OP_SORT_ITEMS, SortedRoom::Bag);
}

void KuiItem::arranging() const { PostNotice("Đang sắp xếp!"_tcvn); }

// ---- Private settings: the document is asked for at each use, since the store may close it at any time.

void KuiItem::loadPrivateSetting() {
    const KIniFile* settings = g_UiBase.GetPrivateSettingFile();
    if (!settings) return;
    m_szAdvStr = settings->GetString(kSettingsSection, "AdvStr");
    if (m_szAdvStr.size() > kAdvStrSize) m_szAdvStr.resize(kAdvStrSize);
    m_bDiscardLock = settings->GetInteger(kSettingsSection, "DiscardLock") > 0;
}

void KuiItem::savePrivateSetting() const {
    KIniFile* settings = g_UiBase.GetPrivateSettingFile();
    if (!settings) return;
    settings->WriteString(kSettingsSection, "AdvStr", m_szAdvStr);
    settings->WriteInteger(kSettingsSection, "DiscardLock", m_bDiscardLock ? 1 : 0);
}

// The mark is only believed while the bag is really being arranged: one left behind by an arranging that never
// finished, such as in a file saved before the game was cut off, would otherwise lock the button for good.
bool KuiItem::loadIsArranging() const {
    const KIniFile* settings = g_UiBase.GetPrivateSettingFile();
    // Without a settings file the answer is no, so arrangeBag then sends its request at each
    // press.
    if (!settings || settings->GetInteger(kSettingsSection, "IsArranging") <= 0) return false;
    return m_Shell.GetPlayer().m_ItemList.IsSorting();
}

void KuiItem::saveIsArranging(bool arranging) const {
    if (KIniFile* settings = g_UiBase.GetPrivateSettingFile()) {
        settings->WriteInteger(kSettingsSection, "IsArranging", arranging ? 1 : 0);
    }
}
