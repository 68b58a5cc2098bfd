/*
 * Checks the local player's weapon and builds the pieces of text that describe a skill's progress,
 * cost and requirements. Everything is read from the local player at the moment of the call, and
 * nothing is kept between calls. The weapon check posts its complaint itself, while the describing
 * functions only return text for the caller to join together.
 */
#include "core/skill/skill_common.h"

#include <cstdint>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/player_set.h"
#include "core/skill/skill_manager.h"

namespace {

// In "EqtLimit", the kinds of ranged weapons are counted from here.
constexpr int kFirstRangedLimit = 100;

// Empty when the weapon will do.
std::string_view WeaponComplaint(const KItemList& items, int equipLimit) {
    // The order decides which message appears, since only the first complaint is reported.
    if (items.GetWeaponDur() == 0) return "Vũ khí mà bạn sử dụng đã hư tổn, không thể sử dụng kỹ năng!"_tcvn;
    if (items.GetWeaponType() < 0) return "Tay không không thể sử dụng kỹ năng này!"_tcvn;

    const bool ranged = items.GetWeaponType() == EQUIP_RANGE_WEAPON;
    // Melee and ranged weapons number their kinds separately, and the offset keeps them apart:
    // particular 2 stays 2 for a melee weapon and becomes 102 for a ranged one.
    const int kind = items.GetWeaponParticular() + (ranged ? kFirstRangedLimit : 0);
    if (equipLimit != kAnyWeapon && equipLimit != kind) return "Bạn sử dụng vũ khí không phù hợp!"_tcvn;
    return {};
}

}  // namespace

bool CheckPlayerWeapon(int equipLimit) {
    const std::string_view complaint = WeaponComplaint(LocalPlayer().m_ItemList, equipLimit);
    if (!complaint.empty()) PostSystemMessage(GameText(complaint));
    return complaint.empty();
}

void PostTooFarNotice() { PostSystemMessage("Bạn cách tiêu điểm quá xa!"_tcvn); }

GameText DescribeMastery(int skillId, std::string_view format) {
    const KSkillList& skills = LocalPlayer().Body().m_SkillList;
    const int needed = skills.GetNextExp(skillId);
    // This also keeps the division below from dividing by zero.
    if (needed < 1) return "Đã đạt cấp cao nhất, không thể tiếp tục thăng cấp"_tcvn;

    // With 50 points out of 400 this is 50 / 4, shown as 12.50%.
    const float percent = static_cast<float>(skills.GetExp(skillId)) / (static_cast<float>(needed) / 100);
    return t_sprintf(format, Format("%0.2f%%", percent));
}

GameText DescribeCost(NPCATTRIB kind, int cost) {
    const NpcValues& values = LocalPlayer().Body().m_Cur;
    // The product is taken in 64 bits because it may not fit an int: 50 percent of 50,000,000
    // passes through 2,500,000,000. The division drops the fraction, so 15 percent of 333 is 49.
    const auto percentOf = [cost](int maximum) { return static_cast<int>(int64_t{cost} * maximum / 100); };
    switch (kind) {
        case ATTRIB_MANA: return t_sprintf("Tiêu hao nội lực: %d\n"_tcvn, cost);
        case ATTRIB_STAMINA: return t_sprintf("Tiêu hao thể lực: %d\n"_tcvn, cost);
        case ATTRIB_LIFE: return t_sprintf("Tiêu hao sinh lực: %d\n"_tcvn, cost);
        // A percentage is turned into points of the player's current maximum and then described as
        // the plain cost.
        case ATTRIB_MANA_PERCENT: return DescribeCost(ATTRIB_MANA, percentOf(values.manaMax));
        case ATTRIB_STAMINA_PERCENT: return DescribeCost(ATTRIB_STAMINA, percentOf(values.staminaMax));
        case ATTRIB_LIFE_PERCENT: return DescribeCost(ATTRIB_LIFE, percentOf(values.lifeMax));
    }
    return {};
}

GameText DescribeRequirements(int skillId) {
    const KNpc& player = LocalPlayer().Body();
    GameText text = '\n' + "<color=255,0,0>Kỹ năng hiện tại chưa kích hoạt"_tcvn;

    const int requiredLevel = PlayerSet.m_cLevelMagic.GetReqLevel(skillId);
    if (player.m_nLevel < requiredLevel) text += '\n' + t_sprintf("Đẳng cấp yêu cầu: %d"_tcvn, requiredLevel);

    const auto parent = PlayerSet.m_cLevelMagic.GetParent(skillId);
    // A parent whose id or level is out of range counts as no requirement. The range tests come
    // before the list is searched.
    if (parent.id < kMaxSkillId && parent.level <= kMaxSkillLevel &&
        player.m_SkillList.GetLevel(parent.id) < parent.level) {
        // Level 1 serves only to look up the name; the level in the text is the one required.
        if (const ISkill* skill = g_SkillManager.GetSkill(parent.id, 1)) {
            text += '\n' + t_sprintf("Kỹ năng yêu cầu: %s cấp %d"_tcvn, skill->GetSkillName(), parent.level);
        }
    }
    return text + "<color>";
}
