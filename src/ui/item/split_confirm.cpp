/*
 * Lets the player pick a number of pieces with two buttons or a numeric box and asks the core to
 * split them off the item. m_nCount holds the choice; the buttons and OnEditEnd change it within 1
 * and Limit(), and ShowCount writes it back to the box. The item's id is noted when the window
 * opens and compared again in OnConfirm, because the pool index alone does not identify the item.
 * The controls are built in steps that stop at the first missing picture, so the handlers must
 * cope without an edit box.
 */
#include "ui/item/split_confirm.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/layer.h"
#include "engine/widgets/edit_box.h"

namespace {

// The window is built only where the packs carry the dialog's sprites, though it shows none of them.
const std::string& InputBarSprite() { return "\\Spr\\Ui4\\特殊对话条\\输入文字条00.spr"_gbk; }
const std::string& BuyBarSprite() { return "\\Spr\\Ui4\\特殊对话条\\买进00.spr"_gbk; }
const std::string& ConfirmSprite() { return "\\spr\\Ui4\\按钮\\确定00.spr"_gbk; }
const std::string& CancelSprite() { return "\\spr\\Ui4\\按钮\\取消00.spr"_gbk; }

constexpr ButtonLook kChoiceButton{"ui/for_sale/button-normal.png", "ui/for_sale/button-click.png"};
constexpr ButtonLook kSplitCloseButton{"ui/equip/btt-close-normal.png", "ui/equip/btt-close-selected.png"};
constexpr ButtonLook kPlusButton{"ui/for_sale/bt.png", "ui/for_sale/bt-click.png"};
constexpr ButtonLook kMinusButton{"ui/for_sale/bt_2.png", "ui/for_sale/bt-click_2.png"};
constexpr int kCloseTag = 1007;
constexpr Color kNameColor = kInkColor;
constexpr Color kPanelColor{187, 173, 146};
constexpr Size kPanelSize{320, 57};

}  // namespace

std::unique_ptr<KuiTradeConfirm> KuiTradeConfirm::Create(iCoreShell& shell, const KUiObjAtContRegion& object,
                                                         const KUiItemBuySelInfo& price, int mode) {
    // Tested before construction, so a caller gets either a window or null and never has to close
    // a useless one.
    if (!SprPicture(InputBarSprite())) return nullptr;
    return std::make_unique<KuiTradeConfirm>(shell, object, price, mode);
}

KuiTradeConfirm::KuiTradeConfirm(iCoreShell& shell, const KUiObjAtContRegion& object, const KUiItemBuySelInfo& price,
                                 int mode)
    : KuiWindow(TouchPolicy::Modal),
      m_Shell(shell),
      m_Background(AddBackground("ui/for_sale/bg.png", VisibleSize().Center() + Vec2(270, -35))),
      m_Object(object),
      m_Price(price),
      m_nMode(mode) {
    addDialogData();
}

// Reads the item anew on each call, so a stack that shrinks or grows while the window is open
// moves the limit. A stack of 10 gives 9, and a stack of 1 gives max(0, 1) = 1. The result is
// never below 1, which the clamp in OnEditEnd needs.
int KuiTradeConfirm::Limit() const {
    if (m_Object.kind != UOK_ITEM || !IsItemIndex(m_Object.index)) return 1;
    const KItem& item = m_Shell.GetItem(m_Object.index);
    return item.IsStackable() ? std::max(item.m_nStackCount - 1, 1) : 1;
}

