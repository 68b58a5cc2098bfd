// A character's picture: frame control, resource tables, draw order, effects and after-images.
#include <gmock/gmock.h>

#include <map>

#include "base/format.h"
#include "base/image_store.h"
#include "core/npc/graphics/npc_res_list.h"
#include "core/npc/npc_template.h"
#include "npc_fixture.h"
#include "sample/figure_ids.h"
#include "sample/skill_ids.h"
#include "support/null_render_bridge.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

// Part numbers as the picture uses them: they key the maps of FigureScreen and mean the same parts
// in the draw order.
constexpr int kHead = 1, kBody = 5, kWeapon = 6, kHorse = 12;

// Keeps what a real view would be showing of one character.
class FigureScreen : public support::NullRenderBridge {
public:
    struct Part {
        KRUImage record;
        int order;
    };

    // Container 0 is the character and the higher ones are its after-images, so erasing a removed
    // container lets a test see that a copy is gone.
    void MoveObject(ContainerKind, int, int container, bool remove, int, int, int) override {
        if (remove) containers.erase(container);
    }
    // A null record drops the whole container, a record with an empty image drops one part, and
    // another record replaces the part. A record whose group is not the part's own is ignored, so
    // a wrong group shows up as a missing or stale part.
    void DrawPrimitives_NpcRes(int, int container, const KRUImage* record, PartGroup group, int part,
                               int order) override {
        if (!record) {
            containers.erase(container);
        } else if (record->szImage.empty()) {
            containers[container].erase(part);
        } else if (group == GroupOfBodyPart(part)) {
            containers[container][part] = {*record, order};
        }
    }
    // Parts are added or replaced here, whichever view they are for, and nothing takes them away,
    // so a test that draws a second figure has to clear the map first.
    void DrawPrimitives_Custom(FigureView, const KRUImage& record, PartGroup, int part, int order) override {
        figure[part] = {record, order};
    }
    void DrawPrimitives_Shadow(int, const KRUImage& record) override { shadow = record; }
    void DrawPrimitives_SpecialSpr(int, const KRUImage& record) override { special = record; }
    void DrawPrimitives_State(int, int state, const KRUImage&, StatePlace place) override { states[state] = place; }
    void RemoveSpriteByIdx(int, int state) override { states.erase(state); }

    std::map<int, std::map<int, Part>> containers;
    std::map<int, Part> figure;
    std::map<int, StatePlace> states;
    KRUImage shadow, special;
};

class GraphicsTest : public NpcTest {
protected:
    // Cape and horse get look - 1, so look 0 gives them -1, which is none, and look 3 gives helm
    // and weapon 3 with cape and horse 2. The horse comes before the riding because SetRideHorse
    // refuses without one. A failed assertion leaves this method but not the test that called it.
    void Dress(const std::string& type, int action, int look = 0, bool riding = false) {
        ASSERT_TRUE(res.Init(type, g_NpcResList, true)) << type;
        res.SetAction(action);
        res.SetArmor(look, look - 1);
        res.SetHelm(look);
        res.SetHorse(look - 1);
        res.SetWeapon(look);
        res.SetRideHorse(riding);
        res.SetPos(Body().m_nIndex, At(0, 0).x, At(0, 0).y, 0, false);
    }

    // The frame counts out of an action of 20, so frame 10 is halfway however many frames the
    // sheet has. The result is the live map of container 0, which the next call changes;
    // operator[] makes an empty one when nothing was drawn.
    std::map<int, FigureScreen::Part>& Draw(int direction = 0, int frame = 0) {
        res.Draw(Body().m_nIndex, direction, 20, frame);
        return screen.containers[0];
    }

    // Looks up the frame as well as the file, so a sheet with too few frames fails too.
    static bool Exists(const KRUImage& record) {
        return m_ImageStore.GetImage(record.szImage.Path(), record.nFrame).has_value();
    }

    const std::string kWarrior = g_GetPlayerResType(true, 0);
    FigureScreen screen;
    KNpcRes res;
};

