// The modal window in which the player chooses how many pieces to take off a stack of an own bag item.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class EditBox;
}

inline constexpr int kSplitMode = 4;

// Reports kConfirmChoice or kCancelChoice. At most the stack less one piece can be split off.
class KuiTradeConfirm final : public KuiWindow {
public:
    // Null without the input bar's picture. The opener adds it as its child.
    static std::unique_ptr<KuiTradeConfirm> Create(iCoreShell& shell, const KUiObjAtContRegion& object,
                                                   const KUiItemBuySelInfo& price, int mode);

    KuiTradeConfirm(iCoreShell& shell, const KUiObjAtContRegion& object, const KUiItemBuySelInfo& price, int mode);

    int Count() const { return m_nCount; }
    // The most pieces that can be split off: the stack less one, and 1 for an item that does not stack.
    int Limit() const;

    void OnMinus();
    void OnPlus();
    void OnEditEnd();
    void OnConfirm();
    void OnCancel() { closePopLayer(kCancelChoice); }

private:
    void addDialogData();
    void ShowCount();

    iCoreShell& m_Shell;
    engine::Sprite& m_Background;
    KUiObjAtContRegion m_Object;
    KUiItemBuySelInfo m_Price;
    int m_nMode;
    uint32_t m_uItemId = 0;  // of the own item, when the window opened
    int m_nCount = 1;
    engine::EditBox* m_pEditBox = nullptr;
};
