/*
 * Answers a player's request to cast: the skill packet is first put to Refusal, and either its
 * reason is shown as a system message or the heal is applied and the mana taken. Refusal changes
 * nothing, so other families can put the same question for the same packet, as long as they do so
 * before the mana goes down here. Teaching is separate and is called from outside, as Combat does
 * after each level gained. The methods are static and keep no state, and everything they change
 * lies in the session's character.
 */
#include "sandbox/game/casting.h"

#include <algorithm>

#include "base/format.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/player_messages.h"
#include "sample/skill_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/vitals.h"

namespace sandbox {

// Subscribed once every family is, so that the families that work a cast ask before its mana is spent.
void Casting::OnStart() {
    m_server.On<SkillPacket>([](Session& session, const SkillPacket& cast) {
        const std::string_view refusal = Refusal(session.character, cast.skillId);
        if (!refusal.empty()) return Talk::Show(session, ScriptAction::kSystemMessage, refusal);
        if (cast.skillId == sample::kSkillHeal) Heal(session, cast.skillId);
        Spend(session, cast.skillId);
    });
}

// Takes the mana without checking it: Refusal has just compared the same cost with it, so it can't
// fall below zero.
void Casting::Spend(Session& session, int skillId) {
    const int cost = CostOf(session.character, skillId);
    if (cost == 0) return;
    session.character.mana -= cost;
    SendVitals(session);
}

// A skill that isn't learnt or isn't known costs 0, the same as a free one, so a cost of 0 doesn't
// show that a cast is allowed.
int Casting::CostOf(const Character& character, int skillId) {
    const auto learnt = std::ranges::find(character.skills, skillId, &SkillRecord::skillId);
    const sample::SkillInfo* skill = sample::FindSkill(skillId);
    return learnt != character.skills.end() && skill ? skill->Cost(learnt->level) : 0;
}

// The healing spell gives its caster back the life of its level at once.
void Casting::Heal(Session& session, int skillId) {
    Character& character = session.character;
    const auto learnt = std::ranges::find(character.skills, skillId, &SkillRecord::skillId);
    const sample::SkillInfo* skill = sample::FindSkill(skillId);
    if (learnt == character.skills.end() || !skill) return;
    // Stops at the maximum: 950 of 1000 life with a power of 100 gives 1000.
    character.body.life = std::min(character.body.lifeMax, character.body.life + skill->Power(learnt->level));
    SendVitals(session);
}

// The first rule that fails gives the message, so the order of the checks decides what the player
// reads.
std::string_view Casting::Refusal(Character& character, int skillId) {
    // A record at level 0 counts as not learnt.
    const auto learnt = std::ranges::find_if(
        character.skills, [skillId](const SkillRecord& skill) { return skill.skillId == skillId && skill.level > 0; });
    if (learnt == character.skills.end()) return "Bạn chưa học kỹ năng này!";
    const Item* weapon = ItemAt(character, {POS_EQUIP, PLACE_WEAPON, 0});
    if (!weapon) return "Tay không không thể sử dụng kỹ năng này!";
    if (weapon->durability == 0) return "Vũ khí mà bạn sử dụng đã hư tổn, không thể sử dụng kỹ năng!";
    if (CostOf(character, skillId) > character.mana) return "Nội lực không đủ!";
    return {};
}

void Casting::TeachSkillsOfLevel(Session& session) {
    Character& character = session.character;
    for (const sample::SkillInfo& skill : sample::kSkills) {
        if (skill.playerClass != character.body.playerClass && skill.playerClass != sample::kEveryClass) continue;
        // The sandbox keeps no summoned creatures, so it does not teach the summoning, whose cast would do nothing.
        if (skill.id == sample::kSkillSummonHound) continue;
        if (skill.requiredLevel > character.body.level ||
            std::ranges::any_of(character.skills,
                                [&](const SkillRecord& known) { return known.skillId == skill.id; })) {
            continue;
        }
        character.skills.push_back({.skillId = static_cast<uint16_t>(skill.id), .level = 1});
        session.Send(SkillLevelMessage{.skillId = skill.id, .level = 1});
        Talk::Show(session, ScriptAction::kSystemMessage,
                   Format("Bạn đã học được kỹ năng %s!", std::string(skill.name).c_str()));
    }
}

}  // namespace sandbox
