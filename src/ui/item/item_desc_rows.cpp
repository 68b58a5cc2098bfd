/*
 * Turns an item into the coloured rows of its detail popup. DescribeItem passes one vector through
 * a chain of helpers, each of which appends its rows or nothing, so the order of the calls is the
 * order on the card. Text from tables, scripts and formats stays in the game's encoding until
 * AddRow converts it for display. The player passed in is only compared with, for requirements,
 * skills and the worn suite. The price closes the list even when it is empty.
 */
#include "ui/item/item_desc_rows.h"

#include <array>
#include <ctime>
#include <string_view>

#include "base/format.h"
#include "core/item/item.h"
#include "core/item/item_generator.h"
#include "core/item/item_tables.h"
#include "core/item/magic_desc.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/player_set.h"
#include "core/skill/skill_manager.h"
#include "script/lua_script.h"
#include "ui/base/money.h"

namespace {

using engine::Color;

constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kYellow{255, 255, 0};
constexpr Color kCyan{0, 255, 255};
constexpr Color kGreen{0, 255, 0};
// Suite attributes that are listed but not active.
constexpr Color kSuiteOffColor{120, 120, 120};
constexpr Color kMagicColor{100, 100, 255};
constexpr Color kMagicMaximumColor{60, 60, 255};
constexpr Color kTimeColor{255, 90, 0};

// Each row's text fits what the data files and the formats give; longer ones are cut.
constexpr size_t kRowBytes = 256;
// A magic level of this value also marks an attribute at the top of its range.
constexpr int kMagicLevelAtMaximum = 25600;
// Added to a UTC time before it is split into date and clock, so the result does not depend on the
// device's time zone.
constexpr int kUtcOffsetSeconds = 7 * 3600;
// The skills and levels that a skill book may ask to have learned first.
constexpr int kMaxParentSkill = 3999;
// A parent whose id or level falls outside 1 to 3999 and 1 to 49 counts as no requirement.
constexpr int kMaxParentLevel = 49;

// Attribute arrays have a fixed layout in which type 0 marks an unused entry.
bool HasType(const KMagicAttrib& attribute) { return attribute.nAttribType != 0; }

// Takes text already fit for display and adds it even when empty, so callers that want no blank
// row must check first.
void AddRow(std::vector<DescRow>& rows, DisplayText text, Color color, DescRowKind kind = DescRowKind::Plain) {
    rows.push_back({.kind = kind, .text = std::move(text), .color = color});
}

// Most rows are what the item's tables and scripts say.
void AddRow(std::vector<DescRow>& rows, std::string_view gameText, Color color, DescRowKind kind = DescRowKind::Plain) {
    AddRow(rows, tcvn2utf8(gameText), color, kind);
}

// The two special values are tested before the format, so the figures appear only for an item with
// ordinary durability left, such as 7 of 40.
GameText DurabilityText(const KItem& item) {
    if (item.m_nDurability == kIndestructible) return "Không thể phá hủy"_tcvn;
    if (item.m_nDurability == 0) return "Trang bị hư hỏng hoàn toàn"_tcvn;
    return t_snprintf(kRowBytes, "Độ bền: %3d / %3d"_tcvn, item.m_nDurability, item.GetMaxDurability());
}

// All base attributes share a single row, one line each, unlike requirements and magic attributes,
// which get a row apiece.
void AddBaseAttributes(std::vector<DescRow>& rows, const KItem& item) {
    GameText joined;
    for (const KMagicAttrib& attribute : item.m_aryBaseAttrib) {
        if (!HasType(attribute)) continue;
        const GameText text =
            attribute.nAttribType == magic::durability_v ? DurabilityText(item) : g_MagicDesc.GetDesc(attribute);
        if (text.empty()) continue;
        // Counts the line break too: with 200 bytes joined, a text of 54 still fits and one of 55
        // ends the loop. Later, shorter attributes are not tried.
        if (joined.size() + text.size() + 1 >= kRowBytes) break;
        joined.append(text).append("\n");
    }
    if (!joined.empty()) AddRow(rows, std::move(joined), kWhite);
}

void AddRequirements(std::vector<DescRow>& rows, const KPlayer& owner, const KItem& item) {
    const KItemList& list = owner.m_ItemList;
    for (const KMagicAttrib& requirement : item.m_aryRequireAttrib) {
        if (!HasType(requirement)) continue;
        GameText text = g_MagicDesc.GetDesc(requirement);
        if (text.empty()) continue;
        // Red marks a requirement that the owner does not meet; the row is shown either way.
        AddRow(rows, std::move(text), list.EnoughAttrib(requirement) ? kWhite : kRed);
    }
}

// Walks by index because the levels in m_nMagicLevels run parallel to the attributes.
void AddMagicAttributes(std::vector<DescRow>& rows, const KItem& item) {
    for (size_t slot = 0; slot < item.m_aryMagicAttrib.size(); ++slot) {
        const KMagicAttrib& attribute = item.m_aryMagicAttrib[slot];
        if (!HasType(attribute)) continue;
        const GameText text = g_MagicDesc.GetDesc(attribute);
        if (text.empty()) continue;
        const bool atMaximum = attribute.nAtMaximum != 0 || item.m_nMagicLevels[slot] == kMagicLevelAtMaximum;
        // Built directly, since AddRow has no way to set atMaximum.
        rows.push_back({.kind = DescRowKind::Magic,
                        .text = tcvn2utf8(t_snprintf(kRowBytes, " %s ", text)),
                        .color = atMaximum ? kMagicMaximumColor : kMagicColor,
                        .atMaximum = atMaximum});
    }
}

// What a skill book asks of the player before it can be read.
void AddSkillBookNeeds(std::vector<DescRow>& rows, const KPlayer& owner, const KItem& item) {
    // For a skill book the particular number is the id of the skill it teaches.
    const int skill = item.m_nParticular;
    const KNpc& body = owner.Body();
    const KLevelMagic& levels = PlayerSet.m_cLevelMagic;
    // Unlike an item's requirements, a book's needs are listed only while they are unmet, so these
    // rows are always red.
    if (const int level = levels.GetReqLevel(skill); body.m_nLevel < level) {
        AddRow(rows, t_snprintf(kRowBytes, "Đẳng cấp yêu cầu: %d"_tcvn, level), kRed);
    }
    const KLevelMagic::Parent parent = levels.GetParent(skill);
    if (parent.id < 1 || parent.id > kMaxParentSkill || parent.level < 1 || parent.level > kMaxParentLevel) return;
    // With a parent level of 10, a player who has learned the skill to 7 sees the row and one at
    // 10 does not.
    if (body.m_SkillList.FindSame(parent.id) > 0 && body.m_SkillList.GetLevel(parent.id) >= parent.level) return;
    // Level 1 is enough here, as the skill is looked up for its name alone.
    if (const ISkill* parentSkill = g_SkillManager.GetSkill(parent.id, 1)) {
        AddRow(rows,
               t_snprintf(kRowBytes, "Kỹ năng yêu cầu: %s cấp %d"_tcvn, parentSkill->GetSkillName(), parent.level),
               kRed);
    }
}

void AddSuite(std::vector<DescRow>& rows, const KPlayer& owner, const KItem& item, int index, int context) {
    if (item.m_nNature != NATURE_SUITE) return;
    const KSUITEATTRIB_TABFILE* suite = ItemGen.Gen_SuiteAttrib(item.m_nSuiteId);
    if (!suite) return;
    // Only a worn item can have active suite attributes; in every other context the count is 0 and
    // all rows are grey.
    const int active = context == DESC_WORN ? owner.m_ItemList.GetSuiteActiveByIdx(index) : 0;
    int shown = 0;
    for (const KAttribValue& entry : suite->attribs) {
        if (entry.id == 0) continue;
        GameText text = g_MagicDesc.GetDesc({.nAttribType = entry.id, .nValue = {entry.value, 0, 0}});
        if (text.empty()) continue;
        // The counter moves only when a row is added, so entries without text use up no active
        // place. With 2 active, the first two rows shown are yellow.
        AddRow(rows, std::move(text), shown++ < active ? kYellow : kSuiteOffColor);
    }
}

// A fresh script object each time: the popup runs nothing that another item's script left behind.
void AddScriptText(std::vector<DescRow>& rows, const KItem& item) {
    if (item.m_szScript.empty()) return;
    KLuaScript script;
    // Leaving here is possible because SafeCallBegin has not run yet; past that point every path
    // must reach SafeCallEnd.
    if (!script.Init() || !script.Load(item.m_szScript)) return;
    const int stackTop = script.SafeCallBegin();
    if (script.CallFunction("GetDesc", 1, {item.m_nScriptParam})) {
        if (auto text = script.ResultText()) {
            // A script's text has no length limit of its own, so 300 bytes are cut to 255.
            if (text->size() >= kRowBytes) text->resize(kRowBytes - 1);
            AddRow(rows, std::move(*text), kGreen);
        }
    }
    script.SafeCallEnd(stackTop);
}

// Shop goods state a duration in days, while an owned item states the moment it expires. An item
// without a limit gets no row.
void AddTimeLimit(std::vector<DescRow>& rows, const KItem& item, int context) {
    if (IsShopContext(context)) {
        if (item.m_nShopValue != 0)
            AddRow(rows, t_snprintf(kRowBytes, "Thời hạn: %d ngày"_tcvn, item.m_nShopValue), kTimeColor);
    } else if (item.m_nExpireTime > 0) {
        AddRow(rows, "Hạn sử dụng: "_tcvn + DescExpiryText(item.m_nExpireTime), kTimeColor);
    }
}

// Chooses by the record's container rather than the context. A bag item shows what the shop pays,
// in money; shop goods show the asked price in their own currency. Anything else, or a closed
// shop, gives an empty text.
DisplayText PriceRow(const KItem& item, const DescRowSource& source) {
    if (!source.npcShopOpen) return {};
    const auto row = [](int64_t price, int currency) { return "Giá: " + PriceText(price, currency); };
    if (source.container == UOC_BAG) return row(item.GetSellPrice(), CURRENCY_MONEY);
    if (source.container != UOC_SHOP || !source.shopPrice) return {};
    return row(source.shopPrice->tradePrice, source.shopPrice->currency);
}

}  // namespace

