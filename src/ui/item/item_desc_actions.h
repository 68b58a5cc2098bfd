// Which action buttons the detail popup offers for an item, given where it lies and which windows are open.
#pragma once

#include <vector>

#include "base/game_text.h"

class IWindowStackView;
class iCoreShell;
class KItem;

// The buttons' tags, which together with the popup's context decide what a button does.
enum DescButtonTag : int {
    DBT_USE = 0,  // also "store" while the storage chest is open
    DBT_SPLIT = 1,
    DBT_SHORTCUT = 3,
    DBT_TAKE_OFF = 8,
    DBT_TAKE_OUT = 9,
    DBT_BUY = 10,
    DBT_SELL = 11,
    DBT_REPAIR = 12,
    DBT_TAKE_BACK = 13,  // from the own trade offer
    DBT_SEND = 14,
    DBT_ADVERTISE = 22,
    DBT_STALL_BUY = 27,
    DBT_EQUIP = 30,
    DBT_HAND_IN = 31,
    DBT_REMOVE_HAND_IN = 32,
    DBT_ENCHASE = 33,
    DBT_OFFER = 34,
};

// The state of the game that the choice depends on.
struct DescSituation {
    bool trading = false;         // KPlayer::CheckTrading
    bool tradeOpen = false;       // a trade window is open in the core
    bool ownOfferLocked = false;  // the own side of the trade has been locked
    bool npcShopOpen = false;
    bool storeBoxOpen = false;
    bool handInOpen = false;
    bool enchaseOpen = false;
    bool stallOpen = false;
};

struct DescButton {
    DisplayText title;
    int tag = DBT_USE;

    bool operator==(const DescButton&) const = default;
};

std::vector<DescButton> ChooseDescButtons(const KItem& item, int context, const DescSituation& situation);

// Read off the core and the windows over the map.
DescSituation CurrentDescSituation(iCoreShell& shell, const IWindowStackView& windows);

// Whether an item's durability may be repaired: above 0 and below its maximum.
bool NeedsRepair(const KItem& item);