TEST(SprControlTest, SpreadsADirectionsFramesOverItsCycle) {
    // A reference to the world's own clock: adding to it passes time for the control without
    // running a step of the world.
    uint32_t& now = CurrentWorld().m_nFrame;
    KSprControl control;
    EXPECT_FALSE(control.GetNextFrame());
    // 16 frames in 8 directions make 2 frames for a direction, and an interval of 8 steps gives
    // each of them 4 steps.
    control.SetSprFile("a.spr", 16, 8, 8);
    // One of eight directions covers 8 of the 64. 60 rounds up to 64, which is 0 again, so nothing
    // changes and the result is true. 22 rounds to 24, which is direction 3 with frames 6 and 7,
    // and the change gives false.
    EXPECT_TRUE(control.SetCurDir64(60)) << "nearest to direction 0";
    EXPECT_FALSE(control.SetCurDir64(22));

    const auto after = [&](int steps, bool loop) {
        now += steps;
        control.GetNextFrame(loop);
        return control.GetCurFrame();
    };
    // The steps add up to 3, 4 and 8: frame 6 until step 4, then 7, then 6 again as the cycle of 8
    // is over. Without looping, 80 more steps stop on 7, the direction's last frame, and that
    // counts as the end.
    EXPECT_EQ(after(3, true), 6);
    EXPECT_EQ(after(1, true), 7);
    EXPECT_EQ(after(4, true), 6);
    EXPECT_EQ(after(80, false), 7);
    EXPECT_TRUE(control.CheckEnd());

    // A repeated call within one step of the clock still gives true and stays on 6, the first
    // frame of direction 3. One step later there is no earlier frame to go to, and without looping
    // the result is false.
    control.GetPrevFrame(false);
    EXPECT_TRUE(control.GetPrevFrame(false)) << "one frame back for each step";
    EXPECT_EQ(control.GetCurFrame(), 6);
    ++now;
    EXPECT_FALSE(control.GetPrevFrame(false));

    // Counts that make no sense must neither divide by zero nor lead outside the sheet: no frames,
    // no interval, and direction counts of zero, below zero and above 64.
    for (const int directions : {0, -3, 100}) {
        control.Release();
        control.SetSprFile("a.spr", 0, directions, 0);
        control.SetCurDir64(63);
        EXPECT_LT(after(1, true), control.GetTotalFrame());
    }
}

TEST_F(GraphicsTest, TheDrawOrderGoesByFrameThenDirectionThenDefault) {
    // DirN describes direction N - 1. These defaults start at Dir2, so short.ini has nothing for
    // direction 0, while order.ini adds its Dir1.
    std::string defaults = "[DEFAULT]\r\n";
    for (int key = 2; key <= 16; ++key) defaults += Format("Dir%d=-1,%d,0,9\r\n", key, key);
    home.Write("settings/npcres/short.ini", defaults);
    home.Write("settings/npcres/order.ini",
               defaults + "Dir1=-1,1\r\n[FreeRun]\r\nDir3=-1;7;8\r\nLine1=12,5,3\r\nLine3=13,1,1\r\n");

    CSortTable table;
    const CActionName& actions = g_NpcResList.GetComposedActions();
    const int run = actions.GetActionNo("FreeRun");
    // Gives the first three entries, where -1 fills the places after the last part, or an empty
    // vector when the table answers with null.
    const auto order = [&](int action, int direction, int frame) {
        const PartOrder* parts = table.GetSort(action, direction, frame);
        return parts ? std::vector(parts->begin(), parts->begin() + 3) : std::vector<int>();
    };
    ASSERT_TRUE(table.GetTable("order.ini", actions, 2));
    // Frame 12 has a line of its own, which beats Dir3. Line3 for frame 13 is not used, as there
    // is no Line2 before it, so Dir3 answers with 7 and 8.
    EXPECT_THAT(order(run, 2, 12), ElementsAre(5, 3, -1));
    EXPECT_THAT(order(run, 2, 13), ElementsAre(7, 8, -1));
    // FreeRun has no Dir6, so the default -1,6,0,9 answers: the leading -1 is skipped and the 9
    // falls off after two parts.
    EXPECT_THAT(order(run, 5, 0), ElementsAre(6, 0, -1));
    // An action without a section takes the default as well, but action -1 and direction 16, one
    // past the last, get no order.
    EXPECT_THAT(order(127, 0, 0), ElementsAre(1, -1, -1));
    EXPECT_THAT(order(-1, 0, 0), IsEmpty());
    EXPECT_THAT(order(run, 16, 0), IsEmpty());

    // A file that lacks a default direction is refused, and the failed load also empties the
    // table: the order that order.ini gave a moment ago is gone.
    EXPECT_FALSE(table.GetTable("short.ini", actions, 2));
    EXPECT_THAT(order(run, 5, 0), IsEmpty());
}

