// The modal window in which the player confirms buying goods, selling an own item to the open shop or repairing one.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class EditBox;
}

enum NEW_TRADE_CONFIRM_ACTION : int { NTCA_BUY = 0, NTCA_SELL = 1, NTCA_REPAIR = 2 };

// Reports kConfirmChoice or kCancelChoice. Only buying lets the player choose a quantity, which the holdings of the
// price's currency cap.
class KuiNewTradeConfirm final : public KuiWindow {
public:
    // Null without the background picture. The opener adds it as its child.
    static std::unique_ptr<KuiNewTradeConfirm> Create(iCoreShell& shell, const KUiObjAtContRegion& object,
                                                      const KUiItemBuySelInfo& price, int mode);

    KuiNewTradeConfirm(iCoreShell& shell, const KUiObjAtContRegion& object, const KUiItemBuySelInfo& price, int mode);

    int Quantity() const;

    static DisplayText GetTitleString(int mode);

    void OnIncreaseBuyNum();
    void OnDecreaseBuyNum();
    // Keeps the quantity within what the holdings pay for, and not below 0.
    void OnCheckEditBoxInput();
    void OnUpdatePriceInfo();
    void OnConfirm();
    void OnCancel() { closePopLayer(kCancelChoice); }

private:
    void addDialogData();
    void SetQuantity(int quantity);
    // Whether the own item that the window was opened for still lies in its pool slot.
    bool IsSameItem() const;

    iCoreShell& m_Shell;
    engine::Sprite& m_Background;
    KUiObjAtContRegion m_Object;
    KUiItemBuySelInfo m_Price;
    int m_nMode;
    uint32_t m_uItemId = 0;  // of an own item, when the window opened
    int m_nHoldings = 0;

    engine::Label* m_pPriceLabel = nullptr;
    engine::EditBox* m_pEditBox = nullptr;
    engine::Button* m_pIncrease = nullptr;
    engine::Button* m_pDecrease = nullptr;
};
