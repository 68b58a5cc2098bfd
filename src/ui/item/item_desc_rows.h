// What the detail popup says about an item: its rows in their fixed order, each with its text and colour. The
// windows that open the popup name themselves by a DescContext.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/game_text.h"
#include "core/ui_records.h"
#include "engine/color.h"

class KItem;
class KPlayer;

// Which window opened the detail popup, and so what the item is and which buttons it gets.
enum DescContext : int {
    DESC_BAG = 0,            // own item in the bag
    DESC_CHAT_LINK = 1,      // the item of a chat link
    DESC_MOUSE_GET = 2,      // the bag opened at the server's request for an item
    DESC_WORN = 3,           // own worn item
    DESC_PARADE = 4,         // another player's worn item
    DESC_STORE_BOX = 5,      // own item in the storage chest
    DESC_NPC_SHOP = 6,       // shop goods
    DESC_OWN_OFFER = 8,      // own item offered in a trade
    DESC_PARTNER_OFFER = 9,  // the trade partner's item
    DESC_STALL = 10,         // another player's stall
    DESC_HAND_IN = 11,       // own item in the hand-in box
    DESC_ENCHASE = 12,       // own item in the enchasing slots
    DESC_CASH_SHOP = 14,     // cash-shop goods
};

// The figure value that selects an item's sex-specific pictures.
enum DescFigure : int { FIGURE_FEMALE = 1, FIGURE_MALE = 2, FIGURE_VIEWED_FEMALE = 3, FIGURE_VIEWED_MALE = 4 };

constexpr bool IsShopContext(int context) { return context == DESC_NPC_SHOP || context == DESC_CASH_SHOP; }

enum class DescRowKind {
    Plain,  // a centred label that wraps
    Rich,   // emoji codes and colour tags are honoured
    Magic,  // one line of a magic attribute
};

struct DescRow {
    DescRowKind kind = DescRowKind::Plain;
    DisplayText text;
    engine::Color color = engine::kWhite;
    bool atMaximum = false;  // a magic attribute at the top of its range, shown with a star

    bool operator==(const DescRow&) const = default;
};

// How the card sees its item.
struct DescRowSource {
    int context = DESC_BAG;
    UiContainer container = UOC_NONE;  // of the record the popup was opened for, also on the worn card
    bool wornCard = false;             // the card of the worn item beside a compared one
    bool npcShopOpen = false;          // only then is a price shown
    // What the open shop asks for the item, as the core prices it, when the container is the shop's.
    std::optional<KUiItemBuySelInfo> shopPrice;
};

// `index` is the item's place in Item, or 0 for shop goods; `owner` is the player whose requirements, skills and worn
// suite the rows compare with. The last row, the price, is always there and may be empty.
std::vector<DescRow> DescribeItem(const KPlayer& owner, const KItem& item, int index, const DescRowSource& source);

// "%Y-%m-%d %H:%M:%S" of a time in seconds since 1970, as the clock reads at UTC+7.
GameText DescExpiryText(int64_t seconds);