void KuiTradeConfirm::addDialogData() {
    // Comes before the first early return, so the id is known to OnConfirm however many controls
    // get built.
    if (m_Object.kind == UOK_ITEM && IsItemIndex(m_Object.index)) m_uItemId = m_Shell.GetItem(m_Object.index).m_dwID;
    if (!SprPicture(BuyBarSprite())) return;
    const auto [width, height] = m_Background.GetSize();

    AddLabel(m_Background, {.text = "Tách", .at = {width / 2, height - 20}, .anchor = kCenter, .look = {24}});
    AddButton(m_Background,
              {.at = {width - 15, height - 15}, .anchor = kCenter, .look = kSplitCloseButton, .tag = kCloseTag},
              [this] { OnCancel(); });
    // The handler is taken by value and moved on, so each button owns its own callable.
    const auto addChoice = [this](DisplayView title, Vec2 at, Vec2 anchor, std::function<void()> onTap) {
        AddButton(m_Background,
                  {.title = title, .at = at, .anchor = anchor, .look = kChoiceButton, .titleLook = kActionButtonText},
                  std::move(onTap));
    };
    // The order decides what remains when a picture is missing. Without the confirm picture there
    // is just the title and the close button. Without the cancel picture the confirm button works
    // but there is no edit box, and the count stays 1.
    if (!SprButtonPictures(ConfirmSprite())) return;
    addChoice(" Xác nhận ", {40, 35}, kBottomLeft, [this] { OnConfirm(); });
    if (!SprButtonPictures(CancelSprite())) return;
    addChoice(" Huỷ ", {width - 40, 35}, kBottomRight, [this] { OnCancel(); });

    AddLabel(m_Background, {.text = tcvn2utf8(m_Price.name),
                            .at = {width / 2, height - 100},
                            .anchor = kCenter,
                            .look = {24, kNameColor}});
    // Half of the panel's 320 units to the left of the middle, which centres it.
    auto& panel = m_Background.Add<engine::ColorLayer>({.at = {width / 2 - 160, height - 190}},
                                                       kPanelColor.WithAlpha(engine::kOpaque), kPanelSize);
    // The two buttons stick out 7 units beyond the panel on either side: one starts at -7, the
    // other ends at 327.
    AddButton(panel, {.at = {-7, 28}, .anchor = kMiddleLeft, .look = kMinusButton}, [this] { OnMinus(); });
    AddButton(panel, {.at = {327, 28}, .anchor = kMiddleRight, .look = kPlusButton}, [this] { OnPlus(); });
    m_pEditBox = &panel.Add<engine::EditBox>(
        {.at = kPanelSize.Center(), .anchor = kCenter},
        engine::EditBoxOptions{.size = {120, 60},
                               .style = TextLook{22, kDialogTextColor}.Style({.align = Align::Center, .font = kUiFont}),
                               .mode = engine::InputMode::Numeric});
    m_pEditBox->SetTouchPriority(engine::kWidgetTouchPriority - 1);
    m_pEditBox->onEnd = [this] { OnEditEnd(); };
    ShowCount();
}

// The box merely mirrors m_nCount, so every change of the count has to end with this call. Without
// a box it does nothing.
void KuiTradeConfirm::ShowCount() {
    if (m_pEditBox) m_pEditBox->SetText(DisplayNumber(m_nCount));
}

// Stops at 1, since splitting off nothing has no meaning here. The text is rewritten even if the
// count did not change.
void KuiTradeConfirm::OnMinus() {
    if (m_nCount > 1) --m_nCount;
    ShowCount();
}

// Stops at Limit(), so a stack of 5 can be raised to 4 and no further.
void KuiTradeConfirm::OnPlus() {
    if (m_nCount < Limit()) ++m_nCount;
    ShowCount();
}

// Forces a typed number into the range: with a limit of 9, an entry of 0 becomes 1 and 50 becomes
// 9. The box then shows the corrected number.
void KuiTradeConfirm::OnEditEnd() {
    if (!m_pEditBox) return;
    m_nCount = std::clamp(m_pEditBox->IntValue(), 1, Limit());
    ShowCount();
}

void KuiTradeConfirm::OnConfirm() {
    // Editing is ended first, so that a number still being typed can pass through OnEditEnd before
    // m_nCount is used.
    if (m_pEditBox && m_pEditBox->IsEditing()) m_pEditBox->EndEditing();
    // The pool slot may have been given to another item while the window was open.
    const bool same = IsItemIndex(m_Object.index) && m_Shell.GetItem(m_Object.index).m_dwID == m_uItemId;
    // A changed item closes the window as cancelled, and no request is sent.
    if (!same) return closePopLayer(kCancelChoice);
    // The request goes out before the window closes; no member is used after closePopLayer.
    if (m_nCount > 0) m_Shell.OperationRequest(OP_SPLIT_ITEM, m_Object, m_nCount);
    closePopLayer(kConfirmChoice);
}
