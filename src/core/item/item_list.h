// Everything that a player holds. The server decides every change; the list mirrors it and tells the windows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/item/inventory.h"
#include "core/item/item_position.h"
#include "core/npc/npc_values.h"

class KItem;
class KPlayer;
struct KCOMPOUND_TABFILE;
struct KMagicAttrib;

// Where one of the player's items is.
struct PlayerItem {
    int nIdx = 0;           // into Item
    int nPlace = POS_NONE;  // an ItemPosKind
    int nX = 0;
    int nY = 0;
};

struct CarriedWeight {
    int weight = 0;
    int capacity = 0;
};

class KItemList {
public:
    static constexpr int kMaxItems = 364;
    static constexpr int kReuseTimerCount = 3;

    // Binds the list to a player and forgets all items, without freeing them, and all money.
    void Init(int playerIndex);

    // Newest first. Adding or removing an item ends the span's life.
    std::span<const PlayerItem> Items() const { return m_Items; }
    // The entry of an item, or null.
    const PlayerItem* FindSame(int item) const;
    // The index of the item with this server id, or 0.
    int SearchID(uint32_t id) const;

    // When Add refuses, the item's pool slot stays the caller's. Remove frees it.
    bool Add(int item, int place, int x, int y);
    bool Remove(int item);
    void RemoveAll();
    void RemoveRoom(ItemRoom room);
    // Removes the items of the partner's offer.
    void RecoverTrade() { RemoveRoom(ROOM_TRADE_PARTNER); }
    // Empties a room's cells and money but keeps the items' entries.
    void ClearRoom(ItemRoom room) { m_Room[room].Clear(); }
    // Drops the partner's offer and clears both trade rooms.
    void StartTrade();

    // The server's swap of two bag cells, and its move of an item to a free cell.
    void ExchangeItem(const ItemPos& from, const ItemPos& to);
    bool AutoMoveItem(const ItemPos& from, const ItemPos& to);

    // Equipment. PLACE_NONE stands for the item's default place, or for any place in CanEquip.
    static int GetEquipPlace(int detail);
    static bool Fit(const KItem& item, int place);
    // The forms that take an index also refuse a second ring of the same kind.
    bool Fit(int item, int place) const;
    bool CanEquip(const KItem& item, int place = PLACE_NONE) const;
    bool CanEquip(int item, int place = PLACE_NONE) const;
    bool EnoughAttrib(const KMagicAttrib& requirement) const;
    bool Equip(int item, int place = PLACE_NONE);
    bool UnEquip(int item);
    // The item worn there; 0 for none and for a place that does not exist.
    int GetEquipment(int place) const;
    // Each is -1 without a weapon. The particular kind is 0 for melee and 1 for ranged weapons.
    int GetWeaponType() const;
    int GetWeaponDur() const;
    int GetWeaponParticular() const;
    DamageRange GetWeaponDamage() const;
    // The first worn item that can wear out and whose durability is below the threshold, or 0.
    int HaveDamageItem(int threshold) const;
    int GetPlayerFortune() const;
    // How many of its suite's bonuses a worn item gives.
    int GetSuiteActiveByPlace(int place) const;
    int GetSuiteActiveByIdx(int item) const;

    // Money.
    int GetEquipmentMoney() const { return GetRoomMoney(ROOM_BAG); }
    int GetRoomMoney(ItemRoom room) const { return m_Room[room].GetMoney(); }
    void SetRoomMoney(ItemRoom room, int money) { m_Room[room].SetMoney(money); }
    void SetMoney(int bag, int repository, int trade);
    // Asks the server to move money between the bag and the repository.
    void ExchangeMoney(ItemRoom from, ItemRoom to, int amount);

    // Queries.
    const KInventory& Room(ItemRoom room) const { return m_Room[room]; }
    // The first free block within the usable rows of the bag, or of the repository.
    std::optional<ItemPos> SearchPosition(int width, int height) const;
    std::optional<ItemPos> SearchBoxPosition(int width, int height) const;
    bool CheckCanPlaceEquipExpand(int row) const;
    bool CheckCanPlaceExpandBox(int row) const;
    // Counts pieces at one position kind. A negative key matches anything.
    int CountCommonItem(int nature, int genre, int detail, int particular, int level, int place) const;
    // The pieces in the bag of the kind that a quick-use slot stands for.
    int GetSameDetailItemNum(int slot) const;
    // The first item in the bag of the same kind and level.
    std::optional<KInventory::PlacedItem> FindSameItem(int item) const { return m_Room[ROOM_BAG].FindSameItem(item); }
    CarriedWeight GetItemWeight() const;
    bool IsOverweight() const;

    // The list is locked while an item request waits for the server.
    void LockOperation() { m_bLocked = true; }
    void UnlockOperation() { m_bLocked = false; }
    bool IsLockOperation() const { return m_bLocked; }
    // Whether a medicine's reuse timer has run out. A kind without a timer is always ready.
    bool CheckNextTimeUse(int timer) const;
    // Starts the timer unless it is running.
    bool SetNextTimeUse(int timer);

    // Enchasing.
    int EnchaseCountItem(int genre, int detail, int particular) const;
    int EnchaseCountSrcItemNum() const;
    // The main item, when the enchasing slots satisfy the recipe; else 0.
    int EnchaseFitCompound(const KCOMPOUND_TABFILE& recipe) const;
    // Tells the windows the first recipe that the slots satisfy and its price.
    void GetEnchaseRecipe();

    // Sorting packs POS_BAG or POS_REPOSITORY by asking the server for one move at a time.
    void InitSortOutItem(int place);
    void SortOutItem();
    bool IsSorting() const { return !m_Sort.pending.empty(); }

private:
    struct SortState {
        int place = POS_NONE;
        std::vector<uint32_t> pending;  // server ids, the next one last
        GridCell target;
        int idleSteps = 0;  // since an item was last put in its place
    };

    KPlayer& Owner();
    const KPlayer& Owner() const;
    PlayerItem* FindEntry(int item);
    PlayerItem* OwnOfferAt(const ItemPos& at);
    bool KeepOffTakenCells(PlayerItem& entry) const;
    bool Occupy(const PlayerItem& entry);
    void Vacate(const PlayerItem& entry);
    KInventory* RoomAt(int place);
    bool MeetsRequirements(const KItem& item, int place) const;
    void OnEquipmentChanged(int place);
    const KItem* GetWeapon() const;
    void StopSorting();

    int m_nPlayerIdx = 0;
    std::vector<PlayerItem> m_Items;
    int m_nHand = 0;
    std::array<int, PLACE_COUNT> m_EquipItem{};
    std::array<int, kEnchaseSlotCount> m_EnchaseItem{};
    std::array<int, kRuneSlotCount> m_RuneItem{};
    std::array<KInventory, ROOM_COUNT> m_Room;
    std::array<int64_t, kReuseTimerCount> m_NextUseTime{};  // milliseconds
    bool m_bLocked = false;
    SortState m_Sort;
};
