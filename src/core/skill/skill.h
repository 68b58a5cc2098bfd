// An ordinary or state skill: its settings, its level data, and what casting it launches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/magic_attrib.h"
#include "core/skill/skill_interface.h"

class KMissle;
struct KMissleLaunch;

enum eSkillEvent { SKILL_EVENT_START = 1, SKILL_EVENT_FLY, SKILL_EVENT_COLLIDE, SKILL_EVENT_VANISH };

// Where a skill keeps the attribute for each kind of damage.
enum eDamageSlot { DAMAGE_PHYSICS = 4, DAMAGE_COLD, DAMAGE_FIRE, DAMAGE_LIGHTING, DAMAGE_EARTH };

// The "StopWhenMove" column: how long the launcher must stand still.
enum eStopWhenMove : int { STOP_NEVER, STOP_BEFORE_FLIGHT, STOP_DURING_FLIGHT };

// How the missiles of one cast are staggered.
enum eMisslesGenerate : int {
    GENERATE_AT_ONCE,
    GENERATE_DELAYED,
    GENERATE_IN_ORDER,
    GENERATE_IN_LOOSE_ORDER,
    GENERATE_AT_RANDOM,
    GENERATE_FROM_CENTRE,
};

// A row of the skill table, as the level script leaves it.
struct KSkillSettings {
    struct Event {
        bool enabled = false;
        int skillId = 0;
    };

    GameText name;
    GameText description;
    std::string icon;
    std::string preCastSprite;
    std::string maleSound;
    std::string femaleSound;

    eSkillStyle style = SKILL_SS_MISSLES;
    int attrib = 0;
    int skillType = 0;
    int charAction = 0;
    int stateSpecialId = 0;
    eSkillButton button = SKILL_LR_EITHER;

    uint16_t requiredLevel = 0;
    int equipLimit = 0;
    eHorseLimit horseLimit = HORSE_LIMIT_NONE;
    NPCATTRIB costType = ATTRIB_MANA;
    int cost = 0;
    int timePerCast = 0;
    int attackRadius = 0;

    bool targetOnly = false;
    bool targetEnemy = false;
    bool targetAlly = false;
    bool targetSelf = false;
    bool targetObject = false;
    bool physical = false;
    bool melee = false;
    bool aura = false;
    bool useAttackRating = false;
    bool needShadow = false;

    int form = 0;
    int param1 = 0;
    int param2 = 0;
    // Whether childId names a missile template; else it names a skill.
    bool baseSkill = false;
    int childId = 0;
    int childLevel = 0;
    int childCount = 0;
    eMisslesGenerate generate = GENERATE_AT_ONCE;
    int generateStep = 0;
    int waitTime = 0;
    bool clientSend = false;
    eStopWhenMove stopWhenMove = STOP_NEVER;
    bool heelAtParent = false;

    Event startEvent;
    Event flyEvent;
    Event collideEvent;
    Event vanishEvent;
    int flyEventPeriod = 0;
    int eventLevel = 0;
    // Whether event skills start at the missile; else at its launcher.
    bool byMissle = false;
};

class KSkill final : public ISkill {
public:
    bool GetInfoFromOrdinTabFile(const KTabFile& table, int row);
    bool GetInfoFromIBTabFile(const KTabFile& table, int row);
    // Takes one attribute of the level data, such as "skill_cost_v" with "12,0,0". False when it is refused.
    bool ParseString2MagicAttrib(std::string_view name, std::string_view values);

    const KSkill* AsOrdinary() const override { return this; }
    const GameText& GetSkillName() const override { return m_Settings.name; }
    const GameText& GetSkillDesc() const override { return m_Settings.description; }
    const std::string& GetSkillIcon() const override { return m_Settings.icon; }
    eSkillStyle GetSkillStyle() const override { return m_Settings.style; }
    int GetSkillType() const override { return m_Settings.skillType; }
    eSkillButton GetSkillLR() const override { return m_Settings.button; }
    NPCATTRIB GetSkillCostType() const override { return m_Settings.costType; }
    int GetSkillCost() const override { return m_Settings.cost; }
    int GetDelayPerCast() const override { return m_Settings.timePerCast; }
    bool IsExp() const override { return m_bIsExp; }
    int GetAttribType() const override { return m_Settings.attrib % kFelixUnit; }
    bool IsFelix() const override { return m_Settings.attrib / kFelixUnit != 0; }
    int GetMeleeType() const override { return m_Settings.form; }
    int GetChildSkillId() const override { return m_Settings.childId; }
    bool IsTargetOnly() const override { return m_Settings.targetOnly; }
    bool IsTargetEnemy() const override { return m_Settings.targetEnemy; }
    bool IsTargetAlly() const override { return m_Settings.targetAlly; }
    bool IsTargetObj() const override { return m_Settings.targetObject; }
    bool IsTargetSelf() const override { return m_Settings.targetSelf; }
    bool IsAura() const override { return m_Settings.aura; }
    bool IsPhysical() const override { return m_Settings.physical; }
    bool IsMelee() const override { return m_Settings.melee; }
    bool IsWeaponSkill() const override;
    bool IsUseAR() const override { return m_Settings.useAttackRating; }
    int GetLifeValue() const override { return m_nLifeValue; }
    int GetEquipLimit() const override { return m_Settings.equipLimit; }
    eHorseLimit GetHorseLimit() const override { return m_Settings.horseLimit; }
    int GetSkillReqLevel() const override { return m_Settings.requiredLevel; }
    int GetAttackRadius() const override { return m_Settings.attackRadius; }
    int GetStateSpecailId() const override { return m_Settings.stateSpecialId; }
    bool CanCastSkill(int caster, int& x, int& y) const override;
    void PlayPreCastSound(bool female) const override;

