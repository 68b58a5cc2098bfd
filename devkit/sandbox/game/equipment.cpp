// Wearing equipment, and what it does for a character.
//
// The client rolls an item's attributes from its seed. For damage and defence the sandbox counts only the least value
// of the main one; for the maxima of life and mana it rolls them as the client does, so that the two agree.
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
// Indexed by GearStyle like the helms. A style added to the count but not to these tables still
// compiles and gets the zero value as its look.
constexpr ArmorLook kArmorLooks[kGearStyleCount] = {kArmorLeather, kArmorPlate, kArmorOfClass, kArmorOfClass,
                                                    kArmorPlate};
constexpr WeaponLook kWeaponLooks[kGearStyleCount] = {kWeaponAxe, kWeaponSword, kWeaponStaff, kWeaponFan, kWeaponAxe};

constexpr uint8_t kRunSpeed = 10, kRidingSpeed = 14;

// A broken piece can't be put on, but one that breaks while worn stays in its place, and
// ApplyEquipment leaves out its bonus.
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
    // With both hands full, the ring replaces the one it is like, the second hand being looked at
    // first, or the usual one if it is like neither. With only the usual ring worn, a different
    // ring goes to the empty hand and a like one replaces it.
    return isLike(second) || (first && !second && !isLike(first)) ? other : usual;
}

// The style indexes the look tables directly, so particular must be a valid GearStyle for weapons,
// helms and armour.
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

// The client's draws: each slot, empty or not, takes one from the seed.
class AttribRoll {
public:
    explicit AttribRoll(uint32_t seed) : m_seed(seed) {}

    // Needs a max that isn't below min. Seed 1 becomes 33450; for a range of 5 to 11 that leaves 4
    // when divided by 7, so the value is 9. A magicLevel of 12800 is a bonus of 50, which moves it
    // half of the way to 11 and gives 10. A range with equal ends still moves the seed on.
    int Next(const AttribRange& range, int magicLevel) {
        // Unsigned arithmetic wraps at 32 bits, which is part of the sequence, so the type must
        // not be widened.
        m_seed = m_seed * 3877 + 29573;
        const auto size = static_cast<uint32_t>(range.max - range.min) + 1;
        const int value = range.min + static_cast<int>(m_seed % size);
        const int bonus = magicLevel / kMagicBonus;
        return bonus <= 0 ? value : std::min(value + (range.max - value) * bonus / 100, range.max);
    }

private:
    static constexpr int kMagicBonus = 256;
    uint32_t m_seed;
};

// What each point of an attribute adds to the maxima, as for the character's own points.
void AddToMaxima(GearBonus& bonus, const ClassInfo& info, int attrib, int value) {
    switch (attrib) {
        case magic::lifemax_v: bonus.life += value; break;
        case magic::manamax_v: bonus.mana += value; break;
        // Points are turned into life by the class's own rate: 5 points at 10 life each add 50.
        case magic::vitality_v: bonus.life += value * info.lifePerVitality; break;
        case magic::energy_v: bonus.mana += value * info.manaPerEnergy; break;
        default: break;
    }
}

void AddBonus(GearBonus& bonus, const Item& item, const ClassInfo& info) {
    const int value = GearValue(item.kind.detail, item.kind.level);
    switch (item.kind.detail) {
        case EQUIP_MELEE_WEAPON:
        // Each enhancement level adds one point: a weapon of 8 at enhancement level 2 counts as
        // 10.
        case EQUIP_RANGE_WEAPON: bonus.damage += value + item.enhanceLevel; break;
        case EQUIP_ARMOR:
        case EQUIP_BOOTS:
        case EQUIP_HELM:
        case EQUIP_CUFF: bonus.defence += value + item.enhanceLevel; break;
        default: break;
    }
    // One roll runs through both loops, the base attributes first and then the magic ones.
    // Skipping a slot or swapping the loops would change the later draws, and the maxima would no
    // longer match the client's.
    AttribRoll roll(item.seed);
    for (const AttribRange& range : GearBaseAttribs(item.kind.detail, item.kind.level)) {
        AddToMaxima(bonus, info, range.id, roll.Next(range, 0));
    }
    const AttribRanges magic = GearMagicAttribs(item.kind.particular, item.kind.level);
    for (size_t i = 0; i < magic.size(); ++i)
        AddToMaxima(bonus, info, magic[i].id, roll.Next(magic[i], item.magicLevels[i]));
}

