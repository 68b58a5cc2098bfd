/*
 * Spends a step of the automatic play on attacking an enemy or renewing a support skill. Fight
 * settles the target first, then FollowAttack checks that it may still be attacked, selects a
 * skill and either strikes or closes in. The chase and damage counters cover the present target
 * and put it on the skip list when it cannot be reached or hurt. m_nSkillTurn links the skill
 * choice of one step to the range check of the next.
 */
#include "core/autoplay/auto_fighter.h"

#include <algorithm>
#include <iterator>

#include "core/autoplay/surroundings.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/skill/skill_manager.h"

namespace {

// IsCurse looks up a skill's attribute type here. TestCanCast holds a matching skill back while
// its state already shows on the target.
constexpr int kCurseAttribTypes[] = {403, 803, 1003, 1010, 1105};
constexpr int kMaxFruitlessCasts = 10;
constexpr int kMaxChaseSteps = 100;
constexpr int kRenewStateSteps = 3 * kStepsPerSecond;

KNpc& Body() { return LocalPlayer().Body(); }

const ISkill* SkillOf(int id) { return g_SkillManager.GetSkill(id, 1); }

// A skill that the player asked for by hand goes first.
bool IsFreeToCast() { return Body().CheckCanSkill() && Body().m_QueuedSkill.id == 0; }

bool IsReady(const ISkill& skill) {
    return Body().m_SkillList.CanCast(skill.GetSkillId(), false) &&
           Body().TestCost(skill.GetSkillCostType(), skill.GetSkillCost(), false);
}

void MountOrDismountFor(const ISkill& skill) {
    // The same command goes out for mounting and dismounting, so it is sent only when the present
    // state clashes with the skill's limit. Any other limit leaves the character as it is.
    if (skill.GetHorseLimit() == (Body().m_Looks.riding ? HORSE_LIMIT_ON_FOOT : HORSE_LIMIT_RIDING)) {
        SendClientCmdRide();
    }
}

}  // namespace

bool IsCurse(const ISkill& skill) {
    return std::ranges::find(kCurseAttribTypes, skill.GetAttribType()) != std::end(kCurseAttribTypes);
}

void AutoFighter::Reset() {
    m_SkipList.Clear();
    SetTarget(0);
}

bool AutoFighter::Fight() {
    if (!IsEnemy(Body().m_Target.npc)) Body().m_Target.npc = 0;
    // SetTarget clears the counters, so it is called only for a change; calling it each step would
    // keep the limits in FollowAttack from being reached.
    if (const int target = ChooseTarget(); target != m_nTarget) SetTarget(target);
    return m_nTarget != 0 && FollowAttack();
}

int AutoFighter::ChooseTarget() const {
    const TargetPriority priority = m_Settings.m_nTargetPriority;
    if (const int tapped = Body().m_Target.npc) {
        const bool atMonster = IsNpcIndex(m_nTarget) && Npc[m_nTarget].GetKind() == KIND_NORMAL;
        // A tapped enemy wins, except when players come first and the present target is a monster:
        // then the search below decides, so that a player in range can take over.
        if (priority != TargetPriority::PlayersFirst || !atMonster) return tapped;
    } else if (priority == TargetPriority::Current && IsEnemy(m_nTarget)) {
        return m_nTarget;
    }
    return GetNearNpcArray(m_Settings.m_nSearchRadius);
}

void AutoFighter::SetTarget(int npc) {
    m_nTarget = npc;
    m_nChaseCount = m_nNoDamageCount = 0;
}

int AutoFighter::GetNearNpcArray(int radius) const {
    const FoundNpcs found = FindNpcsAround(RELATION_ENEMY, radius);
    const auto range = m_Ground.GetRange();
    // A new target must lie inside the range itself, hence the margin of 0; FollowAttack grants
    // the skill's radius to one already chosen.
    const auto accepts = [&](int npc) { return !m_SkipList.Contains(npc) && IsFairGame(npc, range, 0); };
    const int player = found.players.Nearest(DistanceToNpc, accepts);
    if (player != 0 && m_Settings.m_nTargetPriority == TargetPriority::PlayersFirst) return player;
    const int other = found.others.Nearest(DistanceToNpc, accepts);
    // Without PlayersFirst a player is only the fallback, even when nearer than the other
    // character found.
    return other != 0 ? other : player;
}

bool AutoFighter::IsFairGame(int npc, const std::optional<HuntingRange>& range, int margin) const {
    // Must come first, because the lines below index the character pool with this number.
    if (!IsLiveNpc(npc)) return false;
    const KNpc& other = Npc[npc];
    if (other.GetKind() == KIND_PLAYER) {
        if (!m_Settings.m_bAttackPlayer || !other.IsFightMode() || m_Settings.m_bFollowLeader) return false;
    } else if (other.GetKind() == KIND_NORMAL) {
        if (!m_Settings.m_bAttackMonster) return false;
        if (m_Settings.m_bSkipGoldBoss && other.GetMark() == MARK_GOLD_BOSS) return false;
    }
    return !range || range->Holds(other.GetMpsPos(), margin);
}

