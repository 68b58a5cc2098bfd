// The cells above the skill pad that show and use the first of the quick-use items.
#pragma once

#include <array>

#include "engine/node.h"

class WindowStack;
class iCoreShell;

namespace engine {
class Label;
class Menu;
class PictureItem;
class Sprite;
}  // namespace engine

inline constexpr int kQuickItemCells = 4;

// It follows the quick-use slots by itself.
class QuickItemBar final : public engine::Node {
public:
    QuickItemBar(iCoreShell& shell, const WindowStack& windows);

    // Fills the quick-use slots from the character's task values.
    void LoadTaskSetting();
    void Refresh();
    // Shows an item and how many of its kind the bag holds; for 0, empties the cell.
    void UpdateImmediaItem(int cell, int item);

    // For tests: the cell's count, or null while it is empty.
    const engine::Label* StackOf(int cell) const;

private:
    struct Cell {
        engine::PictureItem* frame = nullptr;
        engine::Sprite* picture = nullptr;
        engine::Label* stack = nullptr;
    };

    void mainImmediaCallback(int cell);

    iCoreShell& m_Shell;
    const WindowStack& m_Windows;
    engine::Menu& m_pQuickItemMenu;
    std::array<Cell, kQuickItemCells> m_Cells;
};
