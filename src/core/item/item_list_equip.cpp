// KItemList: what the player wears.
#include <algorithm>

#include "base/wrapping.h"
#include "core/item/item.h"
#include "core/item/item_list.h"
#include "core/npc/npc.h"
#include "core/player/player.h"

namespace {

// Indexed by detail type, so the order must follow the detail numbers. Both weapon kinds share one
// place, and a ring gets the first ring place.
constexpr std::array<EquipPlace, EQUIP_DETAIL_COUNT> kDefaultPlaces = {
    PLACE_WEAPON,       PLACE_WEAPON, PLACE_ARMOR, PLACE_AMULET,  PLACE_RING1, PLACE_BOOTS,
    PLACE_BELT,         PLACE_HELM,   PLACE_CUFF,  PLACE_PENDANT, PLACE_HORSE, PLACE_INSTRUMENT,
    PLACE_JADE_PENDANT, PLACE_SIGNET, PLACE_HOODS, PLACE_COAT};

// Only an item in one of these places passes on its suite's bonuses.
constexpr std::array kSuitePlaces = {PLACE_HELM, PLACE_ARMOR, PLACE_BELT, PLACE_BOOTS, PLACE_PENDANT};
constexpr int kPartialSuitePieces = 3;
constexpr int kPartialSuiteBonuses = 3;
constexpr int kFullSuitePieces = 5;

}  // namespace

int KItemList::GetEquipPlace(int detail) {
    return detail >= 0 && detail < EQUIP_DETAIL_COUNT ? kDefaultPlaces[detail] : PLACE_NONE;
}

// Judges by kind alone. The second ring place needs its own test, since the table of default
// places names only the first.
bool KItemList::Fit(const KItem& item, int place) {
    if (!item.IsEquipment() || place == PLACE_NONE) return false;
    return place == GetEquipPlace(item.m_nDetailType) || (place == PLACE_RING2 && item.m_nDetailType == EQUIP_RING);
}

// Adds a rule that needs the worn items: two similar rings cannot be worn together. A ring meant
// for the second place is compared with the one in the first, and the other way round.
bool KItemList::Fit(int item, int place) const {
    if (!IsItemIndex(item) || !Fit(Item[item], place)) return false;
    if (Item[item].m_nDetailType != EQUIP_RING) return true;
    const int otherRing = m_EquipItem[place == PLACE_RING1 ? PLACE_RING2 : PLACE_RING1];
    return otherRing == 0 || !Item[otherRing].IsSimilar(Item[item]);
}

bool KItemList::CanEquip(const KItem& item, int place) const {
    // With no place named, only the requirements are tested. The item here is judged by kind,
    // without the comparison with the other ring that the overload for a pool index makes.
    return (place == PLACE_NONE || Fit(item, place)) && MeetsRequirements(item, place);
}

bool KItemList::CanEquip(int item, int place) const {
    if (!IsItemIndex(item) || !Item[item].IsEquipment()) return false;
    return (place == PLACE_NONE || Fit(item, place)) && MeetsRequirements(Item[item], place);
}

bool KItemList::MeetsRequirements(const KItem& item, int place) const {
    if (m_nPlayerIdx <= 0 || item.IsBroken()) return false;
    if (place == PLACE_HORSE && Owner().Body().GetDoing() == DO_SIT) return false;
    // One unmet requirement is enough to refuse the item; an empty list refuses nothing.
    return std::ranges::all_of(item.m_aryRequireAttrib, [&](const KMagicAttrib& need) { return EnoughAttrib(need); });
}

// The strength, dexterity, vitality, energy, level, rebirth and fortune cases are minimums;
// series, sex and title must match exactly.
bool KItemList::EnoughAttrib(const KMagicAttrib& requirement) const {
    const KPlayer& player = Owner();
    const KNpc& body = player.Body();
    const int value = requirement.nValue[0];
    switch (requirement.nAttribType) {
        case magic::requirestr: return player.m_nCurStrength >= value;
        case magic::requiredex: return player.m_nCurDexterity >= value;
        case magic::requirevit: return player.m_nCurVitality >= value;
        case magic::requireeng: return player.m_nCurEngergy >= value;
        case magic::requirelevel: return body.m_nLevel >= value;
        case magic::requireseries:
        case magic::requiremenpai: return body.m_nSeries == value;
        case magic::requiresex: return body.m_nSex == value;
        case magic::requiretranslife: return body.GetPlayerInfo().rebirths >= value;
        // Fortune is summed over what is worn now, so an item's own fortune does not help it to be
        // put on.
        case magic::requirefortune: return GetPlayerFortune() >= value;
        case magic::requiretitle: return player.m_nTitle == value;
        // An entry of a type not listed above blocks nothing.
        default: return true;
    }
}

// Checks ownership, kind and place but not the requirements, which are CanEquip's part. Emptying
// the place beforehand is UnEquip's part.
bool KItemList::Equip(int item, int place) {
    PlayerItem* entry = FindEntry(item);
    if (!entry || m_nPlayerIdx <= 0 || !IsNpcIndex(Owner().m_nIndex) || !Item[item].IsEquipment()) return false;
    if (place == PLACE_NONE) {
        place = GetEquipPlace(Item[item].m_nDetailType);
        if (place == PLACE_NONE) return false;
    } else if (!Fit(item, place)) {
        return false;
    }

    // The place table, the item's entry in the list and the item's own record of its place must
    // agree. All three are written before OnEquipmentChanged, which reads the place table.
    m_EquipItem[place] = item;
    *entry = {item, POS_EQUIP, place, 0};
    Item[item].m_nEquipPlace = place;
    OnEquipmentChanged(place);
    return true;
}

