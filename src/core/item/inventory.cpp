/*
 * Keeps one room as a flat, row-by-row array in which an item writes its pool index into each cell
 * it covers and 0 marks a free cell. Callers look for space with FindRoom or CheckRoom and then
 * place the item. The searches and totals walk the grid through GetNextItem, which relies on
 * FindItem to report an item at its top-left cell alone. The grid holds indices only; kind, level
 * and weight are read from the Item pool.
 */
#include "core/item/inventory.h"

#include <algorithm>

#include "base/wrapping.h"
#include "core/item/item.h"

void KInventory::Init(int width, int height) {
    m_nWidth = width;
    m_nHeight = height;
    m_nMoney = 0;
    m_Cells.assign(static_cast<size_t>(width) * height, 0);
}

void KInventory::Clear() {
    ClearItem();
    m_nMoney = 0;
}

void KInventory::ClearItem() { std::ranges::fill(m_Cells, 0); }

bool KInventory::Contains(int x, int y, int width, int height) const {
    // Subtracting from the grid size, rather than adding to x or y, cannot overflow on a huge
    // width or height.
    return x >= 0 && y >= 0 && width > 0 && height > 0 && width <= m_nWidth - x && height <= m_nHeight - y;
}

// Does no range check, so callers must ask Contains first.
void KInventory::Fill(int x, int y, int width, int height, int index) {
    for (int row = y; row < y + height; ++row) std::fill_n(&m_Cells[x + row * m_nWidth], width, index);
}

bool KInventory::PlaceItem(int x, int y, int index, int width, int height) {
    if (!IsItemIndex(index) || !Contains(x, y, width, height)) return false;
    Fill(x, y, width, height, index);
    return true;
}

// Clears the block whatever it holds, so the caller must pass the item's own corner and size.
bool KInventory::PickUpItem(int x, int y, int width, int height) {
    if (!Contains(x, y, width, height)) return false;
    Fill(x, y, width, height, 0);
    return true;
}

int KInventory::FindItem(int x, int y) const {
    if (!Contains(x, y, 1, 1)) return -1;
    const int index = At(x, y);
    // For a 2 by 2 item at (3, 1), cell (4, 1) has the same index to its left and gives -1, while
    // (3, 1) differs on both sides and gives the index.
    const bool isTopLeft = (x == 0 || At(x - 1, y) != index) && (y == 0 || At(x, y - 1) != index);
    return index == 0 || isTopLeft ? index : -1;
}

bool KInventory::CheckRoom(int x, int y, int width, int height) const {
    if (!Contains(x, y, width, height)) return false;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (At(column, row) != 0) return false;
        }
    }
    return true;
}

std::optional<GridCell> KInventory::FindRoom(int width, int height) const {
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            if (CheckRoom(x, y, width, height)) return GridCell{x, y};
        }
    }
    return std::nullopt;
}

std::optional<KInventory::PlacedItem> KInventory::GetNextItem(GridCell from) const {
    for (int y = from.y; y < m_nHeight; ++y) {
        // Only the first row starts at from.x. After may pass an x equal to the width, and the
        // search then moves on to the next row.
        for (int x = y == from.y ? from.x : 0; x < m_nWidth; ++x) {
            if (const int index = FindItem(x, y); index > 0) return PlacedItem{index, {x, y}};
        }
    }
    return std::nullopt;
}

std::optional<KInventory::PlacedItem> KInventory::FindSameItem(int index) const {
    if (!IsItemIndex(index)) return std::nullopt;
    const KItem& wanted = Item[index];
    for (auto placed = GetNextItem(); placed; placed = After(*placed)) {
        const KItem& item = Item[placed->index];
        // Nature and attributes are not compared.
        if (item.IsSimilar(wanted) && item.m_nLevel == wanted.m_nLevel) return placed;
    }
    return std::nullopt;
}

int KInventory::CalcSameDetailType(int genre, int detail, int particular, int level) const {
    int pieces = 0;
    for (auto placed = GetNextItem(); placed; placed = After(*placed)) {
        const KItem& item = Item[placed->index];
        if (item.IsOfKind(genre, detail, particular) && item.m_nLevel == level) AddTo(pieces, item.GetPieceCount());
    }
    return pieces;
}

int KInventory::CalcItemWeight() const {
    int weight = 0;
    for (auto placed = GetNextItem(); placed; placed = After(*placed))
        AddTo(weight, Item[placed->index].GetTotalWeight());
    return weight;
}

bool KInventory::SetMoney(int money) {
    if (money < 0) return false;
    m_nMoney = money;
    return true;
}
