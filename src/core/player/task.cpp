/*
 * Keeps a sparse map of task values, in which a missing number reads as 0, and passes the values
 * that mean something to the client on to the meridians and the player.
 */
#include "core/player/task.h"

#include "core/core.h"
#include "core/player/meridian.h"
#include "core/player/player.h"

int KPlayerTask::GetSaveVal(int number) const {
    const auto found = m_Values.find(number);
    return found == m_Values.end() ? 0 : found->second;
}

void KPlayerTask::SetSaveVal(int number, int value) {
    using namespace task_value;
    if (number < 0) return;
    KPlayer& player = LocalPlayer();
    const int old = GetSaveVal(number);

    if (const int line = number - kFirstMeridianLevel; line >= 0 && line < kMeridianLineCount) {
        MERIDIANSET.LEVELCHANGE(kLocalPlayer, line, old, value);
    }
    // The level comes from the map, so it counts here only if it was set before the skill.
    if (number == kMorphSkill) player.SetMorphSkill(value, GetSaveVal(kMorphSkillLevel));

    // Zero is stored as absence, which reads the same.
    if (value == 0) {
        m_Values.erase(number);
    } else {
        m_Values[number] = value;
    }

    if (number >= kPhysicsResistMax && number <= kLightningResistMax) player.SetBaseResistData();
    if (number == kActiveTitle) player.SetTitle(value);
    if (number == kTempTitle) player.SetTempTitle(value);
    if (value != old && m_bIsPlayerInGame) player.m_bReloadTasks = true;
}
