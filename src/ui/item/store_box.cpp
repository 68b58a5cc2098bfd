/*
 * Shows the player's storage, one of several boxes at a time, with the stored money and buttons to
 * deposit, withdraw and tidy. The core numbers the rows through all boxes, so AddObject and
 * UpdateItem derive the box from the row, and OnTouchBegan turns the shown row back into the
 * core's. UpdateData switches boxes: it sets m_nCurrentBox, empties the cells and refills them
 * with that box's items. Update keeps the money and the cells current. Money moves through a
 * number pad, of which one can be open at a time.
 */
#include "ui/item/store_box.h"

#include <algorithm>

#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/widgets/button.h"
#include "ui/base/input_pad.h"
#include "ui/base/money.h"
#include "ui/item/desc_figure.h"
#include "ui/item/item_cell.h"
#include "ui/item/item_desc_rows.h"

namespace {

// The values serve as button tags and come back as plain integers in OnMoneyButton, which switches
// on them.
enum MoneyButton { kDeposit = 1, kWithdraw = 2, kTidy = 3 };

struct ActionButton {
    MoneyButton tag;
    std::string_view title;
    Vec2 at;
};

constexpr ActionButton kActions[] = {
    {kDeposit, " Gửi tiền ", {70, 210}},
    {kWithdraw, " Rút tiền ", {70, 150}},
    {kTidy, " Chỉnh lý ", {70, 90}},
};

constexpr ButtonLook kActionLook{"ui/store_box/button-normal_2.png", "ui/store_box/button-click_2.png"};
// One look per box in the order of the boxes; the third picture repeats the normal one.
constexpr ButtonLook kBoxLooks[KuiStoreBox::kBoxCount] = {
    {"ui/store_box/ruong-1-normal.png", "ui/store_box/ruong-1-click.png", "ui/store_box/ruong-1-normal.png"},
    {"ui/store_box/tab-normal_2.png", "ui/store_box/tab-click_2.png", "ui/store_box/tab-normal_2.png"},
    {"ui/store_box/tab-normal_2.png", "ui/store_box/tab-click_2.png", "ui/store_box/tab-normal_2.png"},
    {"ui/store_box/ruong-4-normal.png", "ui/store_box/ruong-4-click.png", "ui/store_box/ruong-4-normal.png"},
};
constexpr std::string_view kBoxTitles[KuiStoreBox::kBoxCount] = {"Rương 1", "Rương 2", "Rương 3", "Rương 4"};
constexpr ButtonLook kStoreCloseButton{"ui/equip/btt-close-normal.png", "ui/equip/btt-close-selected.png"};
constexpr int kCloseTag = 1001;

constexpr Vec2 kGridOrigin{185, 125};
constexpr float kCell = 65;
constexpr float kPitch = 71;
// Covers lie one pitch of 71 apart, so 8 units stay free between two neighbours.
constexpr Size kCoverSize{63, 63};
constexpr Color kCoverColor{128, 0, 0};
constexpr uint8_t kCoverOpacity = 150;
constexpr Color kMoneyColor{165, 105, 6};

const std::string& GatePicture() { return "\\spr\\Ui4\\储物箱\\新储物箱00.spr"_gbk; }
const std::string& CloseGate() { return "\\spr\\Ui4\\按钮\\关闭键00.spr"_gbk; }
// The names are built at the first call and kept, so the returned reference stays valid. The box
// is not checked and must be from 0 to kBoxCount - 1.
const std::string& BoxGate(int box) {
    static const std::string gates[] = {
        "\\spr\\ui4\\储物箱\\仓库(1)00.spr"_gbk,
        "\\spr\\ui4\\储物箱\\仓库(2)00.spr"_gbk,
        "\\spr\\ui4\\储物箱\\仓库(3)00.spr"_gbk,
        "\\spr\\ui4\\储物箱\\仓库(4)00.spr"_gbk,
    };
    return gates[box];
}

}  // namespace

// Static, so it can be asked before any window is built.
bool KuiStoreBox::CanOpen() { return static_cast<bool>(SprPicture(GatePicture())); }

// The money part is built before AddControls and does not depend on its pictures. The closing
// Update(0) fills in the amount at once, so the label is not blank at first and m_nStoreMoney is
// set before a withdrawal can be asked for.
KuiStoreBox::KuiStoreBox(iCoreShell& shell, IDescView& descs)
    : KuiWindow(TouchPolicy::Pass),
      m_Shell(shell),
      m_Descs(descs),
      m_Background(AddBackground("ui/store_box/bg.png", VisibleSize().Center() + Vec2(-325, 5))) {
    ScheduleUpdate();
    const Size size = m_Background.GetSize();
    m_Grid = {.origin = kGridOrigin, .top = size.height, .cell = kCell, .pitch = kPitch};

    auto& money = AddPicture(m_Background, "ui/store_box/money_bg.png", {70, size.height - 140}, kTopLeft);
    const Size area = money.GetSize();
    AddPicture(money, "ui/bag/vang.png", {area.width / 2, area.height - 20}, kCenter);
    auto& box = AddPicture(money, "ui/store_box/box.png", {4, area.height - 42}, kTopLeft);
    m_pMoneyLabel = &AddLabel(box, {.at = {box.Width() / 2, box.Height() - 5},
                                    .anchor = kTopCenter,
                                    .look = {18, kMoneyColor},
                                    .box = {box.Width(), 0},
                                    .align = Align::Center,
                                    .z = 1});
    AddControls();
    Update(0);
}

