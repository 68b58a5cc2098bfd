// How missiles fly, whom they hit, and what they show.
#include "base/image_store.h"
#include "core/npc/npc_set.h"
#include "core/options.h"
#include "skill_fixture.h"
#include "support/null_render_bridge.h"

namespace {

using testing::ElementsAre;

class Screen : public support::NullRenderBridge {
public:
    void DrawPrimitives_Miss(int, const KRUImage& record) override { flying.push_back(record); }
    // An effect is known by its missile and its character. The record is read after the branch for
    // removal, so a removal needs none. A repeated call for a pair already showing adds a picture
    // but no hit, while a pair that was removed and starts again counts as a new hit. Character 0
    // stands for an effect on nobody.
    void DrawPrimitives_SkillSpecial(int missile, int npc, const KRUImage* record, bool remove) override {
        if (remove) {
            showing.erase({missile, npc});
            return;
        }
        if (showing.insert({missile, npc}).second && npc != 0) hit.push_back(npc);
        effects.push_back(*record);
    }

    std::vector<KRUImage> flying, effects;
    // Holds the effects that have started and not yet been removed, so it must be empty once all
    // missiles are gone.
    std::set<std::pair<int, int>> showing;
    std::vector<int> hit;  // each time that an effect starts on a character
};

class MissileTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // Hits are noticed through the effect drawn on the character, so the template needs a
        // picture for the collision.
        Look(MS_COLLISION) = {"hit.spr", 2, 1, 1};
    }

    static SpriteAnimation& Look(eMissleStatus status) { return g_MisslesLib[kTemplate].looks[0][status].animation; }
    // This replaces all the settings of the template, and whatever is not named here returns to
    // its default. Extra settings such as damageInterval or vanishOnCollision therefore have to be
    // set after the call, and they last until the next one.
    static void Shape(eMissleMoveKind kind, int speed, int life) {
        Template() = {
            .moveKind = kind, .speed = speed, .lifeTime = life, .height = 10 * kOffsetScale, .damageRange = 1};
    }

    Screen screen;
};

