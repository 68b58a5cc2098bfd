// A director with an offscreen window and a frozen clock, for the engine's own tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "support/build_paths.h"

namespace engine {

// The unary plus promotes each channel to int, so that a failed check prints 255 and not a
// character.
inline void PrintTo(Rgba c, std::ostream* out) { *out << +c.r << ' ' << +c.g << ' ' << +c.b << ' ' << +c.a; }
inline void PrintTo(Vec2 p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }
inline void PrintTo(Size s, std::ostream* out) { *out << s.width << " x " << s.height; }

inline TexturePtr Solid(int width, int height, Rgba color) {
    return Texture::Create(Image::Filled(width, height, color));
}

class EngineTest : public testing::Test {
protected:
    static constexpr int kFrameMilliseconds = 20;

    explicit EngineTest(int width = 200, int height = 100)
        : m_window{.width = width, .height = height, .offscreen = true} {}

    // The clock is frozen before the director exists, so frames do not depend on how fast the test
    // runs. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        clock::Freeze();
        ForgetMissingResources();
        director = Director::Create({.window = m_window, .defaultFont = support::FontPath()});
        ASSERT_TRUE(director);
        director->ReplaceScene<Layer>();
        scene = director->RunningScene();
    }

    void TearDown() override {
        // The director goes first because the scene goes with it; a node still counted afterwards
        // was leaked by this test.
        director.reset();
        EXPECT_EQ(LiveNodeCount(), 0u);
    }

    void Pass(int milliseconds) {
        // Rounds up to whole frames: 200 runs ten, 50 would run three, zero runs none.
        for (; milliseconds > 0; milliseconds -= kFrameMilliseconds) {
            clock::Advance(kFrameMilliseconds);
            director->RunFrame();
        }
    }

    void Tap(Vec2 at) {
        // Both phases arrive with no frame between them and at the same clock time.
        director->InputTouch(TouchPhase::Began, at);
        director->InputTouch(TouchPhase::Ended, at);
    }

    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 5) {
        director->InputTouch(TouchPhase::Began, from);
        // Each move follows a frame, so a drag has a speed: x from 42 to 198 in 2 frames reports
        // 120, then 198.
        for (int i = 1; i <= frames; ++i) {
            Pass(kFrameMilliseconds);
            director->InputTouch(TouchPhase::Moved, from + (to - from) * i / frames);
        }
    }

    // Whether the screen's pixel, counted from the bottom left, has about that colour.
    testing::AssertionResult Shows(int x, int y, Color expected) {
        const Image frame = director->CaptureFrame();
        // Image rows count from the top: in a frame 100 high, y 80 is row 19.
        const Rgba actual = frame.At(x, frame.height - 1 - y);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the pixel is " << testing::PrintToString(actual);
    }

    std::unique_ptr<Director> director;
    // Borrowed from the director, so it dangles once TearDown has reset that.
    Node* scene = nullptr;

private:
    WindowOptions m_window;
};

}  // namespace engine