// Without the close button's picture there are neither buttons nor cells.
void KuiStoreBox::AddControls() {
    if (!SprButtonPictures(CloseGate())) return;
    const Size size = m_Background.GetSize();
    // The cells must exist before UpdateData(0) at the end, which does nothing without them.
    m_Cells.emplace(m_Shell, m_Background, ItemCellLook{});
    AddButton(m_Background,
              {.at = {28, size.height - 90}, .anchor = kCenter, .look = kStoreCloseButton, .tag = kCloseTag},
              [this] { closePopLayer(); });
    AddPicture(m_Background, "ui/store_box/frame-items.png", {180, 20}).SetZ(1);

    for (int index = 0; index < kBoxCount; ++index) {
        // A box without its picture gets no button and its entry in m_BoxButtons stays null, hence
        // the null checks wherever the buttons are used.
        if (!SprPicture(BoxGate(index))) continue;
        auto& button = AddButton(m_Background,
                                 {.title = kBoxTitles[index],
                                  .anchor = kCenter,
                                  .look = kBoxLooks[index],
                                  .titleLook = {18, kDialogTextColor},
                                  .tag = index},
                                 std::function<void()>());
        // Placed after creation because the place depends on the button's own size. Half the width
        // is added so that the left edges are 93 units apart: box 2 starts at 210 + 186 = 396.
        button.SetPosition(
            {button.Width() / 2 + 210 + 93 * static_cast<float>(index), size.height - button.Height() / 2 - 75});
        // The button needs the separate touch phases, to light up on the press and switch boxes on
        // the release, so the tap action passed above is empty.
        button.onTouch = [this, index](engine::TouchPhase phase) { OnBoxButton(index, phase); };
        m_BoxButtons[index] = &button;
    }
    for (const ActionButton& action : kActions) {
        AddButton(
            m_Background,
            {.title = action.title, .at = action.at, .anchor = kMiddleLeft, .look = kActionLook, .tag = action.tag},
            [this](int tag) { OnMoneyButton(tag); });
    }
    // Lays one cover over each cell of the grid. The covers are made once and shared by all boxes;
    // UpdateData shows or hides them together.
    for (int row = 0; row < kRowsPerBox; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto& cover =
                m_Background.Add<engine::Sprite>({.at = {186 + kPitch * static_cast<float>(column),
                                                         size.height - 189 - kPitch * static_cast<float>(row)},
                                                  .anchor = kBottomLeft,
                                                  .tag = column + kRowsPerBox * row},
                                                 kCoverSize, kCoverColor);
            cover.SetOpacity(kCoverOpacity);
            m_Covers[column + kColumns * row] = &cover;
        }
    }
    UpdateData(0);
}

// Does nothing for a box without a button.
void KuiStoreBox::SetBoxLook(int box, bool pressed) {
    if (m_BoxButtons[box]) m_BoxButtons[box]->SetHighlighted(pressed);
}

void KuiStoreBox::UpdateData(int box) {
    if (box < 0 || box >= kBoxCount || !m_Cells) return;
    // Comes before the check for the current box, so the first button is lit even when its box is
    // already shown. The other boxes are lit by the press in OnBoxButton.
    if (box == 0) SetBoxLook(0, true);
    // Asking for the box already shown reloads nothing; single changes within it come through
    // UpdateItem.
    if (box == m_nCurrentBox) return;
    // Must be set before the records are added, because AddObject drops those that do not belong
    // to m_nCurrentBox.
    m_nCurrentBox = box;
    m_Cells->Clear();

    // The core's number is the highest box that is open. With 1, boxes 0 and 1 are free and boxes
    // 2 and 3 are covered; box 0 is free from 0 upwards.
    const bool covered = m_Shell.GetGameData(GD_STORE_EXPAND) < box;
    for (engine::Node* cover : m_Covers) {
        if (cover) cover->SetVisible(covered);
    }
    for (const KUiObjAtRegion& record : m_Shell.GetGameData(GD_STORE_ITEMS)) AddObject(record);
}

// Takes records of any box and adds those of the shown one. With R rows a box, row 2R + 1 belongs
// to box 2 and is drawn in its row 1. False means that the record lies in another box, has no
// valid item or got no cell.
bool KuiStoreBox::AddObject(const KUiObjAtRegion& record) {
    if (!m_Cells || record.row / kRowsPerBox != m_nCurrentBox || !IsItemIndex(record.index)) return false;
    const int row = record.row - kRowsPerBox * m_nCurrentBox;
    const KUiItemdObject entry{.kind = record.kind,
                               .index = record.index,
                               .column = record.column,
                               .row = row,
                               .width = record.width,
                               .height = record.height,
                               .container = UOC_BAG};
    return m_Cells->Add(entry, m_Grid.Place(record.column, row, record.width, record.height)) != nullptr;
}

