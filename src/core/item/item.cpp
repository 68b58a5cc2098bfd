/*
 * Fills items from table records, rolls their attributes and derives prices, quality and fortune
 * from them. Each record assignment starts with AssignCommon, which resets the shared fields, and
 * then adds what that kind of record holds. SetAttrib_CBR goes on to roll base and magic
 * attributes and to copy the requirements. An enhancement is written into the attribute values
 * themselves, so SetEnhance must know the level already included and shifts the values by the
 * difference.
 */
#include "core/item/item.h"

#include <initializer_list>
#include <span>

#include "base/wrapping.h"
#include "core/item/attrib_roll.h"
#include "core/item/item_generator.h"
#include "core/item/item_set.h"
#include "core/npc/npc.h"

std::array<KItem, MAX_ITEM> Item;

namespace {

constexpr int kDefaultServerByte = 255;
constexpr int kUnavailableDisplayKind = 38;
// The display kinds of weapons, in the order of the weapon kinds that skills ask for.
constexpr int kFirstWeaponDisplayKind = 9;
constexpr int kLastWeaponDisplayKind = 12;
// A bonus to all skills counts for this many bonuses to one.
constexpr int kAllSkillsFortuneFactor = 10;

// With a range of 10 to 20, a draw of 14 and a magic level value of 12804, the bonus is 12804 /
// 256 = 50 percent, and the result is 14 + 3 = 17. A range of a single value is not marked as at
// its maximum.
KMagicAttrib RollRange(const KAttribRange& range, int magicLevel) {
    const int value = RollWithBonus(range.min, range.max, magicLevel);
    return {.nAttribType = range.id, .nValue = {value}, .nAtMaximum = range.min != range.max && value == range.max};
}

int FortuneOf(const KMagicAttrib& attrib) {
    return WrappingMultiply(g_MagicID2String(attrib.nAttribType).fortuneWeight, attrib.nValue[0]);
}

// What the levels 1 to `level` add together.
int TotalIncrease(const KENHANCEATTRIB_TABFILE& record, int level) {
    // Increases of 2, 3 and 5 total 5 at level 2 and nothing at level 0. The level must not exceed
    // the length of the list; SetEnhance checks the one it is given.
    int total = 0;
    for (const int increase : std::span(record.increase).first(level)) AddTo(total, increase);
    return total;
}

}  // namespace

// Whoever wants another nature, shop price or time limit must set it after the assignment, since
// this overwrites them. Clearing the enhancement level together with the attributes keeps the two
// in step.
void KItem::AssignCommon(const KBASICPROP_COMMON& record) {
    m_nNature = NATURE_PLAIN;
    m_nGenre = record.genre;
    m_nDetailType = record.detail;
    m_nParticular = record.particular;
    m_nDisplayKind = record.displayKind;
    m_szName = record.name;
    m_szImageName = record.imageName;
    m_szIntro = record.intro;
    m_nPrice = m_nShopPrice = record.price;

    // An item starts as a single piece in one cell. A maximum stack of 1 makes it unstackable
    // until a medicine or other record raises it.
    m_nWidth = m_nHeight = m_nStackCount = m_nMaxStack = 1;
    m_nServerByte = kDefaultServerByte;
    m_nTableCode = -1;
    m_nTimeLimitKind = TIME_LIMIT_NONE;
    m_nLevel = m_nWeight = m_nSuiteId = m_nExpireTime = m_nEnhanceKind = m_nEnhanceLevel = 0;
    m_nShopValue = m_nScriptParam = m_nFortune = m_nServerValue = 0;
    m_bNoSell = m_bNoTrade = m_bNoDrop = m_bSexSpecific = false;
    m_szScript.clear();
    m_aryBaseAttrib = {};
    m_aryRequireAttrib = {};
    m_aryMagicAttrib = {};
    m_aryInlay = {};
}

KItem& KItem::operator=(const KBASICPROP_EQUIPMENT& record) {
    AssignCommon(record);
    m_nLevel = record.level;
    // Only the low byte is kept: a table weight of 300 becomes 44.
    m_nWeight = static_cast<uint8_t>(record.weight);
    m_nSuiteId = record.suiteId;
    m_nTableCode = record.tableCode;
    // Equipment records say what is allowed while the item stores what is forbidden, hence the
    // negation. The records of other goods already state the prohibition.
    m_bNoTrade = !record.canTrade;
    m_bNoDrop = !record.canDrop;
    m_bSexSpecific = record.sexSpecific;
    return *this;
}

KItem& KItem::operator=(const KBASICPROP_MEDICINE& record) {
    AssignCommon(record);
    m_nLevel = record.level;
    m_nMaxStack = record.maxStack;
    m_nWeight = static_cast<uint8_t>(record.weight);
    m_nSuiteId = record.code;
    for (size_t i = 0; i < record.effects.size(); ++i) {
        const auto& effect = record.effects[i];
        m_aryBaseAttrib[i] = {.nAttribType = effect.id, .nValue = {effect.value1, effect.value2}};
    }
    return *this;
}

