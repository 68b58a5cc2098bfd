// One item, and the pool that holds every item the client knows apart from shop goods.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/game_text.h"
#include "core/item/item_kinds.h"
#include "core/item/item_position.h"
#include "core/magic_attrib.h"

class KNpc;
struct KBASICPROP_COMMON;
struct KBASICPROP_EQUIPMENT;
struct KBASICPROP_MEDICINE;
struct KBASICPROP_OTHER;

// Shown for an item that has no picture of its own.
inline constexpr char kDefaultItemImage[] = "\\spr\\item\\defaultitem.spr";

// A socketed attribute, in the server's layout.
struct KItemInlay {
    int32_t nValue[2] = {};
    KMagicAttrib attrib;
};
static_assert(sizeof(KItemInlay) == 28);

class KItem {
public:
    using MagicAttribs = std::array<KMagicAttrib, kItemMagicAttribCount>;

    // These take over what the tables say of an item and leave its generation numbers and server id alone.
    KItem& operator=(const KBASICPROP_EQUIPMENT& record);
    KItem& operator=(const KBASICPROP_MEDICINE& record);
    KItem& operator=(const KBASICPROP_OTHER& record);
    // Assigns the record and rolls its attribute ranges.
    void SetAttrib_CBR(const KBASICPROP_EQUIPMENT& record);
    void SetAttrib_MA(const MagicAttribs& attribs);
    // Turns this into the placeholder for an item that the tables lack.
    void CreateUnAvailableItem();
    // Clears everything but the server id.
    void Remove();

    void ApplyMagicAttribToNPC(KNpc& npc) const;
    // Applies the first `count` bonuses of the item's suite.
    void ApplySuiteAttribToNPC(KNpc& npc, int count) const;

    bool IsEquipment() const { return m_nGenre == GENRE_EQUIPMENT; }
    bool IsStackable() const { return m_nMaxStack > 1; }
    int GetPieceCount() const { return IsStackable() ? m_nStackCount : 1; }
    int GetTotalWeight() const;
    bool IsOfKind(int genre, int detail, int particular) const {
        return m_nGenre == genre && m_nDetailType == detail && m_nParticular == particular;
    }
    bool IsSimilar(const KItem& other) const {
        return IsOfKind(other.m_nGenre, other.m_nDetailType, other.m_nParticular);
    }

    void SetDurability(int durability) { m_nDurability = durability; }
    int GetMaxDurability() const;
    bool IsBroken() const { return m_nDurability == 0; }
    bool CanRepair() const;
    int GetRepairPrice() const;
    int GetSellPrice() const;
    // Null outside the six slots.
    const KMagicAttrib* GetRequirement(int slot) const;
    // The colour class: 0 plain or not equipment, 1 with magic attributes, 2 to 6 for natures 1 to 5.
    int GetQuality() const;
    int GetParticularMelee() const;
    // Recomputes and returns the fortune.
    int CalcItemValue();
    // False, changing nothing, for a level outside 0 to kMaxEnhanceLevel.
    bool SetEnhance(int kind, int level);

    // The numbers that the item was generated from.
    uint32_t m_uRandomSeed = 0;
    MagicLevels m_nMagicLevels{};
    uint32_t m_uVersion = 0;
    int m_nLuck = 0;  // for an orange item, the id of its attribute set

    uint32_t m_dwID = 0;    // the server's id
    int m_nCreateTime = 0;  // seconds since 1970
    int m_nSeries = 0;
    int m_nNature = NATURE_PLAIN;
    int m_nGenre = GENRE_EQUIPMENT;
    int m_nDetailType = 0;
    int m_nParticular = 0;
    int m_nLevel = 0;
    int m_nDisplayKind = 0;
    int m_nWidth = 0;  // cells
    int m_nHeight = 0;

    GameText m_szName;
    GameText m_szIntro;
    std::string m_szImageName;    // the sprite that the windows draw
    bool m_bSexSpecific = false;  // the large picture has a male and a female variant
    std::string m_szScript;       // gives the description of other goods
    int m_nScriptParam = 0;

    int m_nPrice = 0;
    int m_nShopPrice = 0;
    int m_nShopValue = 0;  // the shop windows show it as a period in days
    int m_nStackCount = 0;
    int m_nMaxStack = 0;
    int m_nWeight = 0;  // of one piece
    int m_nTimeLimitKind = TIME_LIMIT_NONE;
    int m_nExpireTime = 0;  // seconds since 1970
    bool m_bNoSell = false;
    bool m_bNoTrade = false;
    bool m_bNoDrop = false;

    // Only kept, or handed back in item links.
    int m_nServerValue = 0;
    int m_nServerByte = 0;
    int m_nTableCode = 0;

    int m_nFortune = 0;
    int m_nEnhanceKind = 0;
    int m_nEnhanceLevel = 0;  // change both through SetEnhance
    GameText m_szEnhanceName;
    int m_nSuiteId = 0;
    std::array<KMagicAttrib, kItemBaseAttribCount> m_aryBaseAttrib{};
    std::array<KMagicAttrib, kItemRequirementCount> m_aryRequireAttrib{};
    MagicAttribs m_aryMagicAttrib{};
    std::array<KItemInlay, kItemInlayCount> m_aryInlay{};
    int m_nDurability = kIndestructible;

    int m_nNewUntilFrame = 0;  // the logic step until which the windows mark the item as new
    int m_nEquipPlace = PLACE_NONE;

private:
    void AssignCommon(const KBASICPROP_COMMON& record);
    void SetAttrib_Base(const KBASICPROP_EQUIPMENT& record);
    void SetAttrib_MA(const KBASICPROP_EQUIPMENT& record);
    void SetAttrib_Req(const KBASICPROP_EQUIPMENT& record);
    void MoveEnhancement(int kind, int fromLevel, int toLevel);
};

inline constexpr int MAX_ITEM = 512;
// Slot 0 is never handed out. ItemSet manages the others.
extern std::array<KItem, MAX_ITEM> Item;

constexpr bool IsItemIndex(int64_t index) { return index > 0 && index < MAX_ITEM; }
