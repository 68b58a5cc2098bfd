/*
 * Gives an item in the pool up to four nodes under a window's grid node and finds them again by
 * name, so ItemCells stores no node pointers. ItemGrid turns a column, a row and the item's extent
 * into rectangles; Add hands these to AddNodes, which makes or moves the nodes, and then files the
 * record in the table under the icon's name. Later calls take a pool index and rebuild the names
 * from the server id that the slot holds at that moment. A cell must therefore be removed while
 * its slot still holds the same item, or the names no longer lead to its nodes.
 */
#include "ui/item/item_cell.h"

#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "core/world/object_set.h"
#include "ui/base/vocabulary.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// The border and the stack label share a layer above the icon; the square's layer comes from the
// window's look.
constexpr int kIconZ = 1;
constexpr int kBorderZ = 2;
constexpr int kStackZ = 2;
constexpr float kStackTextSize = 14;
constexpr Vec2 kStackShift{3, 3};

constexpr engine::Color kMidEnhanceColor{156, 32, 239};
constexpr int kMidEnhanceFrom = 6;
constexpr int kHighEnhanceFrom = 10;

// The quality below which an item's border is black and so not drawn.
constexpr int kFirstBorderQuality = 2;

// The colour value has red in its lowest byte: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF.
// The casts to uint8_t drop the higher bytes.
engine::Color QualityColor(const KItem& item) {
    const int quality = item.GetQuality();
    if (quality < kFirstBorderQuality) return engine::kBlack;
    const uint32_t bgr = ObjSet.GetNameColor(quality);
    return {static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8), static_cast<uint8_t>(bgr >> 16)};
}

}  // namespace

// The other three names are built from `icon`, so `icon` must stay the first member declared in
// the struct: members are initialised in the order of declaration.
ItemCellKeys::ItemCellKeys(uint32_t serverId)
    : icon("item_" + std::to_string(serverId)),
      square(icon + "_color"),
      border(icon + "_border"),
      stack(icon + "_stack") {}

// Rows count downwards while y grows upwards, hence the subtraction from `top`. With cell 65,
// pitch 71 and no origin, an item 1 wide and 2 high at (0, 0) has an area of 65 by 130: the icon's
// centre is (32, top - 65), the square starts at (1, top - 129) and measures 63 by 128. The area
// counts cells only and not the gaps between them.
ItemCellPlace ItemGrid::Place(int column, int row, int width, int height) const {
    const float left = origin.x + pitch * static_cast<float>(column);
    const float down = origin.y + pitch * static_cast<float>(row);
    const int areaWidth = static_cast<int>(cell) * width;
    const int areaHeight = static_cast<int>(cell) * height;
    // Halves are whole units, as the windows have always placed them.
    const Vec2 center{left + static_cast<float>(areaWidth / 2), top - (down + static_cast<float>(areaHeight / 2))};
    const Vec2 corner{left + 1, top - (down + static_cast<float>(areaHeight) - 1)};
    // Only the width decides whether the window gave a fixed square; that one then ignores the
    // item's extent.
    const Size squareSize =
        square.width > 0 ? square : Size(static_cast<float>(areaWidth) - 2, static_cast<float>(areaHeight) - 2);
    const Size borderSize(static_cast<float>(areaWidth) - borderInset, static_cast<float>(areaHeight) - borderInset);
    return {center, Rect(corner, squareSize), Rect(corner + borderShift, borderSize)};
}

// The rectangle starts at its bottom-left corner, so a whole cell is taken off as well. With top
// 500, cell 65, pitch 71 and no origin, (1, 2) gives x 71 and y 500 - 142 - 65 = 293.
Rect ItemGrid::CellRect(int column, int row) const {
    const float left = origin.x + pitch * static_cast<float>(column);
    const float down = origin.y + pitch * static_cast<float>(row);
    return {left, top - down - cell, cell, cell};
}

// Equipment never shows a count: at enhancement 0 it falls through to the empty text. Level 5 is
// white, 6 to 9 take the middle colour, and from 10 on the text is yellow.
StackText ItemStackText(const KItem& item, DisplayView enhancePrefix) {
    if (item.IsEquipment() && item.m_nEnhanceLevel > 0) {
        const int level = item.m_nEnhanceLevel;
        const engine::Color color = level >= kHighEnhanceFrom  ? engine::kYellow
                                    : level >= kMidEnhanceFrom ? kMidEnhanceColor
                                                               : engine::kWhite;
        return {DisplayText(enhancePrefix) + DisplayNumber(level), color};
    }
    if (!item.IsEquipment() && item.IsStackable()) return {DisplayNumber(item.m_nStackCount), engine::kWhite};
    return {};
}