bool AutoFighter::FollowAttack() {
    // A target that has left the range is still attacked while a skill can reach it from there.
    if (!IsFairGame(m_nTarget, m_Ground.GetRange(), GetNextSkillRange())) {
        SetTarget(0);
        return false;
    }
    // A busy character uses up the step without touching the counters, so time spent casting does
    // not count towards giving up.
    if (!IsFreeToCast()) return true;
    if (m_nNoDamageCount >= kMaxFruitlessCasts || m_nChaseCount >= kMaxChaseSteps) {
        Skip(m_nTarget);
        SetTarget(0);
        return false;
    }

    KNpc& body = Body();
    body.m_Target.selected = m_nTarget;
    // NextSkill passes the turn on, so it must be called once a step. When it gives 0, the skill
    // that is already active stays in use.
    if (const int next = NextSkill(); next != 0 && next != body.m_nActiveSkillId) body.SetActiveSkill(next);
    const ISkill* skill = body.GetActiveSkill();
    if (!skill) return false;
    MountOrDismountFor(*skill);

    // The approach distance can only shorten the reach: with an attack radius of 300, a distance
    // of 120 gives 120, while 500 still gives 300.
    const int reach =
        m_Settings.m_bApproach ? std::min(body.m_nAttackRadius, m_Settings.m_nApproachDistance) : body.m_nAttackRadius;
    if (DistanceToNpc(m_nTarget) <= reach) {
        Strike();
        return true;
    }
    // Counts with chasing switched off too, so an enemy that stays out of reach is skipped after
    // 100 such steps in a row. Returning false then leaves the step to others.
    ++m_nChaseCount;
    if (m_Settings.m_bChase) body.ClientGotoNpc(m_nTarget);
    return m_Settings.m_bChase;
}

void AutoFighter::Strike() {
    KPlayer& player = LocalPlayer();
    if (player.m_nAutoPathMode == AUTO_PATH_AI) player.StopAutoPath();
    Body().ClientDoSkill(Body().m_nActiveSkillId, kCastAtCharacter, m_nTarget);
    if (const KNpc& target = Npc[m_nTarget]; target.GetKind() == KIND_NORMAL) {
        // Compares the life at this cast with that at the one before. Readings of 500, 500 and 450
        // raise the count at the second and clear it at the third. Players are left out, so this
        // count does not make the fighter give them up.
        m_nNoDamageCount = target.m_nLife == m_nTargetLastLife ? m_nNoDamageCount + 1 : 0;
        m_nTargetLastLife = target.m_nLife;
    }
    m_nChaseCount = 0;
}

// An empty slot stands for the other one.
int AutoFighter::AttackSkill(int turn) const {
    // The turn must be 0 or 1. Slots holding 0 and 7 give 7 on both turns; two empty slots give 0.
    const int id = m_Settings.m_nAttackSkill[turn];
    return id != 0 ? id : m_Settings.m_nAttackSkill[1 - turn];
}

bool AutoFighter::TestCanCast(int skillId) const {
    const ISkill* skill = SkillOf(skillId);
    if (!skill || !skill->IsTargetEnemy() || !IsReady(*skill)) return false;
    // Reads the present target, so one must be set; Fight sees to that before it calls
    // FollowAttack.
    return !IsCurse(*skill) || !Npc[m_nTarget].IsNpcStateGraphicsExist(skill->GetStateSpecailId());
}

// The player's main skill stands in when it is no attack skill's turn; 0 without one.
int AutoFighter::NextSkill() {
    // With both skills ready, turn 0 gives the first and sets the turn to 1, and the next call
    // gives the second and sets it back. Starting at turn 1, only the second slot is tried before
    // the main skill.
    for (int turn = m_nSkillTurn; turn < std::ssize(m_Settings.m_nAttackSkill); ++turn) {
        if (!TestCanCast(AttackSkill(turn))) continue;
        m_nSkillTurn = 1 - turn;
        return AttackSkill(turn);
    }
    const int main = LocalPlayer().m_nLeftSkillID;
    // Going back to 0 lets the next call try both slots again. The main skill is returned even
    // when it cannot be cast now, but the turn then stays where it is.
    if (main == 0 || TestCanCast(main)) m_nSkillTurn = 0;
    return main;
}

// Choosing a skill has passed the turn on already, so the order here is the reverse of NextSkill's.
int AutoFighter::GetNextSkillRange() const {
    // After NextSkill chose slot 0 the turn is 1, so the search starts at slot 0, the skill just
    // chosen.
    for (int turn = 1 - m_nSkillTurn; turn < std::ssize(m_Settings.m_nAttackSkill); ++turn) {
        if (TestCanCast(AttackSkill(turn))) return SkillOf(AttackSkill(turn))->GetAttackRadius();
    }
    const ISkill* main = SkillOf(LocalPlayer().m_nLeftSkillID);
    return main ? main->GetAttackRadius() : 0;
}

bool AutoFighter::CheckSupportSkill() const {
    KNpc& body = Body();
    if (!body.IsFightMode()) return false;
    if (!IsFreeToCast()) return true;

    for (const int id : m_Settings.m_nSupportSkill) {
        if (id == 0) continue;
        const ISkill* skill = SkillOf(id);
        if (!skill) return false;
        // A summoning skill is not checked for a state on the character, so it is cast whenever it
        // is ready.
        const bool needed = skill->GetSkillStyle() == SKILL_SS_SUMMON || !body.IsNpcStateExist(id, kRenewStateSteps);
        if (needed && IsReady(*skill)) {
            body.ClientDoSkill(id, kCastAtCharacter, body.m_nIndex);
            return true;
        }
    }
    return false;
}
