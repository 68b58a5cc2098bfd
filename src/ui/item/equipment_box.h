// The sixteen equipment boxes that the bag's equipment page and the view of another player's equipment share: a box
// picture with its caption for each place that has one, and over it the worn item's icon, a clear square that takes
// its touches and the marks of full attributes and full enhancement. Nodes are found by names made from the place's
// name: "box_%s", "box_click_%s", "%s", "%s_color", "%s_maxattr" and "%s_maxenhance".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/item/item_position.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/texture.h"

class KItem;
class iCoreShell;

struct EquipBoxLayout {
    std::string_view name;     // in node names
    std::string_view picture;  // of the empty box; a place without one has no box
    std::string_view pressed;  // shown instead while the box's item is touched; none when empty
    engine::Vec2 at;           // the box's top-left corner: x from the left edge, y down from the top
    std::string_view caption;  // a display text
};
// By the window's box number, which is the row of the core's equipment records.
using EquipBoxTable = std::array<EquipBoxLayout, PLACE_COUNT>;

struct EquipBoxLook {
    int boxZ = 1;
    float captionSize = 15;
    engine::Color captionColor{233, 232, 226};
};

// Whether the item's attributes all reached their maximum: the first is present, and each present one has its
// maximum flag or was generated at the top level.
bool HasAllMaxAttribs(const KItem& item);
// An enhancement above this level earns the full-enhancement mark.
inline constexpr int kFullEnhanceAbove = 11;

// The large picture of a worn item: for a sex-specific item the variant of the wearer's sex, else the other one,
// else the default item picture.
engine::Picture EquipPicture(const KItem& item, bool male);

class EquipmentBoxes {
public:
    // `top` is the height from which the table's y is measured, normally the parent's.
    EquipmentBoxes(iCoreShell& shell, engine::Node& parent, const EquipBoxTable& table, const EquipBoxLook& look,
                   float top);

    // The box pictures with their captions.
    void Build();

    // Shows the item in the box or takes it out again. Nothing happens for a place without a box, before Build, or,
    // on adding, for an index outside the pool. A box that already shows an item changes its picture and keeps its
    // marks.
    void Set(int box, int item, bool added, bool male);
    // The item shown in the box; 0 for none.
    int ItemAt(int box) const { return IsBox(box) ? m_Items[box] : 0; }

    // Tints the touched box's icon yellow and every other white, and swaps in the pressed pictures; gives the touched
    // box, or -1. The point is in screen coordinates.
    int Touch(engine::Vec2 point);
    // The touched area of a box that shows an item, in screen coordinates; empty otherwise.
    engine::Rect TouchRect(int box) const;

    engine::Node* Icon(int box) const { return Find(box, ""); }
    engine::Node* Mark(int box, bool enhance) const { return Find(box, enhance ? "_maxenhance" : "_maxattr"); }

private:
    static bool IsBox(int box) { return box >= 0 && box < PLACE_COUNT; }
    engine::Node* Find(int box, std::string_view suffix) const;
    engine::Node* BoxPicture(int box, bool pressed) const;
    engine::Rect BoxRect(int box) const;  // in the parent's space

    iCoreShell& m_Shell;
    engine::Node& m_Parent;
    const EquipBoxTable& m_Table;
    EquipBoxLook m_Look;
    float m_fTop;
    std::array<int, PLACE_COUNT> m_Items{};
};