bool KItemList::UnEquip(int item) {
    const auto worn = std::ranges::find(m_EquipItem, item);
    // The test for 0 matters because an empty place also holds 0, and the search would find it.
    if (item <= 0 || worn == m_EquipItem.end()) return false;

    *worn = 0;
    // Only the place table and the item's own record are reset here; the item's entry in the list
    // keeps its old position.
    Item[item].m_nEquipPlace = PLACE_NONE;
    OnEquipmentChanged(static_cast<int>(worn - m_EquipItem.begin()));
    return true;
}

void KItemList::OnEquipmentChanged(int place) {
    // The place table must already hold the new state, because the riding look is derived from it
    // both when mounting and when dismounting.
    if (place == PLACE_HORSE) Owner().Body().m_Looks.riding = m_EquipItem[PLACE_HORSE] != 0;
    Owner().UpdateCurData();
}

int KItemList::GetEquipment(int place) const { return place >= 0 && place < PLACE_COUNT ? m_EquipItem[place] : 0; }

const KItem* KItemList::GetWeapon() const {
    const int weapon = m_EquipItem[PLACE_WEAPON];
    return weapon ? &Item[weapon] : nullptr;
}

// No weapon gives -1 because 0 is a valid detail type, that of the first weapon kind.
int KItemList::GetWeaponType() const { return GetWeapon() ? GetWeapon()->m_nDetailType : -1; }

int KItemList::GetWeaponDur() const { return GetWeapon() ? GetWeapon()->m_nDurability : -1; }

int KItemList::GetWeaponParticular() const { return GetWeapon() ? GetWeapon()->GetParticularMelee() : -1; }

DamageRange KItemList::GetWeaponDamage() const {
    const KItem* weapon = GetWeapon();
    if (!weapon || weapon->IsBroken()) return {};

    // The first two base attributes of a weapon are read as its minimum and maximum damage.
    int min = weapon->m_aryBaseAttrib[0].nValue[0];
    int max = weapon->m_aryBaseAttrib[1].nValue[0];
    int percent = 100;
    for (const KMagicAttrib& attrib : weapon->m_aryMagicAttrib) {
        if (attrib.nAttribType == magic::weapondamagemin_v) AddTo(min, attrib.nValue[0]);
        if (attrib.nAttribType == magic::weapondamagemax_v) AddTo(max, attrib.nValue[0]);
        if (attrib.nAttribType == magic::weapondamageenhance_p) AddTo(percent, attrib.nValue[0]);
    }
    // The percentage is applied after all flat bonuses are in, so the order of the attributes does
    // not matter. A weapon of 10 to 20 with 6 more minimum damage and 50 percent enhancement gives
    // 24 to 30.
    return {.min = PercentOf(min, percent), .max = PercentOf(max, percent)};
}

// Returns the first worn item, in order of place, whose durability is below the threshold, or 0. A
// durability of 0 counts as damaged; items with a negative durability or no maximum are passed
// over.
int KItemList::HaveDamageItem(int threshold) const {
    for (const int index : m_EquipItem) {
        const KItem& item = Item[index];
        if (index && item.m_nDurability >= 0 && item.m_nDurability < threshold && item.GetMaxDurability() > 0)
            return index;
    }
    return 0;
}

int KItemList::GetPlayerFortune() const {
    int fortune = 0;
    for (const int index : m_EquipItem) {
        if (index) AddTo(fortune, Item[index].m_nFortune);
    }
    return fortune;
}

// Tells how many suite bonuses the item in this place passes on. Two matching pieces give 0, three
// or four give 3, and five or more give kSuiteAttribCount.
int KItemList::GetSuiteActiveByPlace(int place) const {
    if (std::ranges::find(kSuitePlaces, place) == kSuitePlaces.end() || m_EquipItem[place] == 0) return 0;
    const int suiteId = Item[m_EquipItem[place]].m_nSuiteId;
    if (suiteId == 0) return 0;

    // Counts over the places from helm to pendant, so weapon, cuff, amulet and rings add to the
    // total though they pass on no bonuses themselves. Horse and later places are left out; this
    // rests on the order of EquipPlace. Broken pieces do not count.
    const auto pieces = std::ranges::count_if(std::span(m_EquipItem).first(PLACE_PENDANT + 1), [&](int index) {
        const KItem& item = Item[index];
        return index && !item.IsBroken() && item.m_nNature == NATURE_SUITE && item.m_nSuiteId == suiteId;
    });
    if (pieces >= kFullSuitePieces) return kSuiteAttribCount;
    return pieces >= kPartialSuitePieces ? kPartialSuiteBonuses : 0;
}

int KItemList::GetSuiteActiveByIdx(int item) const {
    // An item taken off has PLACE_NONE, which is not a suite place, so the result is 0 before the
    // place is used as an index.
    return IsItemIndex(item) ? GetSuiteActiveByPlace(Item[item].m_nEquipPlace) : 0;
}
