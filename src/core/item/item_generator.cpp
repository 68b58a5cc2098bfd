/*
 * Turns classification numbers, a seed and luck into a finished item. Generate picks one of three
 * generators by genre; each looks up a record in m_BPTLib, which Init has to load first, and falls
 * back to CreateUnAvailableItem when there is none. Equipment also seeds the shared random
 * generator and can then get rolled magic attributes or the named set of an orange item. Each draw
 * shifts the ones after it, so adding, dropping or reordering a draw changes what a given seed
 * produces.
 */
#include "core/item/item_generator.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/item/attrib_roll.h"
#include "engine/message_box.h"

KItemGenerator ItemGen;

namespace {

constexpr int kLevelsPerParticular = 10;

// Apart from hoods and coats, each particular kind takes ten consecutive rows, one per level
// counted from 1: particular 3 at level 4 is row 3 * 10 + 3 = 33. For hoods and coats the
// particular kind is the row itself and the level has no effect.
int EquipmentRow(int detail, int particular, int level) {
    if (detail == EQUIP_HOODS || detail == EQUIP_COAT) return particular;
    return WrappingAdd(WrappingMultiply(particular, kLevelsPerParticular), WrappingSubtract(level, 1));
}

// The server can state attributes outright in place of magic levels: the value above 16 bits of id.
bool StatesAttribsOutright(const MagicLevels& levels) { return static_cast<uint32_t>(levels[0]) > 0xFFFF; }

KItem::MagicAttribs UnpackAttribs(const MagicLevels& levels) {
    KItem::MagicAttribs attribs{};
    // 0x00140005 unpacks to type 5 with a first value of 20. The shift is signed, so a negative
    // value keeps its sign.
    std::ranges::transform(levels, attribs.begin(), [](int32_t packed) {
        return KMagicAttrib{.nAttribType = packed & 0xFFFF, .nValue = {packed >> 16}};
    });
    return attribs;
}

// Luck lowers the threshold that an attribute's weight must exceed, which lets the rare ones in.
int RollThreshold(int luck) {
    // Drawn before the divisor is known, so the sequence advances whatever the luck is.
    const int roll = g_RandomGen(100);
    // Luck 20 gives divisor 5, and a roll of 87 then becomes threshold 17. Luck from -9 to -5
    // gives 0, which must not reach the division.
    const int divisor = luck / 5 + 1;
    return divisor == 0 ? 0 : roll / divisor;
}

KMagicAttrib RollAttrib(const KMAGICATTRIB_TABFILE& record, int series, int magicLevel) {
    KMagicAttrib attrib{.nAttribType = record.id};
    for (size_t i = 0; i < record.values.size(); ++i) {
        const auto& value = record.values[i];
        const int multiplier = value.multiplier[series];
        // Only the first value gets the magic level, and with it the pull towards the maximum.
        attrib.nValue[i] = RollWithBonus(WrappingMultiply(value.min, multiplier),
                                         WrappingMultiply(value.max, multiplier), i == 0 ? magicLevel : 0);
    }
    const auto& first = record.values[0];
    attrib.nAtMaximum = first.min != first.max && attrib.nValue[0] == first.max;
    return attrib;
}

}  // namespace

bool KItemGenerator::Init() {
    if (m_BPTLib.Init()) return true;
    engine::ShowMessageBox("m_BPTLib() error!", "KItemGenerator::Init");
    return false;
}

void KItemGenerator::Generate(int nature, int genre, int detail, int particular, int level,
                              const MagicLevels* magicLevels, int luck, KItem& item) const {
    if (genre == GENRE_EQUIPMENT) {
        Gen_Equipment(nature, detail, particular, level, magicLevels, luck, item);
    } else if (genre == GENRE_MEDICINE) {
        Gen_Medicine(detail, item);
    } else {
        Gen_Other(genre, detail, particular, level, item);
    }
}

