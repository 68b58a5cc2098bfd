// The scene graph, actions and the director's loop.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "engine/actions.h"
#include "engine/engine_fixture.h"
#include "engine/main_thread.h"
#include "engine/message_box.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

using namespace action;
using testing::ElementsAre;
using SceneTest = EngineTest;

// Reports its callbacks by name through `on`, so a test can act from inside them by swapping one
// function. The default does nothing, because calling an empty std::function would throw.
struct Probe : Node {
    std::function<void(std::string_view event)> on = [](std::string_view) {};

    Probe() { ScheduleUpdate(); }
    void OnEnter() override { on("enter"); }
    void OnExit() override { on("exit"); }
    void Update(float) override { on("update"); }
    void Draw(Renderer&) override { on("draw"); }
};

TEST(Node, FindsTheFirstChildOfAMarkAsMarksAndOrderChange) {
    Node parent;
    auto& first = parent.Add<Node>({.tag = 7, .name = "first"});
    auto& second = parent.Add<Sprite>({.tag = 7, .key = 0x3000000000000001});
    EXPECT_EQ(parent.FindByTag(7), &first);
    // The typed search looks no further than the first child with the tag. That is `first`, a
    // plain Node, so the answer is null although a Sprite with tag 7 follows.
    EXPECT_EQ(parent.FindByTag<Sprite>(7), nullptr);
    EXPECT_EQ(parent.FindByKey(0x3000000000000001), &second);
    EXPECT_EQ(parent.FindByKey(1), nullptr);

    // A higher z moves `first` behind `second` in the child order, so the same tag now finds the
    // other node.
    first.SetZ(1);
    EXPECT_EQ(parent.FindByTag(7), &second);
    first.SetName("renamed");
    EXPECT_EQ(parent.FindByName("first"), nullptr);

    // Takes out one match, `second`. The other child with tag 7 stays until it is removed by name.
    EXPECT_TRUE(parent.RemoveByTag(7));
    EXPECT_EQ(parent.FindByKey(0x3000000000000001), nullptr);
    EXPECT_TRUE(parent.RemoveByName("renamed"));
    EXPECT_FALSE(parent.RemoveByTag(7));
}

TEST(Node, ConvertsPointsThroughAnchorScaleAndClockwiseRotation) {
    Node root;
    auto& layer = root.Add<ColorLayer>({.at = {100, 50}}, kRed, Size(40, 20));
    EXPECT_EQ(layer.ToWorld({0, 0}), Vec2(100, 50));

    auto& node = layer.Add<Sprite>({.at = {10, 10}}, Size(8, 4), kRed);
    node.SetScale(2);
    node.SetRotation(90);
    // The node's centre is its anchor and lies at (110, 60) in the world. The point (8, 2) is (4,
    // 0) from that centre, (8, 0) after scaling by 2, and (0, -8) after a clockwise quarter turn
    // with y pointing up, which gives (110, 52).
    const Vec2 rightEdge = node.ToWorld({8, 2});
    EXPECT_LT((rightEdge - Vec2(110, 52)).Length(), 1e-3);
    EXPECT_LT((node.ToLocal(rightEdge) - Vec2(8, 2)).Length(), 1e-3);

    // A scale of zero cannot be inverted, so even the node's own position must count as a miss.
    node.SetScale(0);
    EXPECT_FALSE(node.HitTest({110, 60}));
}

TEST_F(SceneTest, ANodeMayRemoveItselfTwiceFromAnyCallback) {
    for (const std::string_view moment : {"enter", "update", "draw", "action"}) {
        SCOPED_TRACE(moment);
        const size_t nodesBefore = LiveNodeCount();
        auto owned = std::make_unique<Probe>();
        Probe& probe = *owned;
        const Handle<Node> child = probe.Add<Node>();
        int exits = 0;
        probe.on = [&](std::string_view event) {
            exits += event == "exit";
            // Exit passes too, so removal is also tried again from inside the exit that the first
            // removal causes. The exit count must still be one.
            if (event != moment && event != "exit") return;
            probe.RemoveFromParent();
            probe.RemoveFromParent();
            // The probe has to outlive the callback that removes it, so its child is still there
            // after both removals.
            EXPECT_EQ(probe.Children().size(), 1u);
        };
        // When the moment is "action", the first call removes the probe and the rest of the
        // sequence must not run, or the second call would find a node that is no longer running.
        probe.RunAction(Sequence({Call([&] { probe.on("action"); }), Call([&] { EXPECT_TRUE(probe.IsRunning()); })}));
        scene->Adopt(std::move(owned));
        Pass(40);
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(child);
        EXPECT_EQ(LiveNodeCount(), nodesBefore);
    }
}