KItem& KItem::operator=(const KBASICPROP_OTHER& record) {
    AssignCommon(record);
    m_nMaxStack = record.maxStack;
    m_bNoTrade = record.noTrade;
    m_bNoDrop = record.noDrop;
    m_szScript = record.script;
    return *this;
}

// The assignment comes first because it clears the attribute arrays. The magic levels must be set
// before this call, as the magic rolls read them. Base attributes draw before magic ones, and
// swapping them would give other values from the same random sequence.
void KItem::SetAttrib_CBR(const KBASICPROP_EQUIPMENT& record) {
    *this = record;
    SetAttrib_Base(record);
    SetAttrib_MA(record);
    SetAttrib_Req(record);
}

void KItem::SetAttrib_Base(const KBASICPROP_EQUIPMENT& record) {
    for (size_t i = 0; i < m_aryBaseAttrib.size(); ++i) {
        m_aryBaseAttrib[i] = RollRange(record.baseAttribs[i], 0);
        // The rolled value is both the starting durability and, through GetMaxDurability, the
        // maximum, so a new item is whole.
        if (m_aryBaseAttrib[i].nAttribType == magic::durability_v) m_nDurability = m_aryBaseAttrib[i].nValue[0];
    }
}

void KItem::SetAttrib_MA(const KBASICPROP_EQUIPMENT& record) {
    for (size_t i = 0; i < m_aryMagicAttrib.size(); ++i) {
        m_aryMagicAttrib[i] = RollRange(record.magicAttribs[i], m_nMagicLevels[i]);
    }
}

void KItem::SetAttrib_Req(const KBASICPROP_EQUIPMENT& record) {
    for (size_t i = 0; i < m_aryRequireAttrib.size(); ++i) {
        const KEQCP_REQ& requirement = record.requirements[i];
        m_aryRequireAttrib[i] = {.nAttribType = requirement.id, .nValue = {requirement.value}};
        // The item takes its series from its own requirement.
        if (requirement.id == magic::requireseries) m_nSeries = requirement.value;
    }
}

// Takes finished attributes and draws nothing. It has to follow the base roll, which would
// otherwise overwrite the indestructible mark with a rolled durability.
void KItem::SetAttrib_MA(const MagicAttribs& attribs) {
    m_aryMagicAttrib = attribs;
    for (const KMagicAttrib& attrib : attribs) {
        if (attrib.nAttribType == magic::indestructible_b) m_nDurability = kIndestructible;
    }
}

void KItem::CreateUnAvailableItem() {
    m_nWidth = m_nHeight = 1;
    // It may be sold, but GetSellPrice gives 0 for it because it cannot be traded.
    m_bNoSell = false;
    m_bNoTrade = m_bNoDrop = true;
    m_szName = "Vật phẩm lỗi"_tcvn;
    m_szIntro = "Vật phẩm không tồn tại hoặc chưa cập nhật phiên bản mới nhất"_tcvn;
    m_nDisplayKind = kUnavailableDisplayKind;
    m_szImageName = kDefaultItemImage;
}

void KItem::Remove() {
    const uint32_t id = m_dwID;
    *this = KItem();
    m_dwID = id;
}

void KItem::ApplyMagicAttribToNPC(KNpc& npc) const {
    for (const KMagicAttrib& attrib : m_aryBaseAttrib) npc.ModifyAttrib(attrib);
    for (const KMagicAttrib& attrib : m_aryMagicAttrib) npc.ModifyAttrib(attrib);
    for (const KItemInlay& inlay : m_aryInlay) npc.ModifyAttrib(inlay.attrib);
}

void KItem::ApplySuiteAttribToNPC(KNpc& npc, int count) const {
    const auto* suite = ItemGen.Gen_SuiteAttrib(m_nSuiteId);
    if (!suite) return;
    for (const KAttribValue& bonus : suite->attribs) {
        // An empty slot does not use up the count: with a count of 2, the slots A, none, B, C
        // apply A and B.
        if (bonus.id == magic::none) continue;
        if (count-- <= 0) return;
        npc.ModifyAttrib({.nAttribType = bonus.id, .nValue = {bonus.value}});
    }
}

int KItem::GetTotalWeight() const { return WrappingMultiply(m_nWeight, GetPieceCount()); }

int KItem::GetMaxDurability() const {
    for (const KMagicAttrib& attrib : m_aryBaseAttrib) {
        if (attrib.nAttribType == magic::durability_v) return attrib.nValue[0];
    }
    return m_aryBaseAttrib.back().nValue[0];
}

bool KItem::CanRepair() const {
    // The indestructible mark shares the durability field, so it is excluded before the comparison
    // with the maximum.
    return IsEquipment() && m_nDurability != kIndestructible && m_nDurability != GetMaxDurability();
}

