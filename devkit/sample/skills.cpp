// The skill and missile tables, with their icons and sounds. Between them the skills use every form and move kind.
#include <string>

#include "base/format.h"
#include "core/npc/graphics/body_part.h"
#include "core/skill/missile_template.h"
#include "core/skill/skill.h"
#include "core/skill/skill_common.h"
#include "sample/kit/sound.h"
#include "sample/npc_ids.h"
#include "sample/skill_effects.h"
#include "sample/skill_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;
using Cells = std::initializer_list<Table::Cell>;

// The first also serves as the uniform look of all missiles.
enum MissileId : int {
    // The rest count on from here. Inserting one shifts the later ids in both the missile and the
    // skill table, which stay in step because both are written from these names.
    kSparkBolt = 1,
    kBlow,
    kTalisman,
    kFireball,
    kEmber,
    kFlame,
    kShell,
    kIceShard,
    kFrostWave,
    kIceSpike,
    kRockSpike,
    kLightning,
    kCrescent,
    kSeeker,
    kBoomerang,
    kGuardianOrb,
    kWhirl,
    kDust,
    kMiasma,
    kPulse,
    kWispBolt,
};

// One file made from a basic effect. Shifting the pitch gets several sounds from one: cast_high is
// Cast raised by 5 semitones, and rumble is Thunder lowered by 9.
struct NamedSound {
    std::string_view name;
    Effect effect;
    int semitones = 0;
};

constexpr NamedSound kSounds[] = {
    {"hit", Effect::Hit},         {"fire", Effect::Fire},          {"ice", Effect::Ice},
    {"heal", Effect::Heal},       {"cast", Effect::Cast},          {"cast_high", Effect::Cast, 5},
    {"thunder", Effect::Thunder}, {"rumble", Effect::Thunder, -9},
};

// Only builds the path. A name that is not in kSounds gives a path for which AddSounds writes no
// file.
std::string SoundPath(std::string_view name) { return "\\sound\\skill\\" + std::string(name) + ".wav"; }

void AddSounds(World& world) {
    for (const NamedSound& sound : kSounds)
        world.AddFile(SoundPath(sound.name), MakeEffect(sound.effect, sound.semitones));
    // The client plays this asset for the fireball's id, whatever its row says.
    world.AddAsset("sound/ngon_duoc_nguoi.wav", MakeEffect(Effect::Fire, 3));
}

// ---- Missiles

// Names of effects and sounds; the frame counts come from the sprites' headers.
struct MissileLook {
    // The first four become AnimFile1 to AnimFile4 in this order. One left empty leaves its column
    // unset.
    std::string_view wait, fly, vanish, hit, flySound, vanishSound;
};

