// Wearing equipment, and what it does for a character.
//
// The client rolls an item's attributes from its seed. The sandbox counts only the least value of the main one.
#include "sandbox/game/equipment.h"

#include <algorithm>

#include "net/protocol/npc_messages.h"
#include "sample/figure_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/view.h"

namespace sandbox {
namespace {

using namespace sample;

// By detail kind.
constexpr EquipPlace kPlaces[EQUIP_DETAIL_COUNT] = {PLACE_WEAPON,       PLACE_WEAPON,  PLACE_ARMOR, PLACE_AMULET,
                                                    PLACE_RING1,        PLACE_BOOTS,   PLACE_BELT,  PLACE_HELM,
                                                    PLACE_CUFF,         PLACE_PENDANT, PLACE_HORSE, PLACE_INSTRUMENT,
                                                    PLACE_JADE_PENDANT, PLACE_SIGNET,  PLACE_HOODS, PLACE_COAT};

// By GearStyle.
constexpr HelmLook kHelmLooks[kGearStyleCount] = {kHelmStrawHat, kHelmIron, kHelmIron, kHelmIron, kHelmPlumed};
constexpr ArmorLook kArmorLooks[kGearStyleCount] = {kArmorLeather, kArmorPlate, kArmorOfClass, kArmorOfClass,
                                                    kArmorPlate};
constexpr WeaponLook kWeaponLooks[kGearStyleCount] = {kWeaponAxe, kWeaponSword, kWeaponStaff, kWeaponFan, kWeaponAxe};

constexpr uint8_t kRunSpeed = 10, kRidingSpeed = 14;

bool MayWear(const Actor& body, const Item& item) {
    const int style = item.kind.particular;
    return item.IsEquipment() && item.durability != 0 && body.level >= GearRequiredLevel(item.kind.level) &&
           (style == kGearCommon || style == kGearSuite || style == GearOfClass(body.playerClass));
}

// A second ring goes on the other hand, unless it is like the one worn.
ItemPos PlaceFor(Character& character, const Item& item) {
    const ItemPos usual{POS_EQUIP, kPlaces[item.kind.detail]};
    if (item.kind.detail != EQUIP_RING) return usual;
    const ItemPos other{POS_EQUIP, PLACE_RING2};
    const Item* first = ItemAt(character, usual);
    const Item* second = ItemAt(character, other);
    const auto isLike = [&](const Item* ring) { return ring && ring->kind.particular == item.kind.particular; };
    return isLike(second) || (first && !second && !isLike(first)) ? other : usual;
}

void AddLook(PlayerTraits& look, const ItemKind& kind) {
    switch (kind.detail) {
        case EQUIP_MELEE_WEAPON: look.weapon = kWeaponLooks[kind.particular]; break;
        case EQUIP_RANGE_WEAPON: look.weapon = kWeaponSpear; break;
        case EQUIP_HELM: look.helm = kHelmLooks[kind.particular]; break;
        case EQUIP_ARMOR: look.armor = kArmorLooks[kind.particular]; break;
        case EQUIP_HOODS: look.armorVariant = kCapeRed; break;
        case EQUIP_HORSE: look.horse = kind.particular == kGearCommon ? kHorseBay : kHorseWhite; break;
        default: break;
    }
}

void AddBonus(GearBonus& bonus, const Item& item) {
    const int value = GearValue(item.kind.detail, item.kind.level);
    switch (item.kind.detail) {
        case EQUIP_MELEE_WEAPON:
        case EQUIP_RANGE_WEAPON: bonus.damage += value + item.enhanceLevel; break;
        case EQUIP_ARMOR:
        case EQUIP_BOOTS:
        case EQUIP_HELM:
        case EQUIP_CUFF: bonus.defence += value + item.enhanceLevel; break;
        case EQUIP_BELT:
        case EQUIP_HOODS: bonus.life += value; break;
        case EQUIP_AMULET: bonus.mana += value; break;
        default: break;
    }
}

void SetBonus(Character& character, const GearBonus& bonus) {
    Actor& body = character.body;
    body.lifeMax += bonus.life - character.gear.life;
    character.manaMax += bonus.mana - character.gear.mana;
    body.life = std::min(body.life, body.lifeMax);
    character.mana = std::min(character.mana, character.manaMax);
    character.gear = bonus;
}

}  // namespace

void ApplyEquipment(Character& character, bool riding) {
    PlayerTraits& look = character.body.player;
    const PlayerTraits bare;
    look.helm = bare.helm;
    look.armor = bare.armor;
    look.weapon = bare.weapon;
    look.armorVariant = bare.armorVariant;
    look.horse = bare.horse;

    GearBonus bonus;
    for (const Item& item : character.items) {
        if (item.at.nPlace != POS_EQUIP) continue;
        AddLook(look, item.kind);
        if (item.durability != 0) AddBonus(bonus, item);
    }
    SetBonus(character, bonus);
    if (!riding) look.horse = kNoHorse;
    character.body.runSpeed = look.horse == kNoHorse ? kRunSpeed : kRidingSpeed;

    if (!character.session) return;
    View& view = character.session->server.Get<View>();
    view.RefreshLook(character.body);
    view.Refresh(character.body);
}

bool Equip(Character& character, Item& item) {
    if (item.at.nPlace == POS_EQUIP || !MayWear(character.body, item)) return false;
    const ItemPos from = item.at;
    const ItemPos place = PlaceFor(character, item);
    Item* worn = ItemAt(character, place);
    if (!worn) return MoveItem(character, item, place);

    const Item old = TakeItem(character, *worn);
    MoveItem(character, item, place);
    PutItem(character, old, from);
    return true;
}

bool SetRiding(Character& character, bool riding) {
    if (!ItemAt(character, {POS_EQUIP, PLACE_HORSE})) return false;
    if (Session* session = character.session) {
        session->server.Broadcast(character.body, SetHorseMessage{.npcId = character.body.id, .riding = riding});
    }
    ApplyEquipment(character, riding);
    return true;
}

}  // namespace sandbox