// A time of 0 gives "1970-01-01 07:00:00". If the time cannot be split into parts, the text is
// empty.
GameText DescExpiryText(int64_t seconds) {
    const time_t local = static_cast<time_t>(seconds + kUtcOffsetSeconds);
    std::tm parts{};
    if (!gmtime_r(&local, &parts)) return {};
    std::array<char, 32> text{};
    const size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &parts);
    return GameText(text.data(), length);
}

// Enhancement and skill-book needs exclude each other by genre; the other helpers run for every
// item and decide for themselves whether to add a row.
std::vector<DescRow> DescribeItem(const KPlayer& owner, const KItem& item, int index, const DescRowSource& source) {
    std::vector<DescRow> rows;
    if (!item.m_szIntro.empty()) {
        // The worn card shows the introduction as plain text, so emoji codes and colour tags count
        // only on the main card.
        AddRow(rows, item.m_szIntro, kWhite, source.wornCard ? DescRowKind::Plain : DescRowKind::Rich);
    }
    AddBaseAttributes(rows, item);
    AddRequirements(rows, owner, item);
    AddMagicAttributes(rows, item);
    if (item.m_nGenre == GENRE_EQUIPMENT && item.m_nEnhanceLevel > 0) {
        AddRow(rows, t_snprintf(kRowBytes, "%s %d lần"_tcvn, item.m_szEnhanceName, item.m_nEnhanceLevel), kCyan);
    } else if (item.m_nGenre == GENRE_SKILL_BOOK) {
        AddSkillBookNeeds(rows, owner, item);
    }
    AddSuite(rows, owner, item, index, source.context);
    if (item.m_nWeight > 0) AddRow(rows, t_snprintf(kRowBytes, "Trọng lượng: %d"_tcvn, item.m_nWeight), kWhite);
    if (item.m_nFortune > 0) {
        AddRow(rows, t_snprintf(kRowBytes, "Công lực trang bị: %d"_tcvn, item.m_nFortune), kYellow);
    }
    AddScriptText(rows, item);
    AddTimeLimit(rows, item, source.context);
    AddRow(rows, PriceRow(item, source), kWhite);
    return rows;
}