int KItem::GetRepairPrice() const {
    const KItemScales& scales = ItemSet.m_Scales;
    const int maximum = GetMaxDurability();
    // A maximum of 0 or less must stop here, since it is the divisor below.
    if (scales.nMagicPriceScale == 0 || !CanRepair() || maximum <= 0) return 0;

    const int64_t fullPrice = PercentOf(m_nPrice, scales.nItemPriceScale);
    // With a full price of 500, a maximum of 40 and a durability of 30, the worn share is 500 * 10
    // / 40 = 125. The 64-bit product keeps a high price from overflowing before the division.
    const auto wornShare = static_cast<int>(fullPrice * WrappingSubtract(maximum, m_nDurability) / maximum);
    return WrappingMultiply(wornShare, IsBroken() ? scales.nSpecialEquipRepair : scales.nBaseEquipRepair);
}

int KItem::GetSellPrice() const {
    const int64_t scale = ItemSet.m_Scales.nBuySellScale;
    if (m_bNoTrade || scale == 0) return 0;
    // The division rounds down for one piece before the stack is counted: a price of 105 at scale
    // 10 gives 30 for three pieces, not 31.
    return static_cast<int>(m_nPrice / scale * m_nStackCount);
}

const KMagicAttrib* KItem::GetRequirement(int slot) const {
    return slot >= 0 && slot < kItemRequirementCount ? &m_aryRequireAttrib[slot] : nullptr;
}

int KItem::GetQuality() const {
    if (!IsEquipment()) return 0;
    if (m_nNature > NATURE_PLAIN && m_nNature <= NATURE_LAST) return m_nNature + 1;
    // Only the first magic slot is looked at.
    return m_aryMagicAttrib[0].nAttribType > 0 ? 1 : 0;
}

int KItem::GetParticularMelee() const {
    const bool isWeaponKind = m_nDisplayKind >= kFirstWeaponDisplayKind && m_nDisplayKind <= kLastWeaponDisplayKind;
    // Display kinds 9 to 12 become 0 to 3, so kind 11 gives 2.
    return isWeaponKind ? m_nDisplayKind - kFirstWeaponDisplayKind : m_nParticular;
}

// Starts again from 0, so repeated calls do not add up. Requirements and socketed attributes do
// not count.
int KItem::CalcItemValue() {
    m_nFortune = 0;
    for (const KMagicAttrib& attrib : m_aryBaseAttrib) AddTo(m_nFortune, FortuneOf(attrib));
    for (const KMagicAttrib& attrib : m_aryMagicAttrib) {
        // The factor applies only while the third value is below 1. A weight of 3 and a value of 2
        // then count 60 instead of 6.
        const bool allSkills = attrib.nAttribType == magic::allskill_v && attrib.nValue[2] < 1;
        AddTo(m_nFortune, WrappingMultiply(FortuneOf(attrib), allSkills ? kAllSkillsFortuneFactor : 1));
    }
    return m_nFortune;
}

bool KItem::SetEnhance(int kind, int level) {
    if (level < 0 || level > kMaxEnhanceLevel) return false;

    // Changing from one kind to another first takes off all levels of the old one, then adds the
    // new one from 0. This order also leaves the new kind's name on the item, as each move
    // rewrites the name.
    if (kind != m_nEnhanceKind && m_nEnhanceKind != 0) {
        MoveEnhancement(m_nEnhanceKind, m_nEnhanceLevel, 0);
        MoveEnhancement(kind, 0, level);
    } else if (kind != m_nEnhanceKind || level != m_nEnhanceLevel) {
        MoveEnhancement(kind, m_nEnhanceLevel, level);
    }
    m_nEnhanceKind = kind;
    m_nEnhanceLevel = level;
    CalcItemValue();
    return true;
}

void KItem::MoveEnhancement(int kind, int fromLevel, int toLevel) {
    m_szEnhanceName.clear();
    // Several rows can share a kind, each changing one attribute. The first of them gives the
    // name, and a null record ends the table.
    for (int row = 0; const auto* record = ItemGen.GetEnhanceAttribRecord(row); ++row) {
        if (record->kind != kind) continue;
        if (m_szEnhanceName.empty()) m_szEnhanceName = record->name;

        // With increases of 2, 3 and 5, going from level 1 to 3 adds 10 - 2 = 8, and going from 3
        // to 0 adds -10.
        const int change = WrappingSubtract(TotalIncrease(*record, toLevel), TotalIncrease(*record, fromLevel));
        using Group = std::span<KMagicAttrib>;
        // Requirements move as well, and an attribute that the item lacks is not added.
        for (const Group group : {Group(m_aryBaseAttrib), Group(m_aryRequireAttrib), Group(m_aryMagicAttrib)}) {
            for (KMagicAttrib& attrib : group) {
                if (attrib.nAttribType == record->attribId) AddTo(attrib.nValue[0], change);
            }
        }
    }
}