Table MakeMissileTable() {
    Table table(
        "MissleId | MoveKind | MissleHeight | LifeTime | Speed | Zspeed | Zacc | Param1 | Param2 | Param3 | "
        "CanColFriend | CollidRange | ColVanish | DmgRange | DmgInterval | AutoExplode | ColFollowTarget | LoopPlay | "
        "SubLoop | SubStart | SubStop | AnimFile1 | AnimFile2 | AnimFile3 | AnimFile4 | SndFile2 | SndFile3 | "
        "SndFile4");
    // Rows that need something else must say so, even when it is zero: the dust sets both ranges
    // to 0 because it is there only to be seen.
    for (const char* column : {"CollidRange", "DmgRange", "ColFollowTarget"}) table.SetDefault({column, 1});
    table.SetDefault({"MissleHeight", 10});

    // Adds the row first, since the Set calls after it fill in the row just added. The extra cells
    // come last so that they can override what is worked out here.
    const auto add = [&](MissileId id, eMissleMoveKind kind, int life, int speed, MissileLook look, Cells cells = {}) {
        table.AddRow({{"MissleId", id}, {"MoveKind", kind}, {"LifeTime", life}, {"Speed", speed}});
        // Moving missiles repeat their picture for as long as they fly, while standing ones play
        // it once. The flame and the miasma stand but outlast their pictures, so they turn looping
        // back on through their cells.
        table.Set({"LoopPlay", kind != MOVE_STAND});
        int column = 0;
        for (const std::string_view name : {look.wait, look.fly, look.vanish, look.hit}) {
            // Counts before the test, so a missing stage still uses up its number: with no wait
            // picture, the flying one is still AnimFile2.
            ++column;
            if (!name.empty()) table.Set({Format("AnimFile%d", column), EffectPath(name)});
        }
        if (!look.flySound.empty()) table.Set({"SndFile2", SoundPath(look.flySound)});
        if (!look.vanishSound.empty()) table.Set({"SndFile3", SoundPath(look.vanishSound)});
        // The hit sound has no field of its own: it comes with any hit picture, whichever that is.
        if (!look.hit.empty()) table.Set({"SndFile4", SoundPath("hit")});
        for (const auto& cell : cells) table.Set(cell);
    };
    // Shared by the missiles that end at their first collision. The boomerang goes without it, as
    // it is meant to strike on the way out and again on the way back.
    const Table::Cell stops = {"ColVanish", 1};

    add(kSparkBolt, MOVE_LINE, 22, 22, {.fly = "spark", .vanish = "burst_blue", .hit = "hit"}, {stops});
    // A melee blow is also a missile: it stands still, lives for 4 steps and shows nothing but its
    // hit. The warrior's slash and the monsters' bite both use it.
    add(kBlow, MOVE_STAND, 4, 0, {.hit = "hit"}, {stops});
    add(kTalisman, MOVE_LINE, 22, 20, {.fly = "talisman", .hit = "hit"}, {stops});
    add(kFireball, MOVE_LINE, 26, 20, {.fly = "fireball", .vanish = "burst_fire", .vanishSound = "fire"}, {stops});
    add(kEmber, MOVE_LINE, 7, 12, {.fly = "ember"});
    // SubStart and SubStop match DrawFlame: frames 0 to 2 catch fire once, and the six from 3 on
    // repeat. Its life of 54 spans three damage intervals of 18.
    add(kFlame, MOVE_STAND, 54, 0, {.fly = "flame", .hit = "hit"},
        {{"DmgInterval", 18}, {"DmgRange", 2}, {"LoopPlay", 1}, {"SubLoop", 1}, {"SubStart", 3}, {"SubStop", 9}});
    // Lobbed over the crowd: a collision range of 0 keeps it from striking those it passes, and
    // AutoExplode with a damage range of 5 puts the harm where it comes down.
    add(kShell, MOVE_PARABOLA, 60, 18, {.fly = "fireball", .vanish = "burst_fire", .vanishSound = "rumble"},
        {{"MissleHeight", 20}, {"Zacc", 1900}, {"AutoExplode", 1}, {"DmgRange", 5}, {"CollidRange", 0}});
    add(kIceShard, MOVE_LINE, 20, 26, {.fly = "shard", .vanish = "burst_ice", .flySound = "ice"}, {stops});
    add(kFrostWave, MOVE_LINE, 14, 15, {.fly = "shard", .hit = "burst_ice"});
    add(kIceSpike, MOVE_STAND, 16, 0, {.fly = "spike_ice", .hit = "burst_ice"});
    add(kRockSpike, MOVE_STAND, 14, 0, {.fly = "spike_rock", .hit = "hit"});
    // The only missile with a wait picture. The thunder skill launches it with a delay, during
    // which the omen's closing ring marks the spot.
    add(kLightning, MOVE_STAND, 8, 0, {.wait = "omen", .fly = "lightning", .hit = "hit", .flySound = "thunder"});
    add(kCrescent, MOVE_SINGLE_LINE, 15, 24, {.fly = "crescent", .hit = "hit"});
    add(kSeeker, MOVE_HOMING, 54, 14, {.fly = "seeker", .vanish = "burst_spirit"}, {stops, {"Param3", 2}});
    add(kBoomerang, MOVE_ROLL_BACK, 32, 19, {.fly = "boomerang", .hit = "hit"});
    add(kGuardianOrb, MOVE_CIRCLE, 96, 8, {.fly = "pearl", .hit = "hit"}, {{"Param1", 1}});
    add(kWhirl, MOVE_SPIRAL, 72, 10, {.fly = "whirl", .hit = "hit"}, {{"Param1", 1}, {"Param2", 1}});
    add(kDust, MOVE_STAND, 8, 0, {.fly = "dust"}, {{"CollidRange", 0}, {"DmgRange", 0}});
    // Its life of 90 spans five damage intervals of 18. The picture has just 10 frames, hence the
    // looping.
    add(kMiasma, MOVE_STAND, 90, 0, {.fly = "miasma", .hit = "burst_spirit"},
        {{"CanColFriend", 1}, {"LoopPlay", 1}, {"CollidRange", 3}, {"DmgRange", 7}, {"DmgInterval", 18}});
    // The picture is a ring lying on the ground, so it replaces the default height of 10 with 1.
    add(kPulse, MOVE_STAND, 18, 0, {.fly = "pulse"}, {{"CanColFriend", 1}, {"MissleHeight", 1}});
    // Borrows the seeker's picture but flies straight, and at 14 it is slower than the players'
    // own bolts.
    add(kWispBolt, MOVE_LINE, 30, 14, {.fly = "seeker", .vanish = "burst_spirit"}, {stops});
    return table;
}

