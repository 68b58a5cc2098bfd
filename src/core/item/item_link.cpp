/*
 * Writes an item as a short text of numbers and builds an item from such a text. MakeItemLinkData
 * and LinkedItem::genItem share the order of LinkField, so a change to that enum changes the text
 * for both sides. The reader passes the identifying numbers and the seed to ItemSet.Add, then
 * fills in the state that Add does not take. The resulting pool slot belongs to the LinkedItem,
 * whose destructor gives it back.
 */
#include "core/item/item_link.h"

#include <array>
#include <span>
#include <vector>

#include "base/string_util.h"
#include "core/item/item.h"
#include "core/item/item_set.h"
#include "net/protocol/chat_messages.h"

namespace {

constexpr char kLinkMark = '!';
constexpr size_t kLinkedAttribCount = 5;

// The numbers that come before the magic attributes. The reader needs no others: the seed gives it the attributes.
enum LinkField {
    kNature,
    kGenre,
    kDetail,
    kParticular,
    kLevel,
    kLuck,
    kSeed,
    kVersion,
    kDurability,
    kStackCount,
    kServerValue,
    kTimeLimitKind,
    kEnhanceLevel,
    kFortune,
    kFieldCount
};

}  // namespace

std::string MakeItemLinkData(const KItem& item) {
    std::vector<int> values(kFieldCount);
    values[kNature] = item.m_nNature;
    values[kGenre] = item.m_nGenre;
    values[kDetail] = item.m_nDetailType;
    values[kParticular] = item.m_nParticular;
    values[kLevel] = item.m_nLevel;
    values[kLuck] = item.m_nLuck;
    // A seed above the range of int is written as a negative number: 4294967295 becomes -1, and
    // the cast in genItem turns -1 back into the same seed.
    values[kSeed] = static_cast<int>(item.m_uRandomSeed);
    values[kVersion] = static_cast<int>(item.m_uVersion);
    values[kDurability] = item.m_nDurability;
    values[kStackCount] = item.m_nStackCount;
    values[kServerValue] = item.m_nServerValue;
    values[kTimeLimitKind] = item.m_nTimeLimitKind;
    values[kEnhanceLevel] = item.m_nEnhanceLevel;
    values[kFortune] = item.m_nFortune;
    for (const KMagicAttrib& attrib : std::span(item.m_aryMagicAttrib).first<kLinkedAttribCount>()) {
        // Four numbers for each of five attributes make 20, which with the 14 fields gives 34.
        values.insert(values.end(), {attrib.nAttribType, attrib.nValue[0], attrib.nValue[1], attrib.nValue[2]});
    }

    std::string data;
    for (const int value : values) {
        const std::string number = std::to_string(value);
        // The text stays shorter than the packet's field. Stopping here, rather than skipping one
        // long number, keeps every number that was written at its own position.
        if (data.size() + 1 + number.size() >= kChatItemDataSize) break;
        // The mark takes the place of the first comma, so nature 0, genre 0 and detail 3 start the
        // text as "!0,0,3".
        data += data.empty() ? kLinkMark : ',';
        data += number;
    }
    return data;
}

int LinkedItem::genItem(std::string_view data) {
    VDM_StringSkipSymbol(data, kLinkMark);
    std::array<int, kFieldCount> values{};
    for (int& value : values) {
        value = VDM_StringGetInt(data, 0, true);
        VDM_StringSkipSymbol(data, ',');
    }

    // Add takes level and luck before detail and particular, unlike the order of LinkField.
    const int index = ItemSet.Add(values[kNature], values[kGenre], values[kLevel], values[kLuck], values[kDetail],
                                  values[kParticular], nullptr, static_cast<uint32_t>(values[kVersion]),
                                  static_cast<uint32_t>(values[kSeed]));
    // Leaves before the writes below, which would otherwise land in entry 0 of the pool.
    if (index == 0) return 0;
    KItem& item = Item[index];
    item.SetDurability(values[kDurability]);
    item.m_nStackCount = values[kStackCount];
    item.m_nServerValue = values[kServerValue];
    item.m_nTimeLimitKind = static_cast<int16_t>(values[kTimeLimitKind]);
    item.m_nFortune = values[kFortune];
    return index;
}

const KItem& LinkedItem::Get() const { return Item[m_nIndex]; }

// Copying is deleted, so no second object can give back the same slot.
LinkedItem::~LinkedItem() { ItemSet.Remove(m_nIndex); }
