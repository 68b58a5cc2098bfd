/*
 * Builds a modal prompt for one trade of one item, keeps the quantity and the total in step, and
 * turns the player's consent into a request to the core. The quantity lives as text in the edit
 * box; both step buttons write it there and then pass through the same clamp as typing, which also
 * refreshes the total. Holdings and the item's id are read once, as the window opens: the first
 * caps the quantity, the second lets selling and repairing check that the pool slot still holds
 * that item. Confirming and cancelling both end by closing the window with a choice.
 */
#include "ui/item/trade_confirm.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/widgets/edit_box.h"
#include "ui/base/money.h"

namespace {

constexpr std::string_view kBackground = "ui/new_trade_confirm.png";
constexpr ButtonLook kChoiceButton{"ui/common/bt-xanh-duong-144-x-48-normal.png",
                                   "ui/common/bt-xanh-duong-144-x-48-click.png"};
constexpr ButtonLook kIncreaseButton{"ui/common/increase-btn.png", "ui/common/increase-btn-click.png",
                                     "ui/common/disable-increase-btn.png"};
constexpr ButtonLook kDecreaseButton{"ui/common/decrease-btn.png", "ui/common/decrease-btn-click.png",
                                     "ui/common/disable-increase-btn.png"};
constexpr Color kBoxTint{100, 200, 200};
constexpr float kTextSize = 22;

// A text on the background, centred from top to bottom in its box.
struct TextRow {
    Vec2 at;  // from the background's bottom left corner
    Vec2 anchor;
    Size box;
    Align align;
    TextLook look = kPromptText;
};

constexpr TextRow kTitleRow{{276, 338}, kCenter, {80, 40}, Align::Center, kTitleText};
// The x of 0 is not used: addDialogData puts half the background's width there.
constexpr TextRow kNameRow{{0, 266}, kCenter, {400, 38}, Align::Center, kValueText};  // across the middle
constexpr TextRow kPricePromptRow{{202, 108}, kBottomRight, {200, 42}, Align::Right};
constexpr TextRow kPriceRow{{216, 108}, kBottomLeft, {214, 42}, Align::Center};
constexpr TextRow kQuantityPromptRow{{202, 168}, kBottomRight, {200, 42}, Align::Right};

struct ChoiceRow {
    DisplayView title;
    Vec2 at;
    // A pointer to a member function keeps the table constexpr; addDialogData binds it to the
    // window when it makes the button.
    void (KuiNewTradeConfirm::*onTap)();
};

constexpr ChoiceRow kChoices[] = {
    {"Xác nhận", {186, 44}, &KuiNewTradeConfirm::OnConfirm},
    {"Huỷ bỏ", {358, 44}, &KuiNewTradeConfirm::OnCancel},
};

constexpr Vec2 kIncreaseAt{410, 187}, kDecreaseAt{238, 187}, kQuantityAt{264, 168}, kIconAt{410, 129};
constexpr Size kQuantitySize{120, 40};

engine::Label& AddText(engine::Node& background, const TextRow& row, DisplayView text) {
    return AddLabel(background, {.text = text,
                                 .at = row.at,
                                 .anchor = row.anchor,
                                 .look = row.look,
                                 .box = row.box,
                                 .align = row.align,
                                 .verticalAlign = VerticalAlign::Center});
}

}  // namespace

std::unique_ptr<KuiNewTradeConfirm> KuiNewTradeConfirm::Create(iCoreShell& shell, const KUiObjAtContRegion& object,
                                                               const KUiItemBuySelInfo& price, int mode) {
    // Checked before construction, because the constructor binds m_Background to a sprite of this
    // picture and has no way to return a failure.
    if (!engine::Picture(kBackground)) return nullptr;
    return std::make_unique<KuiNewTradeConfirm>(shell, object, price, mode);
}

KuiNewTradeConfirm::KuiNewTradeConfirm(iCoreShell& shell, const KUiObjAtContRegion& object,
                                       const KUiItemBuySelInfo& price, int mode)
    : KuiWindow(TouchPolicy::Modal),
      m_Shell(shell),
      m_Background(AddBackground(kBackground)),
      m_Object(object),
      m_Price(price),
      m_nMode(mode) {
    // Runs in the body, after all the initializers, since it reads the price, the object and the
    // mode.
    addDialogData();
}

DisplayText KuiNewTradeConfirm::GetTitleString(int mode) {
    switch (mode) {
        case NTCA_BUY: return "Mua";
        case NTCA_SELL: return "Bán";
        case NTCA_REPAIR: return "Sửa";
        default: return "Xác nhận";
    }
}