// ---- Skills

// The skill window's pages: the warrior's short and long weapons; the mage's thunder, earth, ice and fire; the
// shaman's talismans (its hound is summoned from the second page, as every summoning is).
constexpr int kFirstPage = 1;
// Values for the SkillType column. Pages are counted separately for each class, so 2 means earth
// here and long weapons for the warrior.
enum MagePage { kThunderPage = 1, kEarthPage, kIcePage, kFirePage };
constexpr int kLongWeaponPage = 2;

// What the skill window says of a skill's nature.
enum Nature { kPhysicalAttack = 1, kSpell = 2, kPassiveSupport = 11, kSupport = 13, kDefence = 22, kRestoring = 52 };

// The description may be left out, as the monsters' skills and the helpers do.
struct SkillLook {
    Glyph glyph;
    Color color;
    std::string_view description;
};

// Adds the picture and returns its path, so that a table cell can be filled and its icon supplied
// in one expression. The file is named after the id, and the state ids start at 2001, well clear
// of the skills' own, so no two icons share a path.
std::string AddIcon(World& world, int id, const SkillLook& look) {
    constexpr int kSize = 64;
    const std::string path = Format("\\spr\\skill\\icon\\%d.spr", id);
    world.AddPicture({path, kSize, kSize, Style::RoundIcon, {.glyph = look.glyph, .color = look.color}});
    return path;
}

// Each call after Add says more about the same skill.
class SkillRows {
public:
    // These values stand wherever a row does not set the column itself. Skills for another page
    // therefore have to name it, and the rest land on the first.
    explicit SkillRows(World& world) : m_World(world) {
        m_Table.SetDefault({"LvlSetScript", "\\script\\skill\\levels.lua"}).SetDefault({"MaxLevel", kTopSkillLevel});
        m_Table.SetDefault({"EventSkillLevel", 1}).SetDefault({"ChildSkillLevel", 1});
        // The skill window lists a skill on the page of its type, counted from 1: a skill of type 0 is on none.
        m_Table.SetDefault({"SkillType", kFirstPage});
    }

    // Refers to the table inside this object, so it must be read while the object lives and after
    // the last row is finished.
    const Table& Result() const { return m_Table; }

    // Starts a row and makes this the skill that the later calls speak of, until the next Add. The
    // id must be listed in kSkills: FindSkill gives null for others, and the result is used at
    // once.
    SkillRows& Add(SkillId id, const SkillLook& look) {
        m_pSkill = FindSkill(id);
        // The numbering of the level columns begins anew with each row.
        m_nLevelColumns = 0;
        // Missiles are the starting style. Melee and Grants replace it with their own, so neither
        // needs a separate way to begin a row.
        m_Table.AddRow({{"SkillName", m_pSkill->name},
                        {"SkillId", id},
                        {"SkillStyle", SKILL_SS_MISSLES},
                        {"SkillDesc", look.description},
                        {"SkillIcon", AddIcon(m_World, id, look)},
                        {"ReqLevel", m_pSkill->requiredLevel},
                        {"AttackRadius", m_pSkill->range},
                        {"TimePerCast", m_pSkill->cooldown},
                        {"StateSpecialId", m_pSkill->stateGraphic}});
        // The cost at level 1; the level script raises it from there, as SkillInfo::Cost does: 8,
        // 9, 10. A free skill writes no cost at all, and its first setting then takes column 1.
        return m_pSkill->cost != 0 ? ByLevel("skill_cost_v", Format("%d", m_pSkill->cost)) : *this;
    }
    // For a skill that only other skills cast.
    SkillRows& Helper(SkillId id) { return Add(id, {Glyph::Sparkle, kGrey}); }