TEST_F(GraphicsTest, EverySampleTypeHasItsFramesForEveryAction) {
    const auto check = [this](const std::string& type, int look, bool riding) {
        for (int action = 0; action <= ACTION_LAST; ++action) {
            Dress(type, action, look, riding);
            // Parts of the look before would otherwise stay in the map and pass for parts of this
            // one.
            screen.containers.clear();
            // Direction 56 is the last of eight and frame 19 the last of 20, so a sheet cut short
            // at its end lacks the picture asked for.
            EXPECT_TRUE(Draw(56, 19).contains(kBody)) << type << " action " << action;
            EXPECT_TRUE(Exists(screen.shadow)) << type;
            for (const auto& [part, shown] : Draw(56, 19))
                EXPECT_TRUE(Exists(shown.record)) << shown.record.szImage.Path();
        }
    };
    for (const sample::NpcInfo& npc : sample::kNpcs) check(std::string(npc.resType), 0, false);
    // Even numbers are male and odd ones female, with body / 2 as the class: 3 is the female of
    // class 1, in look 4 and on foot, while the males ride.
    for (int body = 0; body < 2 * kPlayerClassCount; ++body) {
        check(g_GetPlayerResType(body % 2 == 0, body / 2), 0, false);
        check(g_GetPlayerResType(body % 2 == 0, body / 2), body + 1, body % 2 == 0);
    }
    EXPECT_FALSE(res.Init("nobody", g_NpcResList, true));
}

TEST_F(GraphicsTest, PartsFollowTheLooksTheDirectionAndTheDoing) {
    Dress(kWarrior, ACTION_MOVE);
    EXPECT_THAT(Draw(), ElementsAre(Key(kHead), Key(kBody)));
    EXPECT_FALSE(res.SetRideHorse(true)) << "without a horse";

    res.SetWeapon(sample::kWeaponSword);
    Body().m_Looks.tints.weapon = 120;
    // Direction 16 of 64 is 2 of 8 and frame 10 of 20 is 4 of 8, which makes frame 2 * 8 + 4 = 20
    // of the sheet.
    EXPECT_EQ(Draw(16, 10).at(kBody).record.nFrame, 2 * 8 + 4);
    EXPECT_EQ(Draw().at(kWeapon).record.nHue, 120);
    EXPECT_EQ(Draw().at(kBody).record.nHue, 0);
    // The right hand is on the far side of one who faces left.
    const auto weaponInFront = [this](int direction) {
        // The part with the higher order covers the other; 16 faces left and 48 right.
        return Draw(direction).at(kWeapon).order > Draw(direction).at(kBody).order;
    };
    EXPECT_FALSE(weaponInFront(16));
    EXPECT_TRUE(weaponInFront(48));

    res.SetHorse(sample::kHorseBay);
    res.SetRideHorse(true);
    // The action is still ACTION_MOVE: riding alone switches the body to another sheet, and
    // dismounting hides the horse although its look stays set.
    EXPECT_THAT(Draw().at(kBody).record.szImage.Path(), HasSubstr("riderun"));
    res.SetRideHorse(false);
    EXPECT_FALSE(Draw().contains(kHorse));

    res.SetPos(Body().m_nIndex, At(701, 0).x, At(701, 0).y, 0, false);
    EXPECT_THAT(Draw(), IsEmpty());
}