void KItemGenerator::Gen_Equipment(int nature, int detail, int particular, int level, const MagicLevels* magicLevels,
                                   int luck, KItem& item) const {
    item.m_nMagicLevels = magicLevels ? *magicLevels : MagicLevels{};
    // The seed actually used is kept in the item, so that the same item can be generated again
    // from it.
    if (item.m_uRandomSeed == 0) item.m_uRandomSeed = g_GetRandomGenSeed();
    g_RandomGenSeed(item.m_uRandomSeed);
    item.m_nLuck = luck;

    const auto* record = m_BPTLib.GetEquipmentRecord(detail, EquipmentRow(detail, particular, level));
    if (record) {
        item.SetAttrib_CBR(*record);
    } else {
        item.CreateUnAvailableItem();
    }
    // Set after both branches, so the requested nature and level hold even for an unavailable
    // item.
    item.m_nNature = nature;
    item.m_nLevel = level;
    if (!record || !magicLevels) return;

    const auto attribs = nature == NATURE_ORANGE ? Gen_OrangeAttrib(luck, item)
                                                 : Gen_MagicAttrib(detail, *magicLevels, item.m_nSeries, luck);
    // Without a result the attributes that the item already has stay untouched.
    if (attribs) item.SetAttrib_MA(*attribs);
}

void KItemGenerator::Gen_Medicine(int detail, KItem& item) const {
    if (const auto* record = m_BPTLib.GetMedicineRecord(detail)) {
        item = *record;
    } else {
        item.CreateUnAvailableItem();
    }
}

void KItemGenerator::Gen_Other(int genre, int detail, int particular, int level, KItem& item) const {
    if (const auto* record = m_BPTLib.FindOtherRecord(genre, detail, particular)) {
        item = *record;
    } else {
        item.CreateUnAvailableItem();
    }
    // Has to follow the assignment of the record, which would otherwise replace the requested
    // level.
    item.m_nLevel = level;
}

std::optional<KItem::MagicAttribs> KItemGenerator::Gen_MagicAttrib(int detail, const MagicLevels& magicLevels,
                                                                   int series, int luck) const {
    // The first entry alone decides how all five are read, and this path draws nothing.
    if (StatesAttribsOutright(magicLevels)) return UnpackAttribs(magicLevels);

    KItem::MagicAttribs attribs{};
    size_t filled = 0;
    std::vector<const KMAGICATTRIB_TABFILE*> candidates;
    for (const int magicLevel : magicLevels) {
        // The remainder drops the percentage: 5125 is 5 + 256 * 20, so the rows are those of magic
        // level 5. RollAttrib still gets the full number.
        const auto* rows = m_BPTLib.GetCMIT(detail, series, magicLevel % kMagicBonusUnit);
        if (!rows) break;

        const int threshold = RollThreshold(luck);
        const auto chosen = std::span(attribs).first(filled);
        candidates.clear();
        for (const int row : *rows) {
            const auto* record = m_BPTLib.GetMARecord(row);
            const bool isNew = std::ranges::find(chosen, record->id, &KMagicAttrib::nAttribType) == chosen.end();
            // The comparison is strict: threshold 17 shuts out weight 17 and admits 18. Candidates
            // keep the order of the rows, because the draw below picks by position.
            if (isNew && threshold < record->weight[series][detail]) candidates.push_back(record);
        }
        // Ends the whole loop, not just this level; attributes filled so far are kept and later
        // levels draw nothing.
        if (candidates.empty()) break;

        const auto* pick = candidates[g_RandomGen(static_cast<uint32_t>(candidates.size()))];
        attribs[filled++] = RollAttrib(*pick, series, magicLevel);
    }
    if (filled == 0) return std::nullopt;
    return attribs;
}

std::optional<KItem::MagicAttribs> KItemGenerator::Gen_OrangeAttrib(int orangeId, KItem& item) const {
    const auto* record = m_BPTLib.FindOARecord(orangeId);
    if (!record) return std::nullopt;

    KItem::MagicAttribs attribs{};
    // An id of 0 ends the set early, and the remaining attributes stay zero.
    for (size_t i = 0; i < attribs.size() && record->attribs[i].id != 0; ++i) {
        const KAttribRange& range = record->attribs[i];
        attribs[i] = {.nAttribType = range.id, .nValue = {RollBetween(range.min, range.max)}};
    }
    item.m_szName = (record->namePrefix + item.m_szName).substr(0, kItemNameLength);
    return attribs;
}
