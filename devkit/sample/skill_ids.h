// The skills of the sample world, with the numbers that the tables and the sandbox must agree on.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace sample {

enum SkillId : int {
    // The plain blows of the three classes.
    kSkillSlash = 1,
    kSkillSpark = 2,
    kSkillTalisman = 135,

    kSkillSwordMastery = 33,  // passive
    kSkillFlurry = 40,        // many hits
    kSkillCharge = 41,        // run attack
    kSkillShadowStrike = 42,  // dash attack
    kSkillLeap = 43,          // jump
    kSkillDash = 44,
    kSkillQuake = 45,
    kSkillSwordWave = 46,
    kSkillIronSkin = 47,  // a buff

    kSkillFireball = 6,
    kSkillFireWall = 50,
    kSkillFrostRing = 51,
    kSkillIceField = 52,
    kSkillThunder = 53,
    kSkillMortar = 54,
    kSkillHeal = 55,
    kSkillIceVolley = 56,

    kSkillSeeker = 60,
    kSkillBoomerang = 61,
    kSkillGuardianOrbs = 62,
    kSkillWhirlwind = 63,
    kSkillMiasma = 64,
    kSkillSerenity = 65,  // an aura
    kSkillSummonHound = 80,

    // Cast by other skills.
    kSkillEmberBurst = 70,
    kSkillSerenityPulse = 71,
    kSkillDustTrail = 72,
    kSkillRockSpike = 73,

    // Monsters'.
    kSkillBite = 90,
    kSkillWispBolt = 91,
    kSkillGolemSlam = 92,

    // Rows of the state table: they only name and describe a state.
    kStateDoubleExp = 2001,
    kStatePoisoned = 2002,
    kStateDoubleSkillExp = 2003,
    kStateDisguised = 2004,
};

// Rows of the state-graphics table. The client's logic gives the first three their meanings.
enum StateGraphic : int {
    kGraphicPinned = 1,
    kGraphicRooted,
    kGraphicSilenced,
    kGraphicIronSkin,
    kGraphicSerenity,
    kGraphicPoisoned,
    kGraphicStunned,
};

// Who learns a skill: a player class, or one of these.
inline constexpr int kEveryClass = -1;
inline constexpr int kNoClass = -2;

inline constexpr int kTopSkillLevel = 10;

struct SkillInfo {
    // As the level script works them out.
    constexpr int Cost(int level) const { return cost == 0 ? 0 : cost + level - 1; }
    constexpr int Power(int level) const { return power + power * (level - 1) / 5; }

    SkillId id;
    std::string_view name;  // UTF-8
    int playerClass;
    int requiredLevel;
    int range;         // map units
    int cost = 0;      // mana, at level 1
    int cooldown = 0;  // logic steps
    // At level 1: the least damage (the most is half as much again), the life healed, or the size of the bonus.
    int power = 0;
    int area = 0;               // map units around where it lands; 0 for the target alone
    bool aroundCaster = false;  // it lands on the caster rather than on the target
    int stateGraphic = 0;
    int stateSteps = 0;
};

inline constexpr SkillInfo kSkills[] = {
    {kSkillSlash, "Chém", 0, 1, 110, 0, 0, 10},
    {kSkillSpark, "Linh Quang", 1, 1, 420, 0, 0, 10},
    {kSkillFireball, "Hỏa Cầu", 1, 1, 460, 8, 18, 30, 90},
    {kSkillSwordMastery, "Kiếm Thuật", 0, 1, 0, 0, 0, 10},
    {kSkillFlurry, "Loạn Trảm", 0, 1, 110, 6, 36, 36},
    {kSkillCharge, "Xung Phong", 0, 5, 420, 8, 72, 40},
    {kSkillShadowStrike, "Tập Kích", 0, 3, 110, 5, 27, 28},
    {kSkillLeap, "Khinh Công", kEveryClass, 1, 400, 4, 36},
    {kSkillDash, "Lướt Gió", 0, 8, 320, 6, 54},
    {kSkillQuake, "Địa Chấn", 0, 10, 130, 14, 90, 45, 130, true},
    {kSkillSwordWave, "Kiếm Khí", 0, 5, 360, 9, 36, 26, 80},
    {kSkillIronSkin, "Mình Đồng", 0, 3, 0, 10, 180, 20, 0, true, kGraphicIronSkin, 1080},
    {kSkillFireWall, "Tường Lửa", 1, 5, 420, 14, 72, 34, 120},
    {kSkillFrostRing, "Băng Hoàn", 1, 3, 240, 12, 54, 28, 240, true},
    {kSkillIceField, "Rừng Băng", 1, 10, 420, 20, 108, 48, 130},
    {kSkillThunder, "Thiên Lôi", 1, 8, 460, 12, 54, 55, 0, false, kGraphicStunned, 36},
    {kSkillMortar, "Hỏa Pháo", 1, 8, 480, 15, 72, 44, 100},
    {kSkillHeal, "Hồi Xuân", 1, 1, 400, 10, 54, 120, 0, true},
    {kSkillIceVolley, "Băng Tiễn", 1, 3, 460, 8, 27, 32},
    {kSkillSeeker, "Truy Hồn", 2, 1, 480, 7, 18, 28},
    {kSkillBoomerang, "Hồi Phong Tiêu", 2, 3, 320, 8, 36, 34, 60},
    {kSkillGuardianOrbs, "Hộ Thân Châu", 2, 5, 110, 12, 108, 30, 110, true},
    {kSkillWhirlwind, "Lốc Xoáy", 2, 10, 200, 18, 108, 44, 200, true},
    {kSkillMiasma, "Độc Vụ", 2, 8, 120, 14, 108, 26, 120, true, kGraphicPoisoned, 108},
    {kSkillSerenity, "Thanh Tâm", 2, 3, 0, 0, 0, 5, 0, true, kGraphicSerenity},
    {kSkillEmberBurst, "Tàn Lửa", kNoClass, 0, 0},
    {kSkillSerenityPulse, "Vòng Thanh Tâm", kNoClass, 0, 0},
    {kSkillDustTrail, "Bụi Lốc", kNoClass, 0, 0},
    {kSkillRockSpike, "Gai Đá", kNoClass, 0, 0},
    {kSkillSummonHound, "Gọi Linh Khuyển", 2, 1, 0, 20, 180},
    {kSkillBite, "Cắn Xé", kNoClass, 0, 100, 0, 0, 8},
    {kSkillWispBolt, "Lửa Ma", kNoClass, 0, 380, 0, 0, 14},
    {kSkillGolemSlam, "Dậm Đất", kNoClass, 0, 160, 0, 0, 30, 160, true},
    {kSkillTalisman, "Phi Phù", 2, 1, 400, 0, 0, 10},
};

// Null for an id that is not listed.
constexpr const SkillInfo* FindSkill(int id) {
    const SkillInfo* skill = std::ranges::find(kSkills, id, &SkillInfo::id);
    return skill != std::end(kSkills) ? skill : nullptr;
}

}  // namespace sample
