// The loading screen and the timed bar outside the game: they wait for what they need and never close on their own.
#include <gmock/gmock.h>

#include <memory>

#include "engine/director.h"
#include "support/core_fixture.h"
#include "support/display.h"
#include "support/home.h"
#include "ui/login/progress_bar.h"
#include "ui/login/trans_scene.h"

namespace {

// Counts what the loading screen tells the scene.
class SceneStub final : public IGameSceneView {
public:
    void NotifyToQuitGame() override {}
    void NotifyToChangeWorld() override { ++changes; }
    bool isGameLoopPerfect() const override { return true; }
    void SetMapZoom(int) override {}
    void RemoveSkillSettings() override {}

    int changes = 0;
};

// An empty scene on an offscreen display, without the core (HomeTest) or over it on the sample world (CoreFixture).
template <class Base>
class SceneTest : public Base {
protected:
    void SetUp() override {
        m_director = support::OffscreenDirector();
        ASSERT_TRUE(m_director);
        Base::SetUp();
        auto scene = std::make_unique<engine::Node>();
        m_scene = scene.get();
        m_director->ReplaceScene(std::move(scene));
    }

    void TearDown() override {
        Base::TearDown();
        m_director.reset();
    }

    SceneStub m_stub;
    std::unique_ptr<engine::Director> m_director;
    engine::Node* m_scene = nullptr;
};

using LoadingScreens = SceneTest<support::HomeTest>;
// Before the player has entered the world.
using LoadingScreensOverCore = SceneTest<support::CoreFixture>;

TEST_F(LoadingScreensOverCore, WithoutAPlayerOnTheMapTheLoadingScreenWaitsAtTwoThirds) {
    bool loaded = false;
    auto& screen = m_scene->Add<KuiTransScene>(*g_pCoreShell, m_stub, [&loaded] { loaded = true; });
    m_director->RunFrame();
    EXPECT_EQ(screen.GetStage(), KuiTransScene::Stage::Placing);
    EXPECT_NEAR(screen.Percentage(), 33.3, 0.1);
    for (int frame = 0; frame < 500; ++frame) m_director->RunFrame();
    EXPECT_EQ(screen.GetStage(), KuiTransScene::Stage::Placing);
    EXPECT_NEAR(screen.Percentage(), 66.7, 0.1);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(m_stub.changes, 0);
}

TEST_F(LoadingScreens, WithoutTheCoreTheTimedBarNeitherFillsNorCloses) {
    bool closed = false;
    auto& bar = m_scene->Add<KuiProgressBar>("Đang đào"_tcvn, 36, [&closed] { closed = true; });
    for (int frame = 0; frame < 100; ++frame) m_director->RunFrame();
    EXPECT_EQ(bar.Percent(), 0);
    EXPECT_FALSE(closed);
    EXPECT_EQ(bar.Parent(), m_scene);
}

}  // namespace
