// One room of a player's items: a grid whose cells hold item indices, and the room's money.
#pragma once

#include <optional>
#include <vector>

struct GridCell {
    int x = 0;
    int y = 0;

    bool operator==(const GridCell&) const = default;
};

class KInventory {
public:
    struct PlacedItem {
        int index = 0;
        GridCell cell;  // its top-left one
    };

    // An empty grid without money.
    void Init(int width, int height);
    void Clear();
    // Empties the cells and keeps the money.
    void ClearItem();

    // Both refuse a block that leaves the grid. PlaceItem does not ask whether the cells are free.
    bool PlaceItem(int x, int y, int index, int width, int height);
    bool PickUpItem(int x, int y, int width, int height);

    // The item whose top-left cell this is; 0 for an empty cell; -1 for an item's other cells and outside the grid.
    int FindItem(int x, int y) const;
    bool CheckRoom(int x, int y, int width, int height) const;
    // Whether the block lies inside the grid.
    bool Contains(int x, int y, int width, int height) const;
    // The first free block, row by row.
    std::optional<GridCell> FindRoom(int width, int height) const;
    // The first item, row by row, whose top-left cell is not before `from`.
    std::optional<PlacedItem> GetNextItem(GridCell from = {}) const;
    // The first item of the same kind and level as item `index`, which may be that item itself.
    std::optional<PlacedItem> FindSameItem(int index) const;
    // Counts pieces, not stacks.
    int CalcSameDetailType(int genre, int detail, int particular, int level) const;
    int CalcItemWeight() const;

    // Refuses a negative amount.
    bool SetMoney(int money);
    int GetMoney() const { return m_nMoney; }

private:
    int At(int x, int y) const { return m_Cells[x + y * m_nWidth]; }
    void Fill(int x, int y, int width, int height, int index);
    std::optional<PlacedItem> After(const PlacedItem& item) const {
        return GetNextItem({item.cell.x + 1, item.cell.y});
    }

    std::vector<int> m_Cells;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nMoney = 0;
};