    // Writes to the row begun by the last Add. A later cell replaces an earlier one in the same
    // column, so exceptions to Blow, Spell or Grants have to follow them in the chain.
    SkillRows& With(Cells cells) {
        for (const auto& cell : cells) m_Table.Set(cell);
        return *this;
    }

    // Takes the next free pair of LvlSetting and LvlData columns. The table has three pairs, so a
    // skill has room for three settings including its cost. The sword wave uses them all: cost,
    // damage and missile count.
    SkillRows& ByLevel(std::string_view setting, std::string_view data) {
        ++m_nLevelColumns;
        return With({{Format("LvlSetting%d", m_nLevelColumns), setting}, {Format("LvlData%d", m_nLevelColumns), data}});
    }

    // Marks a physical strike at close quarters. A ranged skill that uses it must clear IsMelee
    // afterwards, as the sword wave does.
    SkillRows& Blow() {
        With({{"Attrib", kPhysicalAttack}, {"IsPhysical", 1}, {"IsMelee", 1}, {"CharAnimId", ACTION_ATTACK}});
        return Harms("physicsdamage_v");
    }
    // The usual set for a cast attack: the chant with its picture and voices, then the harm. The
    // plain bolts of the mage and the shaman skip it and so go without the chant.
    SkillRows& Spell(std::string_view damage) { return With({{"Attrib", kSpell}}).Chanted("cast").Harms(damage); }
    // Besides the damage this sets TargetEnemy, so a skill without it is not aimed at enemies. The
    // number is the power at level 1: the fireball's 30 becomes 36 at level 2 by SkillInfo::Power.
    SkillRows& Harms(std::string_view damage) {
        return With({{"TargetEnemy", 1}}).ByLevel(damage, Format("%d", m_pSkill->power));
    }
    // The effect's name must be one of kEffects. The voices are the same sound at two pitches, one
    // for male and one for female casters.
    SkillRows& Chanted(std::string_view effect) {
        return With({{"CharAnimId", ACTION_CAST},
                     {"PreCastSpr", EffectPath(effect)},
                     {"ManCastSnd", SoundPath("cast")},
                     {"FMCastSnd", SoundPath("cast_high")}});
    }
    // For skills that give a bonus instead of launching something. The data holds the power and
    // then the duration in steps, with -1 for a bonus that has no end: iron skin gets "20 1080"
    // and sword mastery "10 -1". It puts the skill on page 1, so a different page must be set
    // after it.
    SkillRows& Grants(eSkillStyle style, Nature nature, std::string_view bonus, int steps) {
        With({{"SkillStyle", style},
              {"Attrib", nature},
              {"TargetSelf", 1},
              {"SkillType", 1},
              {"LRSkill", SKILL_LR_RIGHT}});
        return ByLevel(bonus, Format("%d %d", m_pSkill->power, steps));
    }

