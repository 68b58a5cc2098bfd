// The anti-bot puzzle's layout, on an offscreen display.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/random.h"
#include "engine/clock.h"
#include "support/display.h"
#include "support/home.h"
#include "ui/misc/captcha.h"

namespace {

class Captcha : public support::HomeTest {
protected:
    void SetUp() override {
        m_director = support::OffscreenDirector();
        ASSERT_TRUE(m_director);
        engine::clock::Freeze();
    }

    // Where the target and the decoys, the squares without a picture, lie.
    static std::vector<Vec2> Layout(const uiCaptcha& puzzle) {
        std::vector<Vec2> squares;
        for (const auto& child : puzzle.Children()) {
            if (child->ShownPicture() == "ui/captcha/square3.png") squares.push_back(child->Position());
        }
        return squares;
    }

    static std::vector<int> Draws() {
        std::vector<int> drawn;
        for (int draw = 0; draw < 8; ++draw) drawn.push_back(g_Random(1000));
        return drawn;
    }

    std::unique_ptr<engine::Director> m_director;
};

// Two puzzles in the same second are laid out apart, and neither moves the chance of the rest of the game.
TEST_F(Captcha, DrawsFromChanceOfItsOwn) {
    g_RandomStart(5);
    const std::vector<int> drawn = Draws();
    g_RandomStart(5);

    constexpr int kAnyPicture = -1, kDecoys = 3, kSteps = 2;
    const auto first = std::make_unique<uiCaptcha>(kAnyPicture, kDecoys, kSteps);
    const auto second = std::make_unique<uiCaptcha>(kAnyPicture, kDecoys, kSteps);
    ASSERT_EQ(Layout(*first).size(), 4u);
    EXPECT_NE(Layout(*first), Layout(*second));
    EXPECT_EQ(Draws(), drawn);
}

}  // namespace
