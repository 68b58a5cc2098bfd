// Task values: the numbered integers that the server keeps for a player, for quests and much else.
#pragma once

#include <map>

// The task values that have a meaning for the client.
namespace task_value {

inline constexpr int kLockPassword = 150;
inline constexpr int kTitleSlotCount = 20;
inline constexpr int kFirstTitleTime = 160;  // one for each title slot
inline constexpr int kFirstTitleId = 180;    // one for each title slot
inline constexpr int kActiveTitle = 200;
inline constexpr int kTempTitle = 201;
inline constexpr int kMorphSkillLevel = 206;
inline constexpr int kMorphSkill = 207;
inline constexpr int kMeridianEnergy = 209;
inline constexpr int kFirstMeridianLevel = 210;  // one for each line
// What is added to the limit of each resistance.
inline constexpr int kPhysicsResistMax = 234;
inline constexpr int kEarthResistMax = 235;
inline constexpr int kColdResistMax = 236;
inline constexpr int kFireResistMax = 237;
inline constexpr int kLightningResistMax = 238;
inline constexpr int kMaySelectSelf = 239;
inline constexpr int kFirstSheetAttribute = 2050;  // strength, then agility, constitution and insight

// The point currencies.
inline constexpr int kPoints = 155;
inline constexpr int kReputation = 240;
inline constexpr int kBlessing = 241;
inline constexpr int kAccumulated = 242;
inline constexpr int kHonour = 245;
inline constexpr int kRenown = 247;

}  // namespace task_value

// Belongs to the local player.
class KPlayerTask {
public:
    void Release() { m_Values.clear(); }
    // 0 for a number that was never set.
    int GetSaveVal(int number) const;
    // Also applies what the value means for the player's meridians, morph, resistances and title.
    void SetSaveVal(int number, int value);

private:
    std::map<int, int> m_Values;
};