// Three pieces of the suite add life and mana, as its row of the suite table gives.
constexpr int kSuitePiecesForBonus = 3;
constexpr int kSuiteLife = 100, kSuiteMana = 50;

// Applies only the difference from the bonus counted so far, so points gained by levelling stay
// and the same bonus twice changes nothing: a maximum of 800 with gear life going from 100 to 150
// becomes 850. Present life and mana are cut to a lower maximum but not raised with a higher one.
// The stored bonus is replaced last, since the differences are taken from it.
void SetBonus(Character& character, const GearBonus& bonus) {
    Actor& body = character.body;
    body.lifeMax += bonus.life - character.gear.life;
    character.manaMax += bonus.mana - character.gear.mana;
    body.life = std::min(body.life, body.lifeMax);
    character.mana = std::min(character.mana, character.manaMax);
    character.gear = bonus;
}

}  // namespace

// Works out look, bonus and speed anew from what is worn. The riding state isn't looked up here,
// so a caller must pass the present one, or a ridden horse loses its look, bonus and speed.
void ApplyEquipment(Character& character, bool riding) {
    PlayerTraits& look = character.body.player;
    // Only the looks that come from gear are reset; other traits, such as fightMode, stay as they
    // are.
    const PlayerTraits bare;
    look.helm = bare.helm;
    look.armor = bare.armor;
    look.weapon = bare.weapon;
    look.armorVariant = bare.armorVariant;
    look.horse = bare.horse;

    GearBonus bonus;
    const ClassInfo& info = kClasses.at(character.body.playerClass);
    int suitePieces = 0;
    for (const Item& item : character.items) {
        if (item.at.nPlace != POS_EQUIP) continue;
        // The look comes before the check below, so a broken piece is still seen on the body
        // though it adds nothing.
        AddLook(look, item.kind);
        // The client counts a horse only while it is ridden, and no broken piece.
        if (item.durability == 0 || (item.kind.detail == EQUIP_HORSE && !riding)) continue;
        AddBonus(bonus, item, info);
        if (item.kind.nature == NATURE_SUITE) ++suitePieces;
    }
    // Added once, however many pieces above three are worn; broken ones were skipped and don't
    // count.
    if (suitePieces >= kSuitePiecesForBonus) {
        bonus.life += kSuiteLife;
        bonus.mana += kSuiteMana;
    }
    SetBonus(character, bonus);
    // Takes off the look of a horse that is worn but not ridden. The speed is read from the look,
    // so this has to come first.
    if (!riding) look.horse = kNoHorse;
    character.body.runSpeed = look.horse == kNoHorse ? kRunSpeed : kRidingSpeed;

    // Without a session the character is still brought up to date, but no view is refreshed.
    if (!character.session) return;
    View& view = character.session->server.Get<View>();
    view.RefreshLook(character.body);
    view.Refresh(character.body);
}

bool Equip(Character& character, Item& item) {
    if (item.at.nPlace == POS_EQUIP || !MayWear(character.body, item)) return false;
    // Copied now, because moving the item changes its position and the old piece needs the place
    // it left.
    const ItemPos from = item.at;
    const ItemPos place = PlaceFor(character, item);
    Item* worn = ItemAt(character, place);
    if (!worn) return MoveItem(character, item, place);

    // The swap needs this order: the worn piece is taken out and held by value, the new one moves
    // into the freed place, and the old one goes where the new one was.
    const Item old = TakeItem(character, *worn);
    MoveItem(character, item, place);
    PutItem(character, old, from);
    return true;
}

// Returns false and changes nothing when no horse is worn, which also goes for dismounting.
bool SetRiding(Character& character, bool riding) {
    if (!ItemAt(character, {POS_EQUIP, PLACE_HORSE})) return false;
    if (Session* session = character.session) {
        session->server.Broadcast(character.body, SetHorseMessage{.npcId = character.body.id, .riding = riding});
    }
    ApplyEquipment(character, riding);
    return true;
}

}  // namespace sandbox