// A name whose picture doesn't load ends at the default picture too, just as an empty name does.
engine::Picture ItemPicture(const KItem& item) {
    if (!item.m_szImageName.empty()) {
        if (engine::Picture picture = SprPicture(item.m_szImageName)) return picture;
    }
    return SprPicture(kDefaultItemImage);
}

// Reads the pool without a range check, so callers test IsItemIndex first.
ItemCellKeys ItemCells::KeysOf(int item) const { return ItemCellKeys(m_Shell.GetItem(item).m_dwID); }

// AddNodes has to come first, as it checks the index that KeysOf needs. A second Add of the same
// item overwrites its record. The returned pointer is into a std::map, so it outlives other
// insertions but not the removal of this entry.
KUiItemdObject* ItemCells::Add(const KUiItemdObject& record, const ItemCellPlace& place) {
    if (!AddNodes(record.index, place)) return nullptr;
    KUiItemdObject& entry = m_Table[KeysOf(record.index).icon];
    entry = record;
    return &entry;
}

bool ItemCells::AddNodes(int item, const ItemCellPlace& place) {
    if (!IsItemIndex(item)) return false;
    const KItem& object = m_Shell.GetItem(item);
    const ItemCellKeys keys(object.m_dwID);

    // Each node is looked up before it is made, so a repeated call moves the existing nodes
    // instead of stacking new ones with the same names.
    auto* icon = m_Grid.FindByName<engine::Sprite>(keys.icon);
    if (!icon) {
        icon = &m_Grid.Add<engine::Sprite>({.z = kIconZ, .name = keys.icon}, ItemPicture(object));
        icon->SetScale(m_Look.iconScale);
    }
    icon->SetPosition(place.iconCenter);

    auto* square = m_Grid.FindByName<engine::Sprite>(keys.square);
    if (!square) {
        square = &m_Grid.Add<engine::Sprite>({.anchor = kBottomLeft, .z = m_Look.squareZ, .name = keys.square},
                                             place.square.GetSize(), engine::kWhite);
        square->SetColor({m_Look.square.r, m_Look.square.g, m_Look.square.b});
        square->SetOpacity(m_Look.square.a);
    }
    // Outside the creation branch, so that a reused square also takes on the size of its new
    // place.
    square->SetSize(place.square.GetSize());
    square->SetPosition(place.square.Origin());

    auto* border = m_Grid.FindByName<BorderLight>(keys.border);
    if (!border) {
        const engine::Color color = m_Look.borderByQuality ? QualityColor(object) : m_Look.borderColor;
        border = &m_Grid.Add<BorderLight>({.z = kBorderZ, .name = keys.border}, color, false, place.border.GetSize());
    }
    // A reused border is only moved: its colour and size are those it was made with.
    border->SetPosition(place.border.Origin());

    if (m_Look.stackLabel) {
        auto* stack = m_Grid.FindByName<engine::Label>(keys.stack);
        if (!stack) {
            stack = &m_Grid.Add<engine::Label>({.anchor = kBottomLeft, .z = kStackZ, .name = keys.stack}, DisplayView(),
                                               OutlinedText(kStackTextSize).Style());
        }
        stack->SetPosition(place.square.Origin() + kStackShift);
        // The label was made with empty text; this call finds it by name and fills it in.
        RefreshStack(item);
    }
    return true;
}

void ItemCells::Remove(int item) {
    RemoveNodes(item);
    // RemoveNodes returns quietly for an index outside the pool, so the check is repeated here
    // before KeysOf reads the slot.
    if (IsItemIndex(item)) m_Table.erase(KeysOf(item).icon);
}

void ItemCells::RemoveNodes(int item) {
    if (!IsItemIndex(item)) return;
    const ItemCellKeys keys = KeysOf(item);
    m_Grid.RemoveByName(keys.stack);
    m_Grid.RemoveByName(keys.border);
    m_Grid.RemoveByName(keys.square);
    m_Grid.RemoveByName(keys.icon);
}