    // BaseSkill tells that ChildSkillId holds a missile. Without it the id is that of a skill,
    // which is how Melee, the aura and the golem's slam use the column. What the two parameters
    // mean depends on the form: the lines here pass the first, the circles the second.
    SkillRows& Launches(MissileId missile, eMisslesForm form, int count = 1, int param1 = 0, int param2 = 0) {
        With({{"BaseSkill", 1}, {"ChildSkillId", missile}, {"MisslesForm", form}, {"ChildSkillNum", count}});
        return With({{"Param1", param1}, {"Param2", param2}});
    }
    // Spreads the launch of a skill's missiles over time instead of releasing them together; the
    // kind decides the order and the step the spacing.
    SkillRows& Staggered(eMisslesGenerate kind, int step) {
        return With({{"MslsGenerate", kind}, {"MslsGenerateData", step}});
    }
    // For this style the MisslesForm column holds a kind of melee move instead of a form of
    // missiles. The child is the plain slash, a skill, so BaseSkill stays unset.
    SkillRows& Melee(eMeleeType type) {
        return With({{"SkillStyle", SKILL_SS_MELEE}, {"MisslesForm", type}, {"ChildSkillId", kSkillSlash}});
    }

private:
    World& m_World;
    // Null until the first Add, which must come before any call that reads the power. It points
    // into the constant kSkills, so it stays valid.
    const SkillInfo* m_pSkill = nullptr;
    int m_nLevelColumns = 0;
    Table m_Table{
        "SkillName | SkillId | SkillStyle | Attrib | SkillType | LRSkill | MaxLevel | ReqLevel | HorseLimit | "
        "SkillIcon | "
        "SkillDesc | AttackRadius | TimePerCast | TargetOnly | TargetEnemy | TargetAlly | TargetSelf | IsPhysical | "
        "IsMelee | IsAura | CharAnimId | NeedShadow | PreCastSpr | ManCastSnd | FMCastSnd | StateSpecialId | BaseSkill "
        "| "
        "ChildSkillId | ChildSkillLevel | ChildSkillNum | MisslesForm | Param1 | Param2 | WaitTime | MslsGenerate | "
        "MslsGenerateData | HeelAtParent | ByMissle | EventSkillLevel | StartEvent | StartSkillId | FlyEvent | "
        "FlySkillId | FlyEventTime | VanishedEvent | VanishedSkillId | LvlSetScript | LvlSetting1 | LvlData1 | "
        "LvlSetting2 | LvlData2 | LvlSetting3 | LvlData3"};
};

// The chains read in order: Blow first, then the move or the missiles, then the exceptions.
void AddWarriorSkills(SkillRows& rows) {
    const Table::Cell needsTarget = {"TargetOnly", 1};
    const Table::Cell onFoot = {"HorseLimit", HORSE_LIMIT_ON_FOOT};
    rows.Add(kSkillSlash, {Glyph::Sword, kSlate, "Một nhát chém thẳng tay."}).Blow().Launches(kBlow, MF_ZONE_AT_TARGET);
    rows.Add(kSkillSwordMastery, {Glyph::Book, kBronze, "Luyện kiếm lâu ngày, đòn nào cũng nặng hơn."})
        .Grants(SKILL_SS_PASSIVITY, kPassiveSupport, "addphysicsdamage_p", -1);
    // Repeats the child slash three times, with 6 as the waiting time.
    rows.Add(kSkillFlurry, {Glyph::Swords, kRed, "Chém ba nhát liền một hơi."})
        .Blow()
        .Melee(MELEE_MANY_ATTACK)
        .With({needsTarget, {"ChildSkillNum", 3}, {"WaitTime", 6}});
    rows.Add(kSkillCharge, {Glyph::Spear, kOrange, "Lao thẳng tới đối thủ rồi ra đòn."})
        .Blow()
        .Melee(MELEE_RUN_ATTACK)
        .With({needsTarget, {"WaitTime", 14}})
        .With({{"SkillType", kLongWeaponPage}});
    rows.Add(kSkillShadowStrike, {Glyph::Mask, kPurple, "Đòn nhanh đến mức để lại bóng mờ."})
        .Blow()
        .Melee(MELEE_BLUR_ATTACK)
        .With({needsTarget, {"NeedShadow", 1}});
    // Calls neither Blow nor Harms, so the leap carries no damage and does not aim at enemies. The
    // dash below does the same.
    rows.Add(kSkillLeap, {Glyph::Boot, kJade, "Nhún mình bay qua một quãng xa."})
        .Melee(MELEE_JUMP)
        .With({onFoot, {"Attrib", kSupport}, {"CharAnimId", ACTION_JUMP}, {"SkillType", 1}});
    // Passes its range a second time as a parameter, taken from kSkills so that the two columns
    // cannot disagree.
    rows.Add(kSkillDash, {Glyph::Wind, kBlue, "Chớp mắt đã ở nơi khác."})
        .Melee(MELEE_BLUR_MOVE)
        .With({onFoot, {"Attrib", kSupport}, {"CharAnimId", ACTION_MOVE}, {"SkillType", 1}})
        .With({{"Param1", FindSkill(kSkillDash)->range}, {"WaitTime", 2}});
    // Launches the rock missile directly, five of them at random moments. The golem's slam gets
    // the same spikes through a helper skill instead.
    rows.Add(kSkillQuake, {Glyph::Mountain, kWood, "Dậm chân cho gai đá mọc lên quanh mình."})
        .Blow()
        .Launches(kRockSpike, MF_ZONE, 5, 1)
        .Staggered(GENERATE_AT_RANDOM, 8);
    // Three crescents at first, with the count set by level as well. Clearing IsMelee has to come
    // after Blow, which sets it.
    rows.Add(kSkillSwordWave, {Glyph::Moon, kCyan, "Vung kiếm thành những luồng khí xòe như nan quạt."})
        .Blow()
        .Launches(kCrescent, MF_SPREAD, 3, 3, 30)
        .ByLevel("skill_misslenum_v", "3 5")
        .With({{"IsMelee", 0}, {"SkillType", 1}});
    // The duration comes from kSkills, which holds 1080 steps, so it is kept in one place.
    rows.Add(kSkillIronSkin, {Glyph::Shield, kGold, "Vận khí cho da thịt cứng như đồng."})
        .Chanted("cast")
        .Grants(SKILL_SS_INITIATIVE, kDefence, "physicsres_p", FindSkill(kSkillIronSkin)->stateSteps);
}

