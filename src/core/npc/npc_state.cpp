// Timed states and plain conditions.
//
// An attribute may itself end a state (taking a passive skill away clears that skill's state), so attributes are
// always applied from a copy, once the list has been brought up to date.
#include "core/npc/npc_state.h"

#include <algorithm>
#include <utility>

#include "core/npc/npc.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"
#include "engine/clock.h"

namespace {

constexpr uint32_t kAuraPeriod = 40;  // steps

// Codes of the server's state change.
constexpr uint8_t kTogglePause = 0;
constexpr uint8_t kRemoveAny = 2;

// The attribute types of the skills whose states the other codes reach.
constexpr int kPausableAndRemovable = -1;
constexpr int kRemovable = -2;
constexpr int kPausable = -3;

KStateNode Negated(KStateNode state) {
    for (KMagicAttrib& attrib : state.m_Attribs) attrib = attrib.Negated();
    return state;
}

// Counts one step off the state; true when it is over.
bool RunsOut(KStateNode& state) {
    if (state.m_nTime == kStateLastsForever) return false;
    if (state.m_nTime < 0) return engine::clock::WallSeconds() >= -int64_t{state.m_nTime};
    if (state.m_bPaused) return false;
    if (state.m_nTime == 0) return true;
    --state.m_nTime;
    return false;
}

void CountDown(int& counter) {
    if (counter > 0) --counter;
}

}  // namespace

const KStateNode* KNpc::GetSkillStateNode(int skillId) const {
    const auto found = std::ranges::find(m_StateList, skillId, &KStateNode::m_nSkillId);
    return found != m_StateList.end() ? &*found : nullptr;
}

KStateNode* KNpc::FindState(int skillId) { return const_cast<KStateNode*>(GetSkillStateNode(skillId)); }

bool KNpc::IsNpcStateExist(int skillId, int moreThanSteps) const {
    const KStateNode* state = GetSkillStateNode(skillId);
    return state && state->m_nTime > moreThanSteps;
}

void KNpc::ApplyStateAttribs(KStateNode state) {
    for (const KMagicAttrib& attrib : state.m_Attribs) ModifyAttrib(attrib, state.m_nSkillId);
}

void KNpc::SetStateSkillEffect(int skillId, int level, int value, std::span<const KMagicAttrib> attribs, int time,
                               bool listed, bool paused) {
    attribs = attribs.first(std::min<size_t>(attribs.size(), kMaxStateAttribs));
    KStateNode* state = FindState(skillId);
    if (!state) {
        m_StateList.push_back({skillId, level, time, value, listed, paused});
        return ReplaceStateAttribs(m_StateList.back(), attribs);
    }

    state->m_bListed = listed;
    state->m_nValue = value;
    const bool alwaysReplaced = skillId >= kMaxSkillId;
    if (alwaysReplaced || level == state->m_nLevel) state->m_nTime = time;
    if (alwaysReplaced || level > state->m_nLevel) {
        state->m_nLevel = level;
        ReplaceStateAttribs(*state, attribs);
    }
}

// Slots beyond the new attributes stay as they are.
void KNpc::ReplaceStateAttribs(KStateNode& state, std::span<const KMagicAttrib> attribs) {
    const KStateNode old = state;
    for (size_t i = 0; i < attribs.size(); ++i) state.m_Attribs[i] = old.m_bPaused ? attribs[i] : attribs[i].Negated();
    if (old.m_bPaused) return;
    for (size_t i = 0; i < attribs.size(); ++i) {
        ModifyAttrib(old.m_Attribs[i], old.m_nSkillId);
        ModifyAttrib(attribs[i], old.m_nSkillId);
    }
}

void KNpc::ModifyStateSkillEffect(int skillId, uint8_t code) {
    const ISkill* skill = skillId < kMaxSkillId ? g_SkillManager.GetSkill(skillId, 1) : nullptr;
    KStateNode* state = FindState(skillId);
    if (!skill || !state || !state->m_bListed) return;

    const int type = skill->GetAttribType();
    if (code != kTogglePause) {
        if (code == kRemoveAny || type == kPausableAndRemovable || type == kRemovable) ClearSkillState(skillId);
    } else if (type == kPausableAndRemovable || type == kPausable) {
        state->m_bPaused = !state->m_bPaused;
        ApplyStateAttribs(std::exchange(*state, Negated(*state)));
    }
}

void KNpc::ClearSkillState(int skillId) {
    const auto found = std::ranges::find(m_StateList, skillId, &KStateNode::m_nSkillId);
    if (found == m_StateList.end()) return;
    const KStateNode ended = *found;
    m_StateList.erase(found);
    if (!ended.m_bPaused) ApplyStateAttribs(ended);
}

// A state on its last step counts too, because its end will take its attributes off.
void KNpc::ReCalcStateEffect() {
    for (const KStateNode& state : std::vector(m_StateList)) {
        if (!state.m_bPaused) ApplyStateAttribs(Negated(state));
    }
}

// True when the character has to skip this step.
bool KNpc::ProcessState() {
    if (m_nStepCount % kAuraPeriod == 0) RenewAura();
    CountDown(m_Condition.confusion);
    CountDown(m_Condition.afterImages);
    m_Tint = m_Condition.poisoned ? TINT_POISONED : m_Condition.frozen ? TINT_FROZEN : TINT_NONE;
    StepStates();
    return m_Condition.stunned || (m_Condition.frozen && CurrentWorld().m_nFrame % 2 != 0);
}

void KNpc::StepStates() {
    std::vector<int> ended;
    for (KStateNode& state : m_StateList) {
        if (RunsOut(state)) ended.push_back(state.m_nSkillId);
    }
    for (const int skillId : ended) ClearSkillState(skillId);
}

void KNpc::SetNpcState(std::span<const uint8_t, kStateGraphicCount> graphics) {
    if (GetPlayerInfo().hidden && !IsPlayer()) {
        m_StateGraphics = {};
    } else {
        std::ranges::copy(graphics, m_StateGraphics.begin());
    }
}

bool KNpc::IsNpcStateGraphicsExist(int graphicId) const {
    return graphicId > 0 && std::ranges::find(m_StateGraphics, graphicId) != m_StateGraphics.end();
}

bool KNpc::NeedRandMove() const { return m_Condition.confusion != 0 && !IsDead() && IsOnMap() && CheckCanMove(); }