TEST_F(MissileTest, EachMoveKindTakesItsPath) {
    const struct {
        eMissleMoveKind kind;
        int speed;
        // Places relative to the player after 4, 8, 12 and 16 steps. A line at speed 10 covers 4 ×
        // 10 = 40 in each leg. The roll back covers 128, which is 32 a step and not the 99 asked
        // for, and it turns round after 8 steps, half of its life.
        std::vector<MapPoint> everyFourSteps;
    } cases[] = {
        {MOVE_STAND, 10, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {eMissleMoveKind{2}, 10, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {MOVE_LINE, 10, {{0, 40}, {0, 80}, {0, 120}, {0, 160}}},
        {MOVE_SINGLE_LINE, 5, {{0, 20}, {0, 40}, {0, 60}, {0, 80}}},
        {MOVE_HOMING, 10, {{0, 40}, {0, 80}, {0, 120}, {0, 160}}},
        {MOVE_ROLL_BACK, 99, {{0, 128}, {0, 256}, {0, 128}, {0, 0}}},
    };
    DefineSkills({"MisslesForm=2"});
    for (const auto& [kind, speed, expected] : cases) {
        Shape(kind, speed, 16);
        const KMissle& missile = LaunchAt(0, 100);
        std::vector<MapPoint> path;
        for (size_t leg = 0; leg < expected.size(); ++leg) {
            Step(4);
            path.push_back(OffsetOf(missile));
        }
        EXPECT_EQ(path, expected) << "kind " << kind;
        // The four legs use up the 16 steps of life, and two more must free the slot.
        Step(2);
        EXPECT_EQ(MissleSet.GetCount(), 0) << "kind " << kind;
    }
}

TEST_F(MissileTest, CirclesFollowTheLauncherAndSpiralsWiden) {
    DefineSkills({"MisslesForm=7"});
    Shape(MOVE_CIRCLE, 0, 200);
    Template().param1 = 1;
    const KMissle& circling = LaunchAt(0, 100);
    // The launcher moves after the launch, and the circle is then measured around its new place.
    Body().MoveNpc(At(100, 0).x, At(100, 0).y);
    // A full turn has 64 directions and the missile passes one in each step, so 16 steps make a
    // quarter turn.
    for (const int direction : {16, 32, 48}) {
        Step(16);
        EXPECT_LE(Distance(circling.GetMpsPos(), PointAlong(At(100, 0), direction, 60)), 8) << direction;
    }

    Shape(MOVE_SPIRAL, 0, 200);
    Template().param2 = 1;
    // The player now stands at 100, 0, so this aims in the same direction as the launch before.
    const KMissle& spiral = LaunchAt(100, 100);
    std::vector<int> halfTurns;
    for (int half = 0; half < 2; ++half) {
        const MapPoint start = spiral.GetMpsPos();
        // In 32 steps the missile comes to the opposite side of its centre, so the distance
        // between the two places is the sum of both radii.
        Step(32);
        halfTurns.push_back(Distance(start, spiral.GetMpsPos()));
    }
    // The radius starts at 50 and grows by 1 a step. The first half turn spans 50 + 82 = 132,
    // which is 2 × (50 + 16), and the second 82 + 114 = 196, which is 2 × (50 + 48).
    EXPECT_NEAR(halfTurns[0], 2 * (50 + 16), 6);
    EXPECT_NEAR(halfTurns[1], 2 * (50 + 48), 6);
}

TEST_F(MissileTest, ALobPassesOverOneEnemyAndLandsOnAnother) {
    PutWolf(0, 150);
    const int target = PutWolf(0, 300);
    DefineSkills({"MisslesForm=1"});
    Shape(MOVE_PARABOLA, 15, 100);
    Template().heightAcceleration = 2000;
    Template().damageRange = 3;
    Template().autoExplode = true;
    LaunchAt(0, 300);
    // At speed 15 the 300 to the target take 20 steps. The life of 100 is far from over after 30,
    // so an empty pool means that the landing ended the missile.
    Step(30);
    EXPECT_THAT(screen.hit, ElementsAre(target));
    EXPECT_EQ(MissleSet.GetCount(), 0);
}

TEST_F(MissileTest, AHomingMissileTurnsAfterItsTargetWhileItIsVisible) {
    DefineSkills({"MisslesForm=1"});
    Shape(MOVE_HOMING, 5, 100);
    KNpc& wolf = Npc[PutWolf(0, 300)];
    Skill().Cast(Body().m_nIndex, kCastAtCharacter, wolf.m_nIndex);
    // The wolf leaves after the cast, yet the missile first keeps its course: 8 steps at speed 5
    // take it 40 straight on. Then it turns, and two more steps take it 10 to the side.
    wolf.MoveNpc(At(300, 40).x, At(300, 40).y);
    Step(8);
    EXPECT_EQ(OffsetOf(Missle[1]), (MapPoint{0, 40}));
    Step(2);
    EXPECT_EQ(OffsetOf(Missle[1]), (MapPoint{10, 40}));

    wolf.m_Condition.invisible = true;
    wolf.MoveNpc(At(0, 300).x, At(0, 300).y);
    // An invisible target no longer steers the missile. It keeps its last direction for 20 × 5 =
    // 100, from 10 to 110, although the wolf is back at its first place.
    Step(20);
    EXPECT_EQ(OffsetOf(Missle[1]), (MapPoint{110, 40}));
}

TEST_F(MissileTest, WhoIsHitAndHowOften) {
    const int first = PutWolf(0, 64);
    // The elder stands between the two wolves and is never expected among the hits. The last wolf
    // stands 64 to the side of the path.
    Spawn({.settingIndex = sample::kNpcElder, .at = At(0, 96)});
    const int second = PutWolf(0, 128);
    PutWolf(64, 128);
    DefineSkills({"MisslesForm=2", "MisslesForm=6"});
    const auto hits = [this](int steps) {
        LaunchAt(0, 64);
        Step(steps);
        EXPECT_THAT(screen.showing, testing::IsEmpty());
        // Hands over the hits and empties the list, so that the next call starts afresh.
        return std::exchange(screen.hit, {});
    };

    Shape(MOVE_LINE, 8, 30);
    EXPECT_THAT(hits(40), ElementsAre(first, second));
    // Changes the shape above instead of starting a new one, as does the height below. That last
    // case would still hit the first wolf if the missile did not pass over it.
    Template().vanishOnCollision = true;
    EXPECT_THAT(hits(40), ElementsAre(first));
    Template().height = 21 * kOffsetScale;
    EXPECT_THAT(hits(40), ElementsAre());

    Shape(MOVE_ROLL_BACK, 8, 50);
    // The missile meets both wolves on the way out and again on the way back. Shape has undone the
    // greater height and the vanishing, which would each have spoiled this case.
    Template().damageInterval = 1;
    EXPECT_THAT(hits(60), ElementsAre(first, second, second, first));

    DefineSkills({"MisslesForm=6"});
    Shape(MOVE_STAND, 0, 25);
    // The missile stands on the first wolf for 25 steps, which leaves room for three hits 10 steps
    // apart.
    Template().damageInterval = 10;
    EXPECT_THAT(hits(40), ElementsAre(first, first, first));
}

TEST_F(MissileTest, AMonstersMissileFindsItsEnemyAmongSeveralOnACell) {
    // Empty cells, an ally and a wolf sharing its cell with the player lie on the way: only the player is an enemy,
    // and only in fight mode.
    const int launcher = PutWolf(200, 0);
    PutWolf(200, 96);
    PutWolf(200, 192);
    Body().MoveNpc(At(200, 192).x, At(200, 192).y);
    DefineSkills({"MisslesForm=2"});
    Shape(MOVE_LINE, 8, 40);
    // A missile that took one of the wolves for an enemy would end there and not reach the player.
    Template().vanishOnCollision = true;
    for (const bool fights : {false, true}) {
        Body().SetFightMode(fights);
        // The cast below does not go through LaunchAt, so the pool has to be emptied here.
        ClearMissiles();
        Skill().Cast(launcher, At(200, 300).x, At(200, 300).y);
        Step(40);
        EXPECT_EQ(std::exchange(screen.hit, {}), fights ? std::vector{Body().m_nIndex} : std::vector<int>{}) << fights;
    }
}

TEST_F(MissileTest, EventsCastAtTheMissileOrAtItsLauncher) {
    PutWolf(0, 96);
    // The marks live for 100 steps, so they are still in place when they are read after 10.
    g_MisslesLib[kTemplate + 1].settings = {.lifeTime = 100, .height = 30 * kOffsetScale};
    const struct {
        std::string events;
        std::vector<MapPoint> marks;
    } cases[] = {
        {"ByMissle=1 FlyEvent=1 FlySkillId=2 FlyEventTime=2", {{0, 32}, {0, 96}}},
        {"ByMissle=1 CollideEvent=1 CollidSkillId=2", {{0, 96}}},
        {"ByMissle=0 VanishedEvent=1 VanishedSkillId=2", {{0, 0}}},
    };
    for (const auto& [events, marks] : cases) {
        // Skill 2 leaves a mark where it is cast, using the second template. At 32 a step with a
        // period of 2, the fly event comes after steps 1 and 3, at 32 and 96, and the wolf at 96
        // then ends the flight.
        DefineSkills({"MisslesForm=1 EventSkillLevel=1 " + events, "MisslesForm=7 ChildSkillId=401"});
        Shape(MOVE_LINE, 32, 20);
        // The missile itself must be gone before the offsets are read, or it would be listed among
        // the marks.
        Template().vanishOnCollision = true;
        LaunchAt(0, 300);
        Step(10);
        EXPECT_EQ(MissileOffsets(), marks) << events;
    }
}

TEST_F(MissileTest, AWaitingMissileDependsOnItsLauncher) {
    const auto afterMoving = [this](const std::string& row) {
        // The call before has left the player 50 to the side.
        Body().MoveNpc(kCentre.x, kCentre.y);
        DefineSkills({"MisslesForm=6 WaitTime=3 " + row});
        LaunchAt(0, 100);
        // The player moves during the 3 steps of waiting. By default the missile keeps its place,
        // with HeelAtParent it shifts by the same 50, and with StopWhenMove it is dropped.
        Body().MoveNpc(At(50, 0).x, At(50, 0).y);
        Step(6);
        return MissileOffsets();
    };
    EXPECT_THAT(afterMoving(""), ElementsAre(MapPoint{0, 100}));
    EXPECT_THAT(afterMoving("HeelAtParent=1"), ElementsAre(MapPoint{50, 100}));
    EXPECT_THAT(afterMoving("StopWhenMove=1"), ElementsAre());

    const int wolf = PutWolf(0, 64);
    Skill().Cast(wolf, kCentre.x, kCentre.y);
    NpcSet.Remove(wolf);
    // The missile notices the loss of its launcher in its own step, so one has to pass before the
    // count.
    Step();
    EXPECT_EQ(MissleSet.GetCount(), 0);
}

// A launcher that changes sides takes its missiles with it, whatever else changes about it meanwhile.
TEST_F(MissileTest, AMissileEndsWhenItsLauncherChangesCamp) {
    // Changes the team alone: the rest of the player info is read first and written back as it
    // was.
    const auto team = [](KNpc& npc) {
        NpcPlayerInfo info = npc.GetPlayerInfo();
        info.teamId = 3;
        npc.SetPlayerInfo(info);
    };
    const struct {
        // Runs while the missile is in flight. Death or a new team alone lets it fly on, but a new
        // camp ends it, also when it comes together with one of them.
        std::function<void(KNpc&)> change;
        bool flies;
    } cases[] = {
        {[](KNpc&) {}, true},
        {[](KNpc& npc) { npc.SetCamp(CAMP_NEUTRAL); }, false},
        {[](KNpc& npc) { npc.ProcNetCommand(DO_DEATH); }, true},
        {[](KNpc& npc) {
             npc.ProcNetCommand(DO_DEATH);
             npc.SetCamp(CAMP_NEUTRAL);
         },
         false},
        {team, true},
        {[&](KNpc& npc) {
             team(npc);
             npc.SetCamp(CAMP_OUTLAW);
         },
         false},
    };
    DefineSkills({"MisslesForm=2"});
    Shape(MOVE_LINE, 4, 40);
    for (const auto& [change, flies] : cases) {
        SCOPED_TRACE(flies ? "flies on" : "ends");
        ClearMissiles();
        // Each case needs a launcher of its own, since the one before may have died or changed its
        // camp.
        KNpc& launcher = Npc[PutWolf(200, 0)];
        Skill().Cast(launcher.m_nIndex, At(200, 300).x, At(200, 300).y);
        Step();
        // Without a missile in flight at this point, a count of 0 further down would prove
        // nothing.
        ASSERT_EQ(MissleSet.GetCount(), 1);
        change(launcher);
        Step();
        EXPECT_EQ(MissleSet.GetCount(), flies ? 1 : 0);
        NpcSet.Remove(launcher.m_nIndex);
    }
}

TEST_F(MissileTest, FramesFollowTheDirectionAndTheLooping) {
    DefineSkills({"MisslesForm=1"});
    Shape(MOVE_STAND, 0, 8);
    const auto frames = [this](KMissleLooping looping, SpriteAnimation animation) {
        g_MisslesLib[kTemplate].looping = looping;
        Look(MS_FLY) = animation;
        KMissle& missile = LaunchAt(-100, 0);
        screen.flying.clear();
        // Seven steps stay within the life of 8, so the missile is in flight for each picture.
        for (int step = 0; step < 7; ++step) {
            Step();
            missile.Paint();
        }
        std::vector<int> shown;
        for (const KRUImage& record : screen.flying) shown.push_back(record.nFrame);
        return shown;
    };
    // The 32 frames serve 8 directions, 4 for each, and this direction is number 2, so its frames
    // run from 8 to 11. Without looping they are spread over the life of 8 steps: step 5 shows 8 +
    // 4 × 5 / 8, rounded down to 10.
    EXPECT_THAT(frames({}, {"a.spr", 32, 8, 1}), ElementsAre(8, 9, 9, 10, 10, 11, 11));
    EXPECT_THAT(frames({true}, {"a.spr", 32, 8, 1}), ElementsAre(9, 10, 11, 8, 9, 10, 11));
    // Frames 8 and 9 are passed once, and then only the part from 2 up to 4 repeats, which is 10
    // and 11.
    EXPECT_THAT(frames({true, true, 2, 4}, {"a.spr", 32, 8, 1}), ElementsAre(9, 10, 11, 10, 11, 10, 11));
    // Four frames for 8 directions leave none for any of them, so nothing is drawn. The same holds
    // for a picture with no directions at all.
    EXPECT_THAT(frames({true}, {"a.spr", 4, 8, 0}), ElementsAre());
    EXPECT_THAT(frames({true}, {"a.spr", 4, 0, 0}), ElementsAre());

    Look(MS_WAIT) = {"wait.spr", 16, 8, 2};
    LaunchAt(-100, 0);
    Step(5);
    EXPECT_THAT(screen.effects, testing::Each(testing::Field(&KRUImage::nFrame, testing::AnyOf(4, 5))));
    // The check above also passes for an empty list, so this one makes sure that there were
    // pictures. Here 16 frames give 2 to a direction, and number 2 has frames 4 and 5.
    EXPECT_FALSE(screen.effects.empty());

    SetCoreOption(OPTION_UNIFORM_SKILLS, 1);
    frames({true}, {"a.spr", 32, 8, 1});
    // With this option the picture comes from template 1 and not from the one the skill names.
    EXPECT_EQ(screen.flying.at(0).szImage, g_MisslesLib[1].looks[0][MS_FLY].animation.file);
}

TEST_F(MissileTest, EverySampleSkillShowsFramesThatExistAndLeavesThePoolEmpty) {
    const int wolf = PutWolf(0, 90);
    for (const sample::SkillInfo& info : sample::kSkills) {
        const KSkill* skill = g_SkillManager.GetOrdinSkill(info.id, sample::kTopSkillLevel);
        if (!skill || skill->GetSkillStyle() != SKILL_SS_MISSLES) continue;
        SCOPED_TRACE(info.name);
        screen.flying.clear();
        screen.effects.clear();
        skill->Cast(Body().m_nIndex, kCastAtCharacter, wolf);
        // Stops as soon as the pool is empty, and 130 steps are the limit for a skill whose
        // missiles do not end.
        for (int step = 0; step < 130 && MissleSet.GetCount() > 0; ++step) {
            Step();
            for (KMissle& missile : Missle) missile.Paint();
        }
        EXPECT_EQ(MissleSet.GetCount(), 0);
        EXPECT_FALSE(screen.flying.empty() && screen.effects.empty());
        for (const auto* records : {&screen.flying, &screen.effects}) {
            for (const KRUImage& record : *records) {
                // Leaves the whole test at the first missing frame, as one bad picture would
                // otherwise be reported for many records.
                ASSERT_TRUE(m_ImageStore.GetImage(record.szImage.Path(), record.nFrame)) << record.szImage.Path();
            }
        }
    }
}

}  // namespace