void AddMageSkills(SkillRows& rows) {
    // The mage's plain attack. It sets its nature and gesture by hand because Spell would add the
    // chant.
    rows.Add(kSkillSpark, {Glyph::Sparkle, kBlue, "Bắn ra một đốm sáng."})
        .With({{"Attrib", kSpell}, {"CharAnimId", ACTION_CAST}})
        .Harms("magicdamage_v")
        .Launches(kSparkBolt, MF_LINE, 1, 30);
    // When the ball vanishes, the event casts the ember burst, and ByMissle makes the missile
    // rather than the caster its source.
    rows.Add(kSkillFireball, {Glyph::Flame, kOrange, "Quả cầu lửa nổ tung thành tàn lửa."})
        .Spell("firedamage_v")
        .Launches(kFireball, MF_LINE, 1, 30)
        .With({{"VanishedEvent", 1}, {"VanishedSkillId", kSkillEmberBurst}, {"ByMissle", 1}})
        .With({{"SkillType", kFirePage}});
    // Eight embers in a circle. The helper's row has no target and no damage, so they are only the
    // tail of the explosion.
    rows.Helper(kSkillEmberBurst).Launches(kEmber, MF_CIRCLE, 8, 0, 10);
    // The seven flames appear from the middle outwards, 2 steps apart.
    rows.Add(kSkillFireWall, {Glyph::Grid, kRed, "Dựng một bức tường lửa chắn ngang đường."})
        .Spell("firedamage_v")
        .Launches(kFlame, MF_WALL, 7, 40)
        .Staggered(GENERATE_FROM_CENTRE, 2)
        .With({{"SkillType", kFirePage}});
    rows.Add(kSkillFrostRing, {Glyph::Snow, kCyan, "Mảnh băng bắn ra bốn phía."})
        .Spell("colddamage_v")
        .Launches(kFrostWave, MF_CIRCLE, 16, 0, 30)
        .With({{"SkillType", kIcePage}});
    rows.Add(kSkillIceField, {Glyph::Gem, kBlue, "Cột băng mọc kín cả một vùng."})
        .Spell("colddamage_v")
        .Launches(kIceSpike, MF_ROUND, 4, 56)
        .Staggered(GENERATE_AT_RANDOM, 10)
        .With({{"SkillType", kIcePage}});
    // One bolt on the target. The delay of 6 steps gives time to show the omen before it falls.
    rows.Add(kSkillThunder, {Glyph::Bolt, kPurple, "Gọi sét đánh xuống, làm đối thủ choáng váng."})
        .Spell("lightingdamage_v")
        .Launches(kLightning, MF_ZONE_AT_TARGET)
        .Staggered(GENERATE_DELAYED, 6)
        .With({{"SkillType", kThunderPage}});
    rows.Add(kSkillMortar, {Glyph::Target, kRed, "Ném cầu lửa vòng qua đầu đám đông."})
        .Spell("firedamage_v")
        .Launches(kShell, MF_LINE)
        .With({{"SkillType", kFirePage}});
    // Grants allows only the caster as target and sets page 1, while Chanted gives the common
    // voices. The ally, the earth page and the healing sounds therefore all have to follow them.
    rows.Add(kSkillHeal, {Glyph::Heart, kGreen, "Chữa lành vết thương cho mình hoặc đồng đội."})
        .Chanted("heal")
        .Grants(SKILL_SS_INITIATIVE, kRestoring, "lifepotion_v", 10)
        .With({{"TargetAlly", 1}, {"AttackRadius", FindSkill(kSkillHeal)->range}})
        .With({{"ManCastSnd", SoundPath("heal")}, {"FMCastSnd", SoundPath("heal")}})
        .With({{"SkillType", kEarthPage}});
    // Three arrows leave one after the other, 3 steps apart. HeelAtParent ties the later ones to
    // where the caster is by then.
    rows.Add(kSkillIceVolley, {Glyph::Bow, kCyan, "Ba mũi tên băng nối đuôi nhau."})
        .Spell("colddamage_v")
        .Launches(kIceShard, MF_LINE, 3, 8)
        .Staggered(GENERATE_IN_ORDER, 3)
        .With({{"HeelAtParent", 1}})
        .With({{"SkillType", kIcePage}});
}