    const KSkillSettings& GetSettings() const { return m_Settings; }
    // The CLIENTACTION that the caster plays.
    int GetCharAction() const { return m_Settings.charAction; }
    // Shown on the caster when the cast starts; may be empty.
    const std::string& GetPreCastSpr() const { return m_Settings.preCastSprite; }
    // Whether the caster trails after-images during the cast.
    bool NeedShadow() const { return m_Settings.needShadow; }
    // The blows of a many-hits skill.
    int GetHitCount() const { return m_Settings.childCount; }
    // The reach of a dash, in map units.
    int GetDashLength() const { return m_Settings.param1; }
    // All zero when the skill does no such damage.
    KMagicAttrib GetDamageAttrib(eDamageSlot slot) const { return m_DamageAttribs[slot].value_or(KMagicAttrib{}); }
    // The NPC_RELATION bits of the characters that its missiles touch.
    int GetRelationMask() const;
    // The launch delay of the n-th missile, in logic steps.
    int GetMissleGenerateTime(int n) const;

    // Casts at the map point (x, y), or at character y when x is kCastAtCharacter. False when refused.
    bool Cast(int launcher, int x, int y, int delay = 0, eSkillLauncherType kind = SKILL_LT_NPC) const;
    // The same without the start event; x may also be kCastInDirection.
    bool CastMissles(int launcher, int x, int y, int delay, eSkillLauncherType kind) const;
    // Fills a slot that the missile set has just handed out from this skill and its missile template.
    void CreateMissle(KMissle& missile, const KMissleLaunch& launch) const;

    bool OnMissleEvent(eSkillEvent event, const KMissle& missile) const;
    bool FlyEvent(const KMissle& missile) const { return OnMissleEvent(SKILL_EVENT_FLY, missile); }
    bool Collidsion(const KMissle& missile) const { return OnMissleEvent(SKILL_EVENT_COLLIDE, missile); }
    bool Vanish(const KMissle& missile) const { return OnMissleEvent(SKILL_EVENT_VANISH, missile); }

    // Appends what this level does for the local player. `next` is set when it is the level after the player's.
    void GetDescAboutLevel(int id, GameText& out, bool next, bool noCost = false, bool noSeries = false) const;

private:
    static constexpr int kFelixUnit = 65535;
    static constexpr int kDamageSlotCount = 10;

    static constexpr bool IsDamageAttrib(int id) { return id > magic::damage_begin && id < magic::damage_end; }

    void LoadSkillLevelData(const KTabFile& table, int level, int row) override;
    bool SetSkillValue(const KMagicAttrib& attribute);
    bool AddDamageAttrib(const KMagicAttrib& attribute);
    void SetListedValue(const KMagicAttrib& attribute);

    bool AcceptsTarget(int caster, int& x, int& y) const;
    bool AcceptsMount(bool riding) const;
    bool IsInRange(int caster, int x, int y) const;

    bool CastFromMissle(int missile, int x, int y, int delay) const;
    bool CastFromNpc(int npc, int x, int y, int delay) const;
    void mapAndPlayEffect(std::string_view sound) const;

    KSkillSettings m_Settings;
    bool m_bIsExp = false;
    int m_nLifeValue = 0;
    GameText m_LevelDescription;
    std::vector<KMagicAttrib> m_MissleAttribs;
    std::array<std::optional<KMagicAttrib>, kDamageSlotCount> m_DamageAttribs;
    int m_nDamageAttribCount = 0;
    std::vector<KMagicAttrib> m_ImmediateAttribs;
    std::vector<KMagicAttrib> m_StateAttribs;
};
