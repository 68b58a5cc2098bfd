// The item cell and the equipment boxes that the item windows share.
#include <gmock/gmock.h>

#include "support/item_fixture.h"
#include "ui/item/equipment_box.h"
#include "ui/item/item_cell.h"

namespace {

using engine::Rect;
using engine::Vec2;
using sample::Gear;

// The cells and boxes under test hang their nodes under m_Grid, so a test can look them up by name
// there and count its children to find leftovers.
class ItemCellTest : public support::ItemFixture {
protected:
    static constexpr float kBagTop = 690;

    // The cell size and pitch are left at their defaults, which the expected numbers below show as
    // 65 and 71. Heights grow upwards, so a row further down has a smaller y, counted back from
    // kBagTop.
    static ItemGrid BagGrid() {
        return {.origin = {8, 190}, .top = kBagTop, .square = {50, 50}, .borderInset = 3, .borderShift = {0, -5}};
    }

    engine::Node m_Grid;
};

// An item's area is its width and height times the cell size, without the gaps between cells. In
// the first case 2 by 3 cells of 65 give 130 by 195, and half of 195 is taken as 97. The icon's
// centre is then x = 213 + 8 + 65 = 286 and y = 690 - (142 + 190 + 97) = 261.
TEST_F(ItemCellTest, GridsPlaceCellsFromTheTop) {
    const struct {
        ItemGrid grid;
        int column, row, width, height;
        Vec2 icon;
        Rect square, border;
    } kCases[] = {
        // The bag: a fixed touch square in the lower left of the area, and a border lowered by 5.
        {BagGrid(),
         3,
         2,
         2,
         3,
         {71 * 3 + 8 + 65, kBagTop - (71 * 2 + 190 + 97)},
         Rect(71 * 3 + 9, kBagTop - (71 * 2 + 190 + 195 - 1), 50, 50),
         Rect(71 * 3 + 9, kBagTop - (71 * 2 + 190 + 195 - 1) - 5, 127, 192)},
        // A grid of 50-unit cells 56 apart, whose square covers the item's area.
        {{.origin = {32, 95}, .top = 400, .cell = 50, .pitch = 56},
         1,
         0,
         1,
         2,
         {32 + 56 + 25, 400 - (95 + 50)},
         Rect(33 + 56, 400 - (95 + 100 - 1), 48, 98),
         Rect(33 + 56, 400 - (95 + 100 - 1), 48, 98)},
    };
    for (const auto& c : kCases) {
        const ItemCellPlace place = c.grid.Place(c.column, c.row, c.width, c.height);
        EXPECT_EQ(place.iconCenter, c.icon);
        EXPECT_EQ(place.square, c.square);
        EXPECT_EQ(place.border, c.border);
    }
    // The rectangle is given by its lower left corner, so y also takes off the cell's own height:
    // 690 - (190 + 65) - 426 = 9, with x = 8 + 284 = 292.
    EXPECT_EQ(BagGrid().CellRect(4, 6), Rect(8 + 71 * 4, kBagTop - 255 - 71 * 6, 65, 65));
}

// The levels stand on both sides of each change of colour: 5 is white, 6 to 9 purple, 10 yellow.
// The prefix goes before an enhancement only; a stack shows its bare count, and an item with
// neither shows no text.
TEST_F(ItemCellTest, StackTextShowsEnhancementOrCount) {
    const struct {
        sample::ItemKind kind;
        support::ItemGift gift;
        std::string text;
        engine::Color color;
    } kCases[] = {
        {Gear(EQUIP_HELM), {}, "", engine::kWhite},
        {Gear(EQUIP_HELM), {.enhanceLevel = 5}, "#5", engine::kWhite},
        {Gear(EQUIP_HELM), {.enhanceLevel = 6}, "#6", {156, 32, 239}},
        {Gear(EQUIP_HELM), {.enhanceLevel = 9}, "#9", {156, 32, 239}},
        {Gear(EQUIP_HELM), {.enhanceLevel = 10}, "#10", engine::kYellow},
        {sample::kLifePotion, {.count = 25}, "25", engine::kWhite},
        {sample::kElderLetter, {}, "", engine::kWhite},
    };
    int cell = 0;
    for (const auto& c : kCases) {
        // Five cases fill a row of the bag before the next row starts, so no item is given a cell
        // that is already taken: the sixth case goes to column 0 of row 1.
        const int item = Give(c.kind, {POS_BAG, cell % 5, cell / 5}, c.gift);
        ++cell;
        ASSERT_NE(item, 0);
        const StackText text = ItemStackText(Item[item], "#");
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.color, c.color) << c.text;
    }
}