// A change in another box brings that box to the front. The reload there already reads the present
// state from the core, so the record itself is neither added nor removed afterwards.
void KuiStoreBox::UpdateItem(const KUiObjAtRegion& record, bool added) {
    if (!m_Cells) return;
    const int box = record.row / kRowsPerBox;
    if (box != m_nCurrentBox) {
        if (box < 0 || box >= kBoxCount) return;
        for (engine::Button* button : m_BoxButtons) {
            if (button) button->Title().SetColor(engine::kYellow);
        }
        return UpdateData(box);
    }
    if (!IsItemIndex(record.index)) return;
    if (added) {
        AddObject(record);
    } else {
        // Removal goes by the item index; the record's place has served just to find the box.
        m_Cells->Remove(record.index);
    }
}

// Money is read again at each call and shown even if there are no cells. The stored amount is also
// the limit for the next withdrawal.
void KuiStoreBox::Update(float) {
    if (!m_pMoneyLabel) return;
    m_nStoreMoney = m_Shell.GetGameData(GD_STORE_MONEY);
    m_pMoneyLabel->SetText(AmountText(m_nStoreMoney, CurrencyWord(CURRENCY_MONEY)));
    if (!m_Cells) return;
    m_Cells->RefreshAll();
}

bool KuiStoreBox::OnTouchBegan(const engine::Touch& touch) {
    if (m_Cells) {
        if (KUiItemdObject* entry = m_Cells->TouchAt(m_Background.ToLocal(touch.position))) {
            entry->rect = m_Cells->Square(entry->index)->WorldBounds();
            entry->ordinal = -1;
            // A copy, because the cells' own entry must keep the row within the box, while the
            // popup gets the row counted through all boxes. Row 1 of box 2 goes out as 2 *
            // kRowsPerBox + 1.
            KUiItemdObject record = *entry;
            record.row += kRowsPerBox * m_nCurrentBox;
            m_Descs.OpenDesc(0, record, DESC_STORE_BOX, DescFigureOfPlayer(m_Shell));
        }
    }
    return KuiWindow::OnTouchBegan(touch);
}

// The press lights the button and the release shows its box and darkens the others. The released
// button needs no new lighting, as the press has already done it. Other phases are ignored.
void KuiStoreBox::OnBoxButton(int box, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) return SetBoxLook(box, true);
    if (phase != engine::TouchPhase::Ended) return;
    for (int other = 0; other < kBoxCount; ++other) {
        if (!m_BoxButtons[other]) continue;
        if (other == box) {
            UpdateData(other);
        } else {
            SetBoxLook(other, false);
        }
    }
}

// Deposits and withdrawals are refused while a pad is open; tidying is not tied to the pad and
// goes straight to the core.
void KuiStoreBox::OnMoneyButton(int tag) {
    switch (tag) {
        case kDeposit: {
            if (m_bPadOpen) return;
            const int bag = m_Shell.GetGameData(GD_BAG_MONEY);
            const int stored = m_Shell.GetGameData(GD_STORE_MONEY);
            // Limited by the money in the bag and by the room left in the store. With 500 in the
            // bag and room for 200, the most is 200. Below 1 there is nothing to deposit and no
            // pad opens.
            const int most = std::min(bag, kMoneyLimit - stored);
            if (most < 1) return;
            return OpenMoneyPad(kDepositTag, "Gửi tiền", most);
        }
        case kWithdraw:
            if (m_bPadOpen) return;
            // Uses the amount from the last Update, the same one that the label shows.
            return OpenMoneyPad(kWithdrawTag, "Rút tiền", m_nStoreMoney);
        case kTidy: return m_Shell.OperationRequest(OP_SORT_ITEMS, SortedRoom::StoreBox);
    }
}

// The tag marks the pad and later tells the direction of the move, so one function serves both
// buttons.
void KuiStoreBox::OpenMoneyPad(int tag, std::string_view prompt, int limit) {
    const InputRequest request{.prompt = utf2tcvn(prompt),
                               .placeholder = "Nhập số tiền"_tcvn,
                               .minLength = 0,
                               .maxLength = 16,
                               .limit = limit};
    auto& pad = Add<KuiGetString>({.z = kChildWindowZ, .tag = tag}, request);
    m_bPadOpen = true;
    // The flag is cleared before the choice is looked at; otherwise a cancelled pad would leave
    // both money buttons dead. The pad is a child of this window, which is why the handler can
    // refer to both. The number is read from the pad at closing.
    pad.onClose = [this, &pad, tag](int choice) {
        m_bPadOpen = false;
        if (choice != kConfirmChoice) return;
        const MoneyMove move = tag == kDepositTag ? MoneyMove::BagToStore : MoneyMove::StoreToBag;
        m_Shell.OperationRequest(OP_EXCHANGE_MONEY, move, pad.Number());
    };
}