// A `keep` of 0 spares nothing. The spared item loses its table entry like the others, so its
// nodes stay on screen but Find and TouchAt no longer know them.
void ItemCells::Clear(int keep) {
    for (const auto& [key, entry] : m_Table) {
        // RemoveNodes leaves the table alone; Remove would erase the entry that the loop is
        // standing on.
        if (entry.index != keep || keep == 0) RemoveNodes(entry.index);
    }
    m_Table.clear();
}

KUiItemdObject* ItemCells::Find(int item) {
    if (!IsItemIndex(item)) return nullptr;
    const auto found = m_Table.find(KeysOf(item).icon);
    return found == m_Table.end() ? nullptr : &found->second;
}

engine::Sprite* ItemCells::Icon(int item) const {
    return IsItemIndex(item) ? m_Grid.FindByName<engine::Sprite>(KeysOf(item).icon) : nullptr;
}

engine::Sprite* ItemCells::Square(int item) const {
    return IsItemIndex(item) ? m_Grid.FindByName<engine::Sprite>(KeysOf(item).square) : nullptr;
}

BorderLight* ItemCells::Border(int item) const {
    return IsItemIndex(item) ? m_Grid.FindByName<BorderLight>(KeysOf(item).border) : nullptr;
}

engine::Label* ItemCells::Stack(int item) const {
    return IsItemIndex(item) ? m_Grid.FindByName<engine::Label>(KeysOf(item).stack) : nullptr;
}

void ItemCells::ShowNodes(int item, bool shown) {
    if (auto* icon = Icon(item)) icon->SetVisible(shown);
    ShowDecorations(item, shown);
}

void ItemCells::ShowDecorations(int item, bool shown) {
    if (auto* square = Square(item)) square->SetVisible(shown);
    if (auto* border = Border(item)) border->SetVisible(shown);
    if (auto* stack = Stack(item)) stack->SetVisible(shown);
}

void ItemCells::RefreshStack(int item) {
    auto* stack = Stack(item);
    // Also covers an index outside the pool, for which Stack gives null, so GetItem below is not
    // reached with one.
    if (!stack) return;
    const StackText text = ItemStackText(m_Shell.GetItem(item), m_Look.enhancePrefix);
    stack->SetText(text.text);
    stack->SetColor(text.color);
}

void ItemCells::RefreshAll() {
    for (const auto& [key, entry] : m_Table) {
        if (!IsItemIndex(entry.index)) continue;
        RefreshStack(entry.index);
        const KUiObjAtRegion object{.kind = entry.kind, .index = entry.index};
        SetCannotUse(entry.index, m_Shell.GetGameData(GD_ITEM_CANNOT_EQUIP, object, std::nullopt));
    }
}

// Replaces the tint that the square was made with, so the look's `square` colour lasts only until
// the first call.
void ItemCells::SetCannotUse(int item, bool cannot) {
    auto* square = Square(item);
    if (!square) return;
    const engine::Rgba tint = cannot ? m_Look.unusable : m_Look.usable;
    square->SetColor({tint.r, tint.g, tint.b});
    square->SetOpacity(tint.a);
}

void ItemCells::PlaceIcon(int item, engine::Vec2 center) {
    if (auto* icon = Icon(item)) icon->SetPosition(center);
}

// The loop runs on after a hit to turn the remaining icons white. Entries come in the order of
// their names as text, so where squares overlap "item_10" wins over "item_9". An entry whose
// square is hidden or missing is skipped before the tinting and its icon keeps its colour.
KUiItemdObject* ItemCells::TouchAt(engine::Vec2 point) {
    KUiItemdObject* touched = nullptr;
    for (auto& [key, entry] : m_Table) {
        auto* icon = Icon(entry.index);
        auto* square = Square(entry.index);
        if (!square || !square->IsVisible()) continue;
        const bool hit = !touched && SquareRect(entry.index).Contains(point);
        if (hit) touched = &entry;
        if (icon) icon->SetColor(hit ? kTouchedIconTint : engine::kWhite);
    }
    return touched;
}

// The square is anchored at its bottom-left corner, so its position is already the rectangle's
// origin.
engine::Rect ItemCells::SquareRect(int item) const {
    const auto* square = Square(item);
    if (!square) return {};
    return {square->Position(), square->GetSize()};
}