void KuiNewTradeConfirm::addDialogData() {
    // The holdings are not read again while the window is open, so every later clamp works with
    // this amount.
    m_nHoldings = m_Shell.GetOwnValue(m_Price.currency);
    // For anything but an own item with a valid index the id stays 0, which IsSameItem refuses.
    if (m_Object.kind == UOK_ITEM && IsItemIndex(m_Object.index)) m_uItemId = m_Shell.GetItem(m_Object.index).m_dwID;
    const auto [width, height] = m_Background.GetSize();

    AddText(m_Background, kTitleRow, GetTitleString(m_nMode));
    for (const ChoiceRow& choice : kChoices) {
        // onTap is captured by value, as the tap comes long after the loop has ended.
        auto& button = AddButton(m_Background, {.at = choice.at, .anchor = kCenter, .look = kChoiceButton},
                                 [this, onTap = choice.onTap] { (this->*onTap)(); });
        button.SetTitle(choice.title,
                        kButtonText.Style(
                            {.box = button.GetSize(), .align = Align::Center, .verticalAlign = VerticalAlign::Center}));
    }
    AddButton(m_Background, {.at = {width - 4, height - 24}, .anchor = kCenter, .look = kCloseButton},
              [this] { OnCancel(); });
    m_pIncrease = &AddButton(m_Background, {.at = kIncreaseAt, .anchor = kCenter, .look = kIncreaseButton},
                             [this] { OnIncreaseBuyNum(); });
    m_pDecrease = &AddButton(m_Background, {.at = kDecreaseAt, .anchor = kCenter, .look = kDecreaseButton},
                             [this] { OnDecreaseBuyNum(); });

    TextRow name = kNameRow;
    name.at.x = width / 2;
    AddText(m_Background, name, tcvn2utf8(m_Price.name));
    AddText(m_Background, kPricePromptRow, "Giá:");
    m_pPriceLabel = &AddText(m_Background, kPriceRow, {});
    if (const auto icon = GetMoneyUnitSprite(m_Price.currency); !icon.empty())
        AddPicture(m_Background, icon, kIconAt, kCenter);
    AddText(m_Background, kQuantityPromptRow, "Số luợng:");

    m_pEditBox = &m_Background.Add<engine::EditBox>(
        {.at = kQuantityAt, .anchor = kBottomLeft},
        engine::EditBoxOptions{
            .size = kQuantitySize,
            .style = TextLook{kTextSize, kTitleColor}.Style({.align = Align::Center, .font = kUiFont}),
            .mode = engine::InputMode::Numeric});
    m_pEditBox->SetColor(kBoxTint);
    m_pEditBox->SetTouchPriority(engine::kWidgetTouchPriority - 1);
    // With holdings of 80 and a price of 100 a purchase opens at 0; with 100 or more it opens at
    // 1.
    const bool cannotPay = m_nMode == NTCA_BUY && m_nHoldings < m_Price.tradePrice;
    m_pEditBox->SetText(cannotPay ? DisplayView("0") : DisplayView("1"));
    m_pEditBox->onEnd = [this] { OnCheckEditBoxInput(); };
    // Selling and repairing keep the quantity of 1 set above, so the total equals the price; their
    // requests in OnConfirm carry no quantity.
    if (m_nMode != NTCA_BUY) {
        m_pEditBox->SetEnabled(false);
        m_pIncrease->SetEnabled(false);
        m_pDecrease->SetEnabled(false);
    }
    // Must come last: it needs both the price label and the quantity in the edit box.
    OnUpdatePriceInfo();
}

// Parses the edit box each time, as no separate count is kept; 0 before the box exists.
int KuiNewTradeConfirm::Quantity() const { return m_pEditBox ? m_pEditBox->IntValue() : 0; }

void KuiNewTradeConfirm::SetQuantity(int quantity) {
    if (m_pEditBox) m_pEditBox->SetText(DisplayNumber(quantity));
}

void KuiNewTradeConfirm::OnUpdatePriceInfo() {
    if (!m_pPriceLabel || !m_pEditBox) return;
    // Widened before multiplying, so that 3 times 1,000,000,000 gives 3,000,000,000 and does not
    // overflow an int.
    const int64_t amount = static_cast<int64_t>(Quantity()) * m_Price.tradePrice;
    m_pPriceLabel->SetText(ConfirmPriceText(amount, m_Price.currency));
}

void KuiNewTradeConfirm::OnCheckEditBoxInput() {
    if (!m_pEditBox) return;
    int quantity = Quantity();
    // A price of 0 would divide by zero, so it sets no upper cap. With holdings of 250 and a price
    // of 100 the most is 2: a typed 5 becomes 2 and the increase button goes off.
    if (m_Price.tradePrice != 0) {
        const int most = m_nHoldings / m_Price.tradePrice;
        quantity = std::min(quantity, most);
        m_pIncrease->SetEnabled(quantity != most);
    }
    // The floor follows the cap, so it also catches a negative result of the cap.
    quantity = std::max(quantity, 0);
    m_pDecrease->SetEnabled(quantity != 0);
    SetQuantity(quantity);
    OnUpdatePriceInfo();
}

// May step one past the cap for a moment; the check that follows reads the box back and corrects
// it.
void KuiNewTradeConfirm::OnIncreaseBuyNum() {
    SetQuantity(Quantity() + 1);
    OnCheckEditBoxInput();
}

void KuiNewTradeConfirm::OnDecreaseBuyNum() {
    SetQuantity(Quantity() - 1);
    OnCheckEditBoxInput();
}

bool KuiNewTradeConfirm::IsSameItem() const {
    // The index test comes first because it guards the lookup in the pool. An id of 0 means that
    // none was recorded, and it must not match a slot whose id is 0 too.
    return IsItemIndex(m_Object.index) && m_uItemId != 0 && m_Shell.GetItem(m_Object.index).m_dwID == m_uItemId;
}

void KuiNewTradeConfirm::OnConfirm() {
    switch (m_nMode) {
        // A quantity of 0 buys nothing, yet the player confirmed it: the popup beneath closes as after a purchase.
        case NTCA_BUY:
            if (m_Object.kind == UOK_SHOP_GOODS && Quantity() > 0) {
                m_Shell.OperationRequest(OP_SHOP_BUY, m_Object, Quantity());
            }
            break;
        // The pool slot may have been given to another item while the window was open: that one is never sold.
        case NTCA_SELL:
            if (!IsSameItem()) return closePopLayer(kCancelChoice);
            m_Shell.OperationRequest(OP_SHOP_SELL, m_Object);
            break;
        case NTCA_REPAIR:
            if (!IsSameItem()) return closePopLayer(kCancelChoice);
            m_Shell.OperationRequest(OP_ITEM_REPAIR, m_Object);
            break;
    }
    // Reached after a sent request, after a purchase of 0, and for a mode outside the three cases,
    // which sends nothing.
    closePopLayer(kConfirmChoice);
}
