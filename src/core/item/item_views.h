// Holders of items that windows show but the player does not own. Each slot is an index into Item, or 0.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "core/item/item_position.h"

// Another player's equipment.
class KEquipItem {
public:
    void ApplyViewEquip(std::string_view name);
    // The server answers with one message for each worn item, then one with the player's sheet.
    void GetItem(ByteReader message);
    void GetData(ByteReader message);
    void DeleteAll();

    std::array<int, PLACE_COUNT> m_Items{};

private:
    void StartView();

    bool m_bViewStarted = false;
};

// The quick-use row. Each slot holds a template that stands for all items of its kind.
class KImeItem {
public:
    // Replaces the slot's template and returns the new one's index; 0 on failure.
    int Create(int slot, int genre, int detail, int particular, int level);
    // Frees every template. The row is one character's: entering the game fills only the slots that it uses.
    void DeleteAll();

    std::array<int, kImmediateSlotCount> m_Items{};
};

// Another player's stall, row by row. No message of this protocol fills it.
class KStoreItem {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;

    void DeleteAll();

    std::array<int, kColumns * kRows> m_Items{};
};

// The prizes of a treasure chest. No message of this protocol fills it.
class KTextItem {
public:
    // Returns how many items it freed.
    int Clear();

    std::vector<int> m_Items;
};

extern KEquipItem g_cEquipItem;
extern KImeItem g_cImeItem;
extern KStoreItem g_cStoreItem;
extern KTextItem g_cTextItem;
