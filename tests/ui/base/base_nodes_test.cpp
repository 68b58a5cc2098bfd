// The shared nodes of the windows: the sprite animation, the button-list popup and the quality border.
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "base/byte_writer.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/screen.h"
#include "support/display.h"
#include "support/home.h"
#include "ui/base/border_light.h"
#include "ui/base/button_list_popup.h"
#include "ui/base/show_sprite.h"
#include "writers/sprite_writer.h"

namespace {

using testing::ElementsAre;

class BaseNodes : public support::HomeTest {
protected:
    void SetUp() override {
        engine::clock::Freeze();
        m_director = support::OffscreenDirector();
        ASSERT_TRUE(m_director);
        m_director->ReplaceScene<engine::Layer>();
        m_director->RunFrame();
    }

    engine::Node& Scene() const { return *m_director->RunningScene(); }

    void Frame(int milliseconds) {
        engine::clock::Advance(milliseconds);
        m_director->RunFrame();
    }

    // Each frame lies one pixel further right than the one before, so the position tells which is shown.
    void WriteAnimation(std::string_view path, uint16_t frames, uint16_t interval) {
        devkit::Sprite sprite{.head = {.width = 8, .height = 6, .frames = frames, .interval = interval},
                              .palette = {{255, 0, 0}}};
        for (uint16_t i = 0; i < frames; ++i) {
            const SPRFRAME frame{.width = 1, .height = 1, .offsetX = i, .offsetY = 2};
            sprite.frames.push_back(ByteWriter().Write(frame).WriteBytes(Bytes{1, 255, 0}).Take());
        }
        home.Write(path, devkit::WriteSprite(sprite));
    }

    // The frame that the animation shows.
    static int ShownFrame(const KuiShowSprite& animation) {
        return static_cast<int>(animation.Children().front()->Position().x);
    }

    void Touch(engine::Vec2 at) {
        m_director->InputTouch(engine::TouchPhase::Began, at);
        m_director->InputTouch(engine::TouchPhase::Ended, at);
        m_director->RunFrame();
    }

    std::unique_ptr<engine::Director> m_director;
};

TEST_F(BaseNodes, AnAnimationStepsAtLeastEveryFiftyMillisecondsAndCatchesUp) {
    WriteAnimation("a.spr", 4, 20);
    auto& animation = Scene().Add<KuiShowSprite>(SpriteName("a.spr"));
    EXPECT_EQ(animation.GetSize(), engine::Size(8, 6));
    EXPECT_EQ(animation.Children().front()->Position().y, 4);  // the offset counts from the top

    std::vector<int> shown;
    for (const int milliseconds : {20, 29, 1, 100, 50, 50}) {
        Frame(milliseconds);
        shown.push_back(ShownFrame(animation));
    }
    EXPECT_THAT(shown, ElementsAre(0, 0, 1, 3, 0, 1));  // skips to catch up and loops

    auto& scaled = Scene().Add<KuiShowSprite>(SpriteName("a.spr"), KuiShowSprite::Play::Looping, engine::Size(16, 3));
    EXPECT_EQ(scaled.WorldBounds().width, 16);
    EXPECT_EQ(scaled.WorldBounds().height, 3);
    auto& unscaled = Scene().Add<KuiShowSprite>(SpriteName("a.spr"), KuiShowSprite::Play::Looping, engine::Size(16, 0));
    EXPECT_EQ(unscaled.WorldBounds().width, 8);
}

TEST_F(BaseNodes, APlayOnceAnimationEndsOnReachingOrPassingItsLastFrame) {
    const struct {
        uint16_t frames;
        std::vector<int> steps;  // milliseconds before each frame
        size_t endsAfter;        // steps
    } kCases[] = {
        {1, {0}, 1},           // a single frame ends at once
        {3, {50, 50, 50}, 2},  // reaching the last frame ends it: the last is not drawn
        {3, {0, 400}, 2},      // passing it, when frames are skipped, ends it too
        {5, {50, 50, 50, 0, 50}, 5},
    };
    WriteAnimation("once1.spr", 1, 50);
    WriteAnimation("once3.spr", 3, 50);
    WriteAnimation("once5.spr", 5, 50);
    for (const auto& test : kCases) {
        const std::string file = "once" + std::to_string(test.frames) + ".spr";
        int ended = 0;
        auto* animation = &Scene().Add<KuiShowSprite>(SpriteName(file), KuiShowSprite::Play::Once);
        animation->onEnd = [&ended] { ++ended; };
        size_t steps = 0;
        for (const int milliseconds : test.steps) {
            Frame(milliseconds);
            ++steps;
            if (ended) break;
            EXPECT_LT(ShownFrame(*animation), test.frames - 1) << file;
        }
        EXPECT_EQ(ended, 1) << file;
        EXPECT_EQ(steps, test.endsAfter) << file;
        EXPECT_TRUE(Scene().Children().empty()) << file;
    }

    // Without its file it stays, empty, for ever.
    auto& missing = Scene().Add<KuiShowSprite>(SpriteName("none.spr"), KuiShowSprite::Play::Once);
    for (int i = 0; i < 10; ++i) Frame(100);
    EXPECT_EQ(missing.Parent(), &Scene());
    EXPECT_TRUE(missing.GetSize().IsEmpty());
}

TEST_F(BaseNodes, TheButtonListPopupStaysOnTheScreenAndClosesOnATouchOutside) {
    const KuiButtonListPopup::BtnActionInfo buttons[] = {{"Mời", 21}, {"Rời", 22}};
    std::vector<int> actions;
    auto* popup = &Scene().Add<KuiButtonListPopup>(buttons);
    popup->onAction = [&actions](int id) { actions.push_back(id); };
    const engine::Size screen = VisibleSize();

    // Near the bottom right corner it moves in, to 20 from the edges, and hangs below its top left corner.
    popup->SetPopupPos({screen.width - 10, 30});
    m_director->RunFrame();
    const engine::Node& frame = *popup->Children().back();
    const engine::Rect bounds = frame.WorldBounds();
    EXPECT_EQ(bounds.width, 160 + 16);
    EXPECT_EQ(bounds.height, 2 * 48 + 18 + 16);
    EXPECT_EQ(bounds.x + bounds.width, screen.width - 20);
    EXPECT_EQ(bounds.y, 20);

    // Its buttons report and leave it open; a touch outside closes it.
    Touch({bounds.x + bounds.width / 2, bounds.y + bounds.height - 36});
    Touch({bounds.x + bounds.width / 2, bounds.y + bounds.height - 100});
    EXPECT_THAT(actions, ElementsAre(21, 22));
    EXPECT_EQ(popup->Parent(), &Scene());
    Touch({10, screen.height - 10});
    EXPECT_TRUE(Scene().Children().empty());

    // An empty one has nothing to place and goes at the first touch.
    popup = &Scene().Add<KuiButtonListPopup>(std::span<const KuiButtonListPopup::BtnActionInfo>{});
    popup->SetPopupPos({-5, screen.height + 5});
    m_director->RunFrame();
    Touch(screen.Center());
    EXPECT_TRUE(Scene().Children().empty());
    EXPECT_THAT(actions, ElementsAre(21, 22));
}

TEST_F(BaseNodes, AQualityBorderTakesTheSizeItIsGiven) {
    const auto& border = Scene().Add<BorderLight>(engine::Color{255, 200, 0}, true, engine::Size(54, 60));
    EXPECT_EQ(border.GetSize(), engine::Size(54, 60));
}

}  // namespace
