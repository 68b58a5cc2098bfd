// A character's items and money. Each change happens whole or not at all, and reaches the client if there is one, so
// these also serve for scripted players and for preparing a character before it logs in.
//
// The quick-use cells hold no items: they are task values that name a kind of item in the bag.
#pragma once

#include <cstdint>
#include <optional>

#include "sandbox/item.h"

namespace sandbox {

struct Character;

// ---- Looking. An item keeps its address for as long as the character has it.

Item* FindItem(Character& character, uint32_t id);
Item* FindItem(Character& character, const sample::ItemKind& kind, int place = POS_BAG);
Item* ItemAt(Character& character, const ItemPos& at);
// In pieces.
int CountItems(const Character& character, const sample::ItemKind& kind, int place = POS_BAG);
// The first one that the character may use.
std::optional<ItemPos> FreeCell(const Character& character, int place = POS_BAG);
int FreeCellCount(const Character& character, int place = POS_BAG);

// ---- Getting and losing

// Into the bag: onto stacks of its kind first, then into as many cells as its count needs. False when it does not fit.
bool GiveItem(Character& character, Item item, bool announce = true);
// Into one free cell, unannounced. Null when the cell is taken or does not exist.
Item* PutItem(Character& character, Item item, const ItemPos& at);
// What comes back can be given to somebody else. The reference is void if nothing is left.
Item TakeItem(Character& character, Item& item);
Item TakeItem(Character& character, Item& item, int count);
// From the bag's stacks. False when there are too few.
bool ConsumeItems(Character& character, const sample::ItemKind& kind, int count = 1);

// ---- Changing

bool MoveItem(Character& character, Item& item, const ItemPos& to);
// To the first free cell of a place.
bool MoveItem(Character& character, Item& item, int place);
// Tells the client of fields that the caller has changed.
void RefreshItem(Character& character, Item& item);

// What was worn there takes the item's cell. False when the character is of too low a level or of another class.
bool Equip(Character& character, Item& item);
// Mounts or dismounts the worn horse. False without one.
bool SetRiding(Character& character, bool riding);

// ---- Money in the bag

inline constexpr int kMoneyLimit = 2'000'000'000;

// False when it would pass the limit.
bool Earn(Character& character, int amount);
// False when there is too little.
bool Pay(Character& character, int64_t amount);
// Tells the client of amounts that the caller has changed. Any message frees the client's item lock, so this is also
// the answer to a request that changes nothing.
void SyncMoney(Character& character);

}  // namespace sandbox