TEST_F(ItemCellTest, CellsKeepOneSetOfNodesAnItemAndLetTheDraggedOneBe) {
    ItemCells cells(*g_pCoreShell, m_Grid,
                    {.square = {128, 0, 0, 244}, .usable = {0, 93, 57, 0}, .unusable = {128, 0, 0, 244}});
    const int first = Give(Gear(EQUIP_HELM), {POS_BAG, 0, 0});
    const int second = Give(sample::kLifePotion, {POS_BAG, 1, 0}, {.count = 3});
    const auto record = [](int item, int column) {
        return KUiItemdObject{.kind = UOK_ITEM, .index = item, .column = column, .width = 1, .height = 1};
    };
    ASSERT_TRUE(cells.Add(record(first, 0), BagGrid().Place(0, 0, 1, 1)));
    ASSERT_TRUE(cells.Add(record(second, 1), BagGrid().Place(1, 0, 1, 1)));
    // Adding the same item again succeeds but must reuse its nodes. The counts below would
    // otherwise be 12 nodes and 3 entries instead of 8 and 2.
    ASSERT_TRUE(cells.Add(record(second, 1), BagGrid().Place(1, 0, 1, 1)));
    // Index 0 stands for no item and is refused.
    EXPECT_FALSE(cells.Add(record(0, 2), BagGrid().Place(2, 0, 1, 1)));

    // Node names are built from the item's m_dwID, not from its index in the pool. Each item has
    // four nodes: the icon under the bare key, and its colour square, border and stack text.
    const std::string key = "item_" + std::to_string(Item[second].m_dwID);
    for (const std::string& name : {key, key + "_color", key + "_border", key + "_stack"}) {
        EXPECT_NE(m_Grid.FindByName(name), nullptr) << name;
    }
    EXPECT_EQ(m_Grid.Children().size(), 8u);
    EXPECT_EQ(cells.Entries().size(), 2u);
    EXPECT_EQ(cells.Stack(second)->Text(), "3");

    // A touch finds the square's cell and tints its icon; a hidden square takes no touch.
    const Vec2 onSecond = BagGrid().Place(1, 0, 1, 1).square.Center();
    EXPECT_EQ(cells.TouchAt(onSecond), cells.Find(second));
    EXPECT_EQ(cells.Icon(second)->GetColor(), engine::kYellow);
    EXPECT_EQ(cells.Icon(first)->GetColor(), engine::kWhite);
    // Hiding the decorations leaves the icon in view, but the square is what takes touches, so the
    // cell can no longer be hit.
    cells.ShowDecorations(second, false);
    EXPECT_EQ(cells.TouchAt(onSecond), nullptr);
    EXPECT_TRUE(cells.Icon(second)->IsVisible());

    // A tint that stops applying and applies again shows again.
    cells.SetCannotUse(first, false);
    // The fourth number of the configured colour becomes the square's opacity: 0 for a usable
    // item, 244 for one that cannot be used. The red has to be set again along with the opacity,
    // since the usable colour differs in both.
    EXPECT_EQ(cells.Square(first)->Opacity(), 0);
    cells.SetCannotUse(first, true);
    EXPECT_EQ(cells.Square(first)->Opacity(), 244);
    EXPECT_EQ(cells.Square(first)->GetColor(), engine::Color(128, 0, 0));

    // Clear forgets every entry but spares the nodes of the item passed to it. That item's icon
    // can still be found, yet its nodes now stay until RemoveNodes is called for it.
    cells.Clear(second);
    EXPECT_TRUE(cells.Entries().empty());
    EXPECT_EQ(cells.Icon(first), nullptr);
    EXPECT_NE(cells.Icon(second), nullptr);
    cells.RemoveNodes(second);
    EXPECT_TRUE(m_Grid.Children().empty());
}