// Changes of pose load only what changes: whatever came before, each part ends as its table gives it for the new pose,
// and a part that shows nothing is as new.
TEST_F(GraphicsTest, EveryPartEndsAsItsTableGivesItWhateverThePosesBefore) {
    using namespace sample;
    struct Pose {
        int action, helm, armor, cape, weapon, horse;
        bool riding;
    };
    // Neighbours differ in chosen ways: the second pose changes the action alone, the fifth has a
    // horse but does not ride it, and the sixth dies in the saddle.
    const Pose poses[] = {
        {ACTION_STAND, kHelmStrawHat, kArmorPlate, kCapeRed, kWeaponSword, kHorseBay, true},
        {ACTION_MOVE, kHelmStrawHat, kArmorPlate, kCapeRed, kWeaponSword, kHorseBay, true},
        {ACTION_MOVE, kHelmNone, kArmorPlate, -1, kWeaponSword, -1, false},
        {ACTION_ATTACK, kHelmIron, kArmorLeather, -1, kWeaponNone, -1, false},
        {ACTION_STAND, kHelmIron, kArmorLeather, kCapeRed, kWeaponSpear, kHorseWhite, false},
        {ACTION_DEATH, kHelmNone, kArmorOfClass, -1, kWeaponNone, kHorseWhite, true},
        {ACTION_STAND, kHelmNone, kArmorOfClass, -1, kWeaponNone, -1, false},
    };
    // The wolf follows the warrior as a transformation does, in the same picture.
    for (const std::string& type : {kWarrior, g_GetNpcResType(kNpcWolf)}) {
        ASSERT_TRUE(res.Init(type, g_NpcResList, false)) << type;
        res.SetPos(Body().m_nIndex, At(0, 0).x, At(0, 0).y, 0, false);
        // The expected values come from the tables the picture itself loads from, so this checks
        // what is carried over between poses, not what the tables say.
        const KNpcResNode& tables = *g_NpcResList.FindNpcRes(type);
        for (const Pose& pose : poses) {
            res.SetAction(pose.action);
            res.SetArmor(pose.armor, pose.cape);
            res.SetHelm(pose.helm);
            res.SetHorse(pose.horse);
            res.SetWeapon(pose.weapon);
            res.SetRideHorse(pose.riding);
            // Moves the parts to another direction and frame, so that a part which shows nothing
            // in the next pose has something to lose.
            Draw(8 * pose.action, 7);

            const int action = tables.GetActNo(pose.action, pose.weapon, pose.riding);
            // Stands in the order of the group numbers that LookGroupOf returns; another order
            // would pick the cell of a wrong look.
            const int looks[] = {pose.helm, pose.armor, pose.weapon, pose.cape, pose.horse};
            for (int part = 0; part < kPartCount; ++part) {
                const KSprControl& shown = res.GetPart(part);
                // A null cell and a cell without a file both mean that the part shows nothing.
                const SpriteAnimation* cell = tables.GetPart(part, action, looks[LookGroupOf(part)]);
                const std::string where = Format("%s action %d part %d", type.c_str(), pose.action, part);
                if (cell && !cell->file.empty()) {
                    EXPECT_EQ(shown.GetFile(), cell->file) << where;
                    EXPECT_EQ(shown.GetTotalFrame(), cell->frames) << where;
                    EXPECT_EQ(shown.GetTotalDir(), cell->directions) << where;
                    EXPECT_EQ(shown.GetInterval(), cell->interval) << where;
                } else {
                    const KSprControl empty;
                    EXPECT_FALSE(shown.HasFile()) << where;
                    EXPECT_EQ(std::tuple(shown.GetTotalFrame(), shown.GetTotalDir(), shown.GetCurFrame(),
                                         shown.GetCurDir(), shown.GetInterval()),
                              std::tuple(empty.GetTotalFrame(), empty.GetTotalDir(), empty.GetCurFrame(),
                                         empty.GetCurDir(), empty.GetInterval()))
                        << where;
                }
            }
        }
    }
}

TEST_F(GraphicsTest, StatesTheTargetRingAndSpecialsComeAndGo) {
    KNpc& wolf = Put(sample::kNpcWolf, At(100, 0));
    // SetState replaces the whole list, so an id left out of the next call disappears. The result
    // is a copy, taken after the wolf has painted itself.
    const auto shown = [&](std::vector<uint8_t> ids) {
        wolf.m_Res.SetState(wolf.m_nIndex, ids, g_NpcResList);
        wolf.m_Res.SetPos(wolf.m_nIndex, At(100, 0).x, At(100, 0).y, 0, false);
        wolf.Paint();
        return screen.states;
    };
    using States = std::map<int, StatePlace>;
    // Of the five ids two appear: 200, 0 and the one after the 0 put nothing on the screen.
    EXPECT_EQ(
        shown({sample::kGraphicIronSkin, 200, sample::kGraphicStunned, 0, sample::kGraphicRooted}),
        (States{{sample::kGraphicIronSkin, StatePlace::BeforeBody}, {sample::kGraphicStunned, StatePlace::Head}}));
    // The place follows the clock: the same state is before the body at first and behind it 20
    // steps later.
    CurrentWorld().m_nFrame += 20;
    EXPECT_EQ(shown({sample::kGraphicIronSkin}), (States{{sample::kGraphicIronSkin, StatePlace::BehindBody}}));

    // The ring arrives as a state too, with number 254, or 255 once the player is in fight mode.
    // The target is cleared afterwards, or the ring would still be there when the specials expect
    // no states.
    Body().m_Target.npc = wolf.m_nIndex;
    EXPECT_THAT(shown({0}), ElementsAre(Key(254)));
    Body().SetFightMode(true);
    EXPECT_THAT(shown({0}), ElementsAre(Key(255)));
    Body().m_Target.npc = 0;

    // The 5 shifts the picture sideways, from the wolf's 100 to 105. It plays once: 20 steps later
    // a record with an empty image has taken it off.
    wolf.m_Res.SetSpecialSpr("\\spr\\skill\\cast.spr", 5, 0);
    EXPECT_THAT(shown({0}), IsEmpty());
    EXPECT_EQ(screen.special.oPosition.nX, At(105, 0).x);
    CurrentWorld().m_nFrame += 20;
    shown({0});
    EXPECT_TRUE(screen.special.szImage.empty());
}

