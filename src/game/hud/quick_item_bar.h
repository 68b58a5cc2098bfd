// The cells above the skill pad that show and use the first of the quick-use items.
#pragma once

#include <array>

#include "engine/node.h"

class WindowStack;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// It follows g_cImeItem by itself.
class QuickItemBar final : public engine::Node {
public:
    explicit QuickItemBar(const WindowStack& windows);

    // Fills g_cImeItem from the character's task values.
    void LoadTaskSetting();
    void Refresh();
    // Shows an item and how many of its kind the bag holds; for 0, empties the cell.
    void UpdateImmediaItem(int cell, int item);

private:
    struct Cell {
        engine::Sprite* picture = nullptr;
        engine::Label* stack = nullptr;
    };

    void mainImmediaCallback(int cell);

    const WindowStack& m_Windows;
    std::array<Cell, 4> m_Cells;
};