// An attribute is at its maximum by its nAtMaximum flag or by a level of 25600 in the same slot.
// The empty slot 1 between the two filled ones does no harm, but an empty slot 0 makes the answer
// false even though slot 2 is still at its maximum.
TEST_F(ItemCellTest, AllAttributesAtTheirMaximum) {
    KItem item;
    EXPECT_FALSE(HasAllMaxAttribs(item));
    item.m_aryMagicAttrib[0] = {.nAttribType = 3, .nAtMaximum = 1};
    EXPECT_TRUE(HasAllMaxAttribs(item));
    item.m_aryMagicAttrib[2] = {.nAttribType = 5};
    EXPECT_FALSE(HasAllMaxAttribs(item));
    item.m_nMagicLevels[2] = 25600;
    EXPECT_TRUE(HasAllMaxAttribs(item));
    item.m_aryMagicAttrib[0] = {};
    EXPECT_FALSE(HasAllMaxAttribs(item));
}

// A row's position in this table is its box number. Only "Weapon" has a second, pressed picture,
// and "Necklace" has a name without any picture, so no box is built for it.
constexpr EquipBoxTable kTable = {{
    {"Cap", "ui/equip/head.png", {}, {290, 130}, "Đầu khôi"},
    {"Weapon", "ui/equip/phi_phong.png", "ui/equip/shoe.png", {10, 229}, "Vũ khí"},
    {"Necklace"},
}};

TEST_F(ItemCellTest, BoxesShowWornItemsWithTheirMarks) {
    m_Grid.SetSize({560, 660});
    EquipmentBoxes boxes(*g_pCoreShell, m_Grid, kTable, {}, 660);
    boxes.Build();
    auto* cap = m_Grid.FindByName("box_Cap");
    ASSERT_NE(cap, nullptr);
    ASSERT_EQ(cap->GetSize(), engine::Size(70, 70));
    // The table counts from the upper left, the node from the lower left: 660 - 130 - 70 = 460.
    EXPECT_EQ(cap->Position(), Vec2(290, 660 - 130 - 70));

    // Levels 11 and 12 lie on either side of the mark's threshold.
    const int helm = Give(Gear(EQUIP_HELM), {POS_BAG, 0, 0}, {.enhanceLevel = 11});
    const int better = Give(Gear(EQUIP_HELM), {POS_BAG, 1, 0}, {.enhanceLevel = 12});
    const engine::Node* caption = cap->FindByName("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->IsVisible());
    boxes.Set(0, helm, true, true);
    EXPECT_EQ(boxes.ItemAt(0), helm);
    // The worn item's picture stands for the caption, which would show around a small one.
    EXPECT_FALSE(caption->IsVisible());
    ASSERT_NE(boxes.Icon(0), nullptr);
    EXPECT_EQ(boxes.Mark(0, true), nullptr);
    EXPECT_EQ(boxes.TouchRect(0), Rect(290, 660 - 200, 70, 70));

    // A new item in the box takes the icon over; marks are only ever added.
    boxes.Set(0, better, true, true);
    EXPECT_EQ(boxes.ItemAt(0), better);
    EXPECT_NE(boxes.Mark(0, true), nullptr);
    EXPECT_EQ(m_Grid.Children().size(), 3 + 3u);  // two boxes and a pressed one, then icon, touch and mark

    // A place without a box shows nothing.
    boxes.Set(2, helm, true, true);
    EXPECT_EQ(boxes.ItemAt(2), 0);

    // The cap's box spans 290 to 360 across and 460 to 530 up, so this point hits it and box
    // number 0 comes back. That 0 is a hit; a miss is -1, and it also takes the tint off the icon
    // touched before.
    EXPECT_EQ(boxes.Touch(Vec2(300, 500)), 0);
    EXPECT_EQ(boxes.Icon(0)->GetColor(), engine::kYellow);
    EXPECT_EQ(boxes.Touch(Vec2(10, 10)), -1);
    EXPECT_EQ(boxes.Icon(0)->GetColor(), engine::kWhite);

    // Setting item 0 empties the box: icon and mark go, while the box itself stays and shows its
    // caption again.
    boxes.Set(0, 0, false, true);
    EXPECT_EQ(boxes.ItemAt(0), 0);
    EXPECT_EQ(boxes.Icon(0), nullptr);
    EXPECT_EQ(boxes.Mark(0, true), nullptr);
    EXPECT_NE(m_Grid.FindByName("box_Cap"), nullptr);
    EXPECT_TRUE(caption->IsVisible());
}

}  // namespace