TEST_F(SceneTest, DrawRunsBetweenItsChildrenAndMayChangeThem) {
    std::vector<std::string> drawn;
    const auto add = [&](Node& parent, std::string name, int z) -> Probe& {
        auto& probe = parent.Add<Probe>({.z = z, .name = name});
        // The name is captured by value because the parameter ends with this call, while the
        // lambda lives on in the node.
        probe.on = [&drawn, name](std::string_view event) {
            if (event == "draw") drawn.push_back(name);
        };
        return probe;
    };
    auto& parent = scene->Add<Probe>();
    add(parent, "front", 1);
    add(parent, "doomed", 0);
    add(parent, "behind", -1);
    parent.on = [&](std::string_view event) {
        if (event != "draw") return;
        drawn.push_back("parent");
        parent.RemoveByName("doomed");
        add(parent, "new", 0);
    };
    director->SetRasterizing(false);
    director->RunFrame();
    // Children with negative z draw before their parent, the others after it. The parent's draw
    // swaps "doomed" for "new" in that later group, and both changes already count in the same
    // frame.
    EXPECT_THAT(drawn, ElementsAre("behind", "parent", "new", "front"));
    parent.on = [](std::string_view) {};
}

TEST_F(SceneTest, AFrameRunsTasksThenUpdatesThenDrawsThenChangesTheScene) {
    std::vector<std::string> events;
    const auto makeScene = [&](std::string name) {
        auto probe = std::make_unique<Probe>();
        probe->on = [&events, name](std::string_view event) { events.push_back(name + std::string(event)); };
        return probe;
    };
    // The replacement waits for the end of the next frame, so that frame adds only "old enter" to
    // the events.
    director->ReplaceScene(makeScene("old "));
    director->RunFrame();
    PostToMainThread([&] {
        events.push_back("task");
        director->ReplaceScene(makeScene("new "));
    });
    director->RunFrame();
    EXPECT_THAT(events, ElementsAre("old enter", "task", "old update", "old draw", "old exit", "new enter"));
    // The scene still held by the director writes to `events` from its callbacks, so the director
    // has to go while the vector exists.
    director.reset();
}

TEST_F(SceneTest, ActionsCarryLeftoverTimeAndSkipTheTimeSpentStopped) {
    auto& node = scene->Add<Sprite>();
    int laps = 0;
    node.RunAction(Repeat(Sequence({FadeTo(0.05f, 55), FadeTo(0.1f, 255), Call([&] { ++laps; })}), 2));
    node.RunAction(ScaleTo(0.2f, 3));
    // After 100 ms the first fade has used 50 ms to reach 55, and the second is halfway through
    // its 100 ms: 55 + 200 / 2 = 155. The scale is halfway from 1 to 3.
    Pass(100);
    EXPECT_EQ(node.Opacity(), 155);
    EXPECT_NEAR(node.ScaleX(), 2, 1e-4);

    director->StopAnimation();
    Pass(1000);
    director->ResumeAnimation();
    // The stopped second does not count, so this reaches 280 ms of action time. One lap takes 150
    // ms, and the second ends at 300 ms, exactly after the next 20 ms.
    Pass(180);
    EXPECT_EQ(laps, 1);
    Pass(20);
    EXPECT_EQ(laps, 2);
    EXPECT_FALSE(node.HasActions());

    const std::vector frames = {Solid(1, 1, kRed), Solid(2, 2, kBlue)};
    node.RunAction(RepeatForever(Animate(frames, 0.1f)));
    node.RunAction(RepeatForever(Call([&] { ++laps; })));
    Pass(120);
    EXPECT_EQ(node.GetTexture(), frames[1]);
    Pass(100);
    EXPECT_EQ(node.GetTexture(), frames[0]);
    // An action without duration runs once per frame even when repeated for ever, instead of
    // looping within one frame. The 220 ms make 11 frames of 20 ms.
    EXPECT_EQ(laps, 2 + 11);
}

