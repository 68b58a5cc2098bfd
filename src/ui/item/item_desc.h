// The popup that describes an item tapped in any item window: a card with its picture, name, stars, trade
// restrictions, description rows and action buttons, with the worn item's card beside it when the two compare. The
// same window also shows a line of free text at a point of the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/item_desc_actions.h"
#include "ui/item/item_desc_rows.h"
#include "ui/item/item_object.h"

class KItem;
class iCoreShell;

namespace engine {
class ListView;
}

// The item that a record of a window names: shop goods in the shop contexts, else an entry of Item. Null for none.
const KItem* DescribedItem(const iCoreShell& shell, const KUiItemdObject& record, int context);

// What the popup's buttons ask of the main game scene besides the core.
struct DescViews {
    IWindowStackView& windows;
    IChatInputView& chat;
    IHandInView& handIn;
};

// Its buttons act on the item only while its pool slot still holds the item it was opened for.
class KuiDesc final : public KuiWindow {
public:
    // `compared` is the worn item to show beside it; its index is 0 for none. The figures are FIGURE_FEMALE or
    // FIGURE_MALE.
    KuiDesc(iCoreShell& shell, const DescViews& views, const KUiItemdObject& record, int context, int figure,
            const KUiItemdObject& compared = {}, int comparedFigure = FIGURE_MALE);
    // Free text (a game text) at a point of the screen. It stays until another popup replaces it or its opener takes
    // it away.
    KuiDesc(iCoreShell& shell, const DescViews& views, DisplayView text, Vec2 point);

    const KUiItemdObject& Record() const { return m_Record; }
    int Context() const { return m_nContext; }
    bool IsCustomText() const { return m_bCustomText; }
    // Whether the worn item's card stands beside the item's.
    bool Compares() const { return m_pWornCard != nullptr; }
    // The buttons' tags, in their order.
    std::vector<int> ButtonTags() const;

    // A button's action, as a tap runs it.
    void oktouchEvent(int tag);

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    // item_desc.cpp
    void addItemDesc(int figure, bool beside);
    void addCompareItem(int figure);
    engine::Sprite& AddCard(Vec2 center);
    void AddHeader(engine::Sprite& card, const KItem& item, int figure, bool worn);
    void AddRows(const KItem& item, int index, bool worn);
    void addInfoItem(const DescRow& row);
    void addCustomDesc(DisplayView text, Vec2 point);

    // item_desc_actions.cpp
    void AddButtons(const KItem& item);
    void addButtonDesc(DisplayView title, int tag);
    bool IsSameItem() const;
    KUiObjAtContRegion ObjectIn(UiContainer container) const;
    void UseItem(UiContainer from, UiContainer to);
    void OpenConfirmation(UiContainer container, int mode);
    void tradeConfirmCallBack(int choice);
    void OpenQuickSlotChoice();
    void onButtonTouched(int tag);

    iCoreShell& m_Shell;
    DescViews m_Views;
    KUiItemdObject m_Record;
    KUiItemdObject m_Compared;
    int m_nContext = DESC_BAG;
    uint32_t m_uItemId = 0;  // of an own item, when the popup opened
    bool m_bCustomText = false;

    engine::Sprite* m_pItemCard = nullptr;
    engine::Sprite* m_pWornCard = nullptr;
    engine::ListView* m_pList = nullptr;  // of the card being built
    engine::Node* m_pButtonGroup = nullptr;
    std::vector<engine::Button*> m_Buttons;
    Size m_ButtonSize;
};
