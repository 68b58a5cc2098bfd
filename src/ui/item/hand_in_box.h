// The hand-in box: up to a given number of bag items, laid in from their detail popups, that the player hands over
// together. The items stay in the bag meanwhile; the bag only hides them.
#pragma once

#include <cstdint>
#include <vector>

#include "base/game_text.h"
#include "engine/label.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/item_cell.h"

class KuiExchangeItem final : public KuiWindow {
public:
    // The most server ids that one hand-in carries, and so the most items that the box takes.
    static constexpr int kMostItems = 15;
    static constexpr int kConfirmTag = 1, kCancelTag = 2;

    KuiExchangeItem(iCoreShell& shell, IDescView& descs, const DisplayText& caption, int capacity);

    // False when a button's picture is missing: the opener then removes it at once.
    bool IsReady() const { return m_bReady; }

    // A bag item's cell. True when the item lies in the box afterwards, false when the box was full.
    bool addItem(const KUiItemdObject& cell);
    // Taking out an item that is not there only lays the box out again.
    void removeItem(const KUiItemdObject& cell);

    // The server ids that confirming sends, in the box's order.
    std::vector<uint32_t> SubmitList() const;
    int Count() const { return static_cast<int>(m_Cells.Entries().size()); }
    int Capacity() const { return m_nCapacity; }
    const ItemCells& Cells() const { return m_Cells; }

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void addDialogData(const DisplayText& caption, int capacity);
    void updateItem();
    void RemoveAllNodes();
    void buttonCallBackFunc(int tag);

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    engine::Sprite* m_pBackground = nullptr;
    engine::Label* m_pCount = nullptr;
    ItemCells m_Cells;
    ItemGrid m_Grid;
    int m_nCapacity = 0;
    bool m_bReady = false;
};