TEST_F(GraphicsTest, AfterImagesLieAlongTheEndOfADashAndFadeAway) {
    Dress(kWarrior, ACTION_MOVE);
    Draw();
    res.MakeBlurLine(Body().m_nIndex, At(-800, 0).x, At(0, 0).y, 0, At(0, 0).x, At(0, 0).y, 0);
    Draw();
    const auto copy = [this](int n) {
        const KRUImage& record = screen.containers.at(n).at(kBody).record;
        return std::pair<int, int>(record.oPosition.nX - At(0, 0).x, record.Color.a);
    };
    // The numbers fit copies along the last 400 of the 800 units: 400 / 7 is 57 in whole units, so
    // the first lies at -400 + 57 = -343 and the seventh at -400 + 399 = -1. The copies nearer the
    // end are less transparent.
    EXPECT_EQ(copy(1), std::pair(-343, 64));
    EXPECT_EQ(copy(7), std::pair(-1, 160));
    // The clock stands still here, so the fading goes by calls of Draw. Copy 1 first reaches 0
    // with its container still there; later draws remove the containers too.
    for (int frame = 0; frame < 12; ++frame) Draw();
    EXPECT_EQ(copy(1).second, 0);
    for (int frame = 0; frame < 20; ++frame) Draw();
    EXPECT_THAT(screen.containers, ElementsAre(Key(0)));

    res.SetBlur(true, 2);
    for (int frame = 0; frame < 5; ++frame) Draw();
    // Fits a copy left at every second draw, starting at 128 and losing 8 a draw: after five draws
    // the oldest has lost 32 and stands at 96.
    EXPECT_THAT((std::vector{copy(1).second, copy(2).second, copy(3).second}), ElementsAre(96, 112, 128));
}

TEST_F(GraphicsTest, WindowFiguresShowATemplateOrAPlayerWithOneGroupHighlighted) {
    KNpcRes::DrawCustom(1, kMalePlayerTemplate, 0, KNpcRes::FIGURE_NPC, sample::kNpcElder, 0, 0);
    ASSERT_THAT(screen.figure, ElementsAre(Key(kBody)));
    EXPECT_THAT(screen.figure[kBody].record.szImage.Path(), HasSubstr("elder"));

    // Without this the elder's body would still be in the map and the next check would fail.
    screen.figure.clear();
    KNpcRes::DrawCustom(2, kFemalePlayerTemplate, 3, KNpcRes::FIGURE_HORSE, 0, 0, 0);
    EXPECT_THAT(screen.figure, IsEmpty());
    KNpcRes::DrawCustom(2, kFemalePlayerTemplate, 1, KNpcRes::FIGURE_HORSE, sample::kHorseWhite, 55, 90);
    EXPECT_THAT(screen.figure.at(kBody).record.szImage.Path(), HasSubstr("mage_f_body\\ridestand"));
    // The horse is the highlighted group: the body is drawn at 200 instead of full strength, and
    // the hue of 90 goes to the horse alone.
    EXPECT_EQ(screen.figure.at(kBody).record.Color.a, 200);
    EXPECT_EQ(screen.figure.at(kBody).record.nHue, 0);
    EXPECT_EQ(screen.figure.at(kHorse).record.nHue, 90);
}

}  // namespace