TEST_F(SceneTest, TheDesignResolutionKeepsOneSideAndSurvivesAResize) {
    director->SetDesignResolution({1280, 720}, FixedSide::Height);
    EXPECT_EQ(VisibleSize(), Size(1440, 720));
    director->SetDesignResolution({400, 999}, FixedSide::Width);
    EXPECT_EQ(VisibleSize(), Size(400, 200));
    // One pixel is two design units here. Pixels count down from the top and design units up from
    // the bottom, so pixel row 0 is y = 200.
    EXPECT_EQ(director->PixelToDesign({50, 0}), Vec2(100, 200));

    scene->Add<ColorLayer>({.at = {-500, -500}}, kRed, Size(2000, 2000));
    director->Resize({100, 100});
    EXPECT_EQ(VisibleSize(), Size(400, 200));
    // The 400 by 200 area now fills 100 by 50 pixels, centred in the square window with a bar of
    // 25 rows above and below. Its bottom edge is therefore at pixel row 75.
    EXPECT_EQ(director->PixelToDesign({100, 75}), Vec2(400, 0));
    EXPECT_TRUE(Shows(50, 25, kRed));
    // The layer reaches far beyond the design area, so a black pixel here shows that drawing is
    // clipped to that area.
    EXPECT_TRUE(Shows(50, 24, kBlack));
}

TEST_F(SceneTest, TheApplicationIsToldOnceOfEachChangeAndRunEndsOnQuit) {
    struct Recorder : Application {
        std::string events;
        bool OnLaunch() override { return events += 'L', true; }
        void OnBackground() override { events += 'B'; }
        void OnForeground() override { events += 'F'; }
        void OnFrameEnd() override {
            events += '.';
            if (Director::Instance().FrameCount() == 2) Director::Instance().Quit();
        }
    } application;
    ASSERT_TRUE(director->Launch(application));
    // The application already counts as being in the foreground after launch, so this call reports
    // nothing, just like the repeated background call below.
    director->EnterForeground();
    director->EnterBackground();
    director->EnterBackground();
    director->EnterForeground();
    director->Run();
    EXPECT_EQ(application.events, "LBF..");
}

TEST_F(SceneTest, AMessageBoxTakesTheTouchesUntilItIsDismissed) {
    director->SetDesignResolution({1280, 720}, FixedSide::Height);
    int taps = 0;
    auto& everywhere = scene->Add<Layout>(VisibleSize());
    everywhere.SetTouchEnabled(true);
    everywhere.onTap = [&] { ++taps; };

    ShowMessageBox("Something failed", "Error");
    director->RunFrame();
    EXPECT_FALSE(Shows(100, 50, kBlack));
    // A touch beside the box neither dismisses it nor reaches the layout underneath.
    Tap({5, 5});
    EXPECT_EQ(PendingMessageBoxes().size(), 1u);
    Tap(VisibleSize().Center());
    EXPECT_TRUE(PendingMessageBoxes().empty());
    EXPECT_EQ(taps, 0);
    Tap({5, 5});
    EXPECT_EQ(taps, 1);
}

TEST(Director, DrawsIntoAHostsContextAndRefusesToStartWithoutOne) {
    EXPECT_FALSE(Director::Create({}));

    // Supplies the context that the director draws into. Being declared first, the window is also
    // destroyed after the director.
    const auto host = Window::Open({.width = 8, .height = 8, .offscreen = true});
    const auto director = Director::Create({.hostPixels = {8, 8}});
    ASSERT_TRUE(director);
    director->ReplaceScene<ColorLayer>(kGreen);
    EXPECT_EQ(director->CaptureFrame().At(7, 7), Rgba(kGreen));
}

}  // namespace
}  // namespace engine