// The shaman's hound is absent here, since MakeSummonTable puts it in a table of its own.
void AddShamanSkills(SkillRows& rows) {
    // Throws with the attack gesture instead of the casting one and, like the mage's spark, does
    // without the chant.
    rows.Add(kSkillTalisman, {Glyph::Scroll, kBronze, "Phóng một lá bùa."})
        .With({{"Attrib", kSpell}, {"CharAnimId", ACTION_ATTACK}})
        .Harms("magicdamage_v")
        .Launches(kTalisman, MF_LINE, 1, 30);
    rows.Add(kSkillSeeker, {Glyph::Eye, kPurple, "Đốm lửa hồn đuổi theo con mồi đến cùng."})
        .Spell("magicdamage_v")
        .Launches(kSeeker, MF_LINE, 1, 30);
    rows.Add(kSkillBoomerang, {Glyph::Refresh, kJade, "Phi tiêu bay đi rồi quay về, trúng cả hai lượt."})
        .Spell("magicdamage_v")
        .Launches(kBoomerang, MF_SPREAD, 1, 0, 20);
    rows.Add(kSkillGuardianOrbs, {Glyph::Ring, kPink, "Bốn viên ngọc bay quanh người, đánh ai lại gần."})
        .Spell("magicdamage_v")
        .Launches(kGuardianOrb, MF_CIRCLE, 4, 0, 60);
    // While a whirl flies, it casts the dust trail at intervals of 5 steps, from the missile's own
    // place because of ByMissle.
    rows.Add(kSkillWhirlwind, {Glyph::Swirl, kSlate, "Những cơn lốc cuộn dần ra xa."})
        .Spell("earthdamage_v")
        .Launches(kWhirl, MF_CIRCLE, 3, 0, 60)
        .Staggered(GENERATE_IN_LOOSE_ORDER, 1)
        .With({{"FlyEvent", 1}, {"FlySkillId", kSkillDustTrail}, {"FlyEventTime", 5}, {"ByMissle", 1}});
    rows.Helper(kSkillDustTrail).Launches(kDust, MF_ZONE);
    rows.Add(kSkillMiasma, {Glyph::Skull, kLeaf, "Làn sương độc bám theo từng bước chân."})
        .Spell("earthdamage_v")
        .Launches(kMiasma, MF_ZONE_FOLLOW);
    // An aura: its bonus has no end, and the child it names is the pulse skill, not a missile, so
    // Launches is not used. It costs nothing, which leaves the bonus in the first level column.
    rows.Add(kSkillSerenity, {Glyph::Sun, kJade, "Vòng sáng giúp nội lực hồi nhanh hơn."})
        .Grants(SKILL_SS_INITIATIVE, kSupport, "manareplenish_v", -1)
        .With({{"IsAura", 1}, {"ChildSkillId", kSkillSerenityPulse}});
    rows.Helper(kSkillSerenityPulse).Launches(kPulse, MF_ZONE_FOLLOW);
}

