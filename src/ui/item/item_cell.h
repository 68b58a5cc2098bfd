// The item cell that the item windows share: an icon, a square that takes the cell's touches and tints it, a quality
// border and a stack or enhancement label, kept in the window's grid node under names made from the item's server id,
// with a table from the icon's name to the cell's record. Each window gives its own geometry and colours.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/base/border_light.h"
#include "ui/item/item_object.h"

class KItem;
class iCoreShell;

// The names of a cell's four nodes: "item_%u", "item_%u_color", "item_%u_border" and "item_%u_stack".
struct ItemCellKeys {
    explicit ItemCellKeys(uint32_t serverId);

    std::string icon, square, border, stack;
};

// How a window's cells look. The square is also the tint that says whether the player can use the item.
struct ItemCellLook {
    engine::Rgba square{0, 93, 57, 150};  // as the square is made
    engine::Rgba usable = square;         // after SetCannotUse(false)
    engine::Rgba unusable{128, 0, 0, 150};
    int squareZ = 0;
    float iconScale = 1;
    bool borderByQuality = false;  // the item's quality colour, black (nothing) below quality 2; else borderColor
    engine::Color borderColor{189, 40, 255};
    bool stackLabel = true;
    std::string_view enhancePrefix = "+";  // before the enhancement level
};

// Where one cell's nodes lie, in the grid node's space. The stack label sits 3 right of and 3 above the square.
struct ItemCellPlace {
    engine::Vec2 iconCenter;
    engine::Rect square;
    engine::Rect border;
};

// A grid of cells of one size with even gaps, measured from the top of its node: the cell at (column, row) has its
// top-left corner at (origin.x + pitch * column, top - origin.y - pitch * row).
struct ItemGrid {
    engine::Vec2 origin;  // x from the left, y down from `top`
    float top = 0;
    float cell = 65;
    float pitch = 71;
    engine::Size square;       // a fixed touch square; when empty, the item's area less 2 each way
    float borderInset = 2;     // the border is the item's area less this each way
    engine::Vec2 borderShift;  // from the square's corner

    ItemCellPlace Place(int column, int row, int width, int height) const;
    // The rectangle of the single cell at (column, row).
    engine::Rect CellRect(int column, int row) const;
};

inline constexpr engine::Color kTouchedIconTint = engine::kYellow;

// "#7" or "+7" for enhanced equipment, the count for a stack, else empty; and the colour it is shown in.
struct StackText {
    std::string text;
    engine::Color color = engine::kWhite;
};
StackText ItemStackText(const KItem& item, std::string_view enhancePrefix);

// Frame 0 of the item's sprite, or of the default item picture when it has none that loads.
engine::Picture ItemPicture(const KItem& item);

class ItemCells {
public:
    using Table = std::map<std::string, KUiItemdObject>;

    ItemCells(iCoreShell& shell, engine::Node& grid, const ItemCellLook& look)
        : m_Shell(shell), m_Grid(grid), m_Look(look) {}

    // Makes the nodes of the record's item that are missing, places them all and records the cell under the icon's
    // name. Null, changing nothing, for an index outside the pool.
    KUiItemdObject* Add(const KUiItemdObject& record, const ItemCellPlace& place);
    // The nodes alone, for a window that keeps its records otherwise. False for an index outside the pool.
    bool AddNodes(int item, const ItemCellPlace& place);
    // Removes the item's nodes and its entry.
    void Remove(int item);
    void RemoveNodes(int item);
    // Removes the nodes of every entry but those of `keep`, and empties the table.
    void Clear(int keep = 0);

    Table& Entries() { return m_Table; }
    const Table& Entries() const { return m_Table; }
    KUiItemdObject* Find(int item);

    engine::Sprite* Icon(int item) const;
    engine::Sprite* Square(int item) const;
    BorderLight* Border(int item) const;
    engine::Label* Stack(int item) const;

    void ShowNodes(int item, bool shown);
    // The icon alone stays as it is.
    void ShowDecorations(int item, bool shown);
    void RefreshStack(int item);
    void SetCannotUse(int item, bool cannot);
    // Each frame: every entry's stack text, and whether the character may use its item as the core says.
    void RefreshAll();
    // Moves the icon back over its square's cell.
    void PlaceIcon(int item, engine::Vec2 center);

    // Tints every entry's icon: yellow for the first entry whose visible square holds the point (in the grid node's
    // space), white for the others. Gives that entry, or null.
    KUiItemdObject* TouchAt(engine::Vec2 point);
    // The square's rectangle in the grid node's space; empty when it has none.
    engine::Rect SquareRect(int item) const;

private:
    // Of an item in the pool.
    ItemCellKeys KeysOf(int item) const;

    iCoreShell& m_Shell;
    engine::Node& m_Grid;
    ItemCellLook m_Look;
    Table m_Table;
};