void AddMonsterSkills(SkillRows& rows) {
    rows.Add(kSkillBite, {Glyph::Paw, kGrey}).Blow().Launches(kBlow, MF_ZONE_AT_TARGET);
    rows.Add(kSkillWispBolt, {Glyph::Flame, kPurple})
        .With({{"CharAnimId", ACTION_CAST}})
        .Harms("magicdamage_v")
        .Launches(kWispBolt, MF_LINE, 1, 30);
    // The children are eight rock spike skills, not missiles. Launches would set BaseSkill and
    // turn the skill id into a missile id, so the columns are filled by hand. The start event adds
    // a bite at close range.
    rows.Add(kSkillGolemSlam, {Glyph::Fist, kStone})
        .Blow()
        .Staggered(GENERATE_IN_ORDER, 1)
        .With({{"MisslesForm", MF_CIRCLE}, {"ChildSkillId", kSkillRockSpike}, {"ChildSkillNum", 8}, {"Param2", 130}})
        .With({{"StartEvent", 1}, {"StartSkillId", kSkillBite}});
    // A helper that does aim at enemies, unlike the others, but has no damage of its own in its
    // row.
    rows.Helper(kSkillRockSpike).With({{"TargetEnemy", 1}}).Launches(kRockSpike, MF_ZONE_AT_TARGET);
}

Table MakeStateTable(World& world) {
    Table table("SkillName | SkillId | Attrib | StateSpecialId | SkillDesc | SkillIcon");
    // The table counts states from kFirstStateSkillId, so the id is reduced for its column. The
    // icon keeps the full id, which prevents a clash with the skills' icon files.
    const auto add = [&](SkillId id, std::string_view name, int graphic, const SkillLook& look) {
        table.AddRow({{"SkillName", name},
                      {"SkillId", id - kFirstStateSkillId},
                      {"Attrib", -1},
                      {"StateSpecialId", graphic},
                      {"SkillDesc", look.description},
                      {"SkillIcon", AddIcon(world, id, look)}});
    };
    add(kStateDoubleExp, "Bùa Kinh Nghiệm", 0, {Glyph::Star, kGold, "Nhận gấp đôi kinh nghiệm."});
    // Shares its graphic with the miasma skill, so both show the same bubbles. The other three
    // states have 0, for none.
    add(kStatePoisoned, "Trúng Độc", kGraphicPoisoned, {Glyph::Drop, kLeaf, "Sinh lực giảm dần."});
    add(kStateDoubleSkillExp, "Bùa Luyện Công", 0, {Glyph::Book, kCyan, "Kỹ năng thuần thục nhanh gấp đôi."});
    add(kStateDisguised, "Bùa Hóa Thân", 0, {Glyph::Swirl, kPurple, "Đang mang hình dạng khác."});
    return table;
}

// Takes name, cost and cast time from kSkills like the other skills, but writes the cost of 20 as
// a plain number: this table has no level settings.
Table MakeSummonTable(World& world) {
    const SkillInfo& skill = *FindSkill(kSkillSummonHound);
    const SkillLook look = {Glyph::Paw, kOrange, "Gọi chú chó trung thành ra trợ chiến."};
    Table table("name | id | summonnpcid | costtype | costvalue | casttime | desc | icon | castani");
    table.AddRow({{"name", skill.name},
                  {"id", skill.id},
                  {"summonnpcid", kNpcHound},
                  {"costtype", ATTRIB_MANA},
                  {"costvalue", skill.cost},
                  {"casttime", skill.cooldown},
                  {"desc", look.description},
                  {"icon", AddIcon(world, skill.id, look)},
                  {"castani", EffectPath("cast")}});
    return table;
}

}  // namespace

// Builds the skill rows in full before handing them over, then the tables that stand alone. The
// sprites that the rows name are added by AddSkillEffects, so a world needs both calls; the icons
// are added here while the tables are being built.
void AddSkills(World& world) {
    SkillRows rows(world);
    AddWarriorSkills(rows);
    AddMageSkills(rows);
    AddShamanSkills(rows);
    AddMonsterSkills(rows);
    world.AddTable("\\settings\\Skills.txt", rows.Result());
    world.AddTable("\\settings\\StateSkills.txt", MakeStateTable(world));
    world.AddTable("\\settings\\SummonSkills.txt", MakeSummonTable(world));
    world.AddTable("\\settings\\Missles.txt", MakeMissileTable());
    // kDefaultSkillIcon is the items' default picture, which the items add.
    AddSounds(world);
}

}  // namespace sample
