// The talk box's pages and its own answers, against the core on the sample world.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/player/script_action.h"
#include "game/game_world.h"
#include "game/hud/hud_fixture.h"
#include "game/window_stack.h"
#include "net/protocol/script_messages.h"
#include "ui/misc/npc_talk.h"

namespace {

using engine::TouchPhase;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Drives the talk box from outside: TapAt and TapText act as a finger, Texts() reads what is
// visible, and Answers() reads the packets that went out.
class NpcTalkTest : public support::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // These are globals and outlive the test, so TearDown clears both, along with the
        // selection count that the last test sets; otherwise one test's state would reach the
        // next.
        g_bUISpeakActiveWithServer = true;
        g_bUISelIntelActiveWithServer = true;
    }
    void TearDown() override {
        g_bUISpeakActiveWithServer = false;
        g_bUISelIntelActiveWithServer = false;
        g_bUISelLastSelCount = 0;
        HudFixture::TearDown();
    }

    static KuiNpcTalk* Talk() { return Windows().Find<KuiNpcTalk>(WindowTag::NpcTalk); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        if (KuiNpcTalk* talk = Talk()) {
            talk->Walk([&](engine::Node& node) {
                // Returning false keeps the walk out of a node's children, so a text under a
                // hidden parent is not reported.
                if (!node.IsVisible()) return false;
                if (node.ShownText().empty()) return true;
                texts.push_back(node.ShownText());  // not again from the rows of a rich text
                return false;
            });
        }
        return texts;
    }

    void TapAt(Vec2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }
    void TapText(const std::string& text) {
        engine::Node* found = nullptr;
        Talk()->Walk([&](engine::Node& node) {
            // The whole text must match, and the first such node is kept: the walk runs on to its
            // end, but later matches are passed over.
            if (!found && node.ShownText() == text) found = &node;
            return true;
        });
        ASSERT_NE(found, nullptr) << text;
        TapAt(found->WorldBounds().Center());
    }

    // The answers that reached the wire, with the kind of window each came from.
    std::vector<std::tuple<int, int>> Answers() {
        std::vector<std::tuple<int, int>> answers;
        for (const PLAYER_SELECTUI_COMMAND& packet : Sent<PLAYER_SELECTUI_COMMAND>()) {
            answers.emplace_back(int32_t{packet.answer}, int32_t{packet.kind});
        }
        // Emptying the record after reading lets the next call report only newer answers, which
        // the loops below depend on.
        TakeSent();
        return answers;
    }
};

// Two taps far apart turn page one to page three, so the place does not matter. The third tap
// closes the box, and sends answer 0 only when the last page has needsConfirm set.
TEST_F(NpcTalkTest, PagesTurnOnAnyTapAndOnlyALastPageThatAsksIsConfirmed) {
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Windows().Open<KuiNpcTalk>(
            WindowTag::NpcTalk, *g_pCoreShell,
            std::vector<KUiInformationParam>{
                {.text = "Page one"}, {.text = "Page two"}, {.text = "Page three", .needsConfirm = confirm}});
        Frame();
        EXPECT_THAT(Texts(), ElementsAre("Page one"));
        TapAt({640, 600});
        TapAt({100, 100});
        EXPECT_THAT(Texts(), ElementsAre("Page three"));
        EXPECT_THAT(Answers(), IsEmpty());

        TapAt({640, 600});
        EXPECT_EQ(Talk(), nullptr);
        if (confirm) {
            EXPECT_THAT(Answers(), ElementsAre(FieldsAre(0, SELECT_UI_CLOSED)));
        } else {
            EXPECT_THAT(Answers(), IsEmpty());
        }
    }
}

// The flag gives the number of buttons: 0 none, 1 one, and both 2 and 255 two. The answer is the
// pressed button's index, so the last of two sends 1 and a lone one sends 0.
TEST_F(NpcTalkTest, APlainTextOffersNoneOneOrBothOfItsAnswers) {
    const struct {
        int flag;
        std::vector<std::string> buttons;
    } kCases[] = {{0, {}}, {1, {"Xác nhận"}}, {2, {"Xác nhận", "Huỷ"}}, {255, {"Xác nhận", "Huỷ"}}};
    for (const auto& [flag, buttons] : kCases) {
        SCOPED_TRACE(flag);
        Windows().Open<KuiNpcTalk>(WindowTag::NpcTalk, *g_pCoreShell, GameText("Said"), flag);
        Frame();
        std::vector<std::string> expected = {"Said"};
        expected.insert(expected.end(), buttons.begin(), buttons.end());
        EXPECT_EQ(Texts(), expected);
        // A tap beside the buttons does nothing.
        TapAt({640, 600});
        ASSERT_NE(Talk(), nullptr);
        // With flag 0 there is nothing to press, so this box is still open when the next case
        // opens its own under the same tag.
        if (buttons.empty()) continue;
        g_bUISelLastSelCount = static_cast<int>(buttons.size());  // the question the core waits to hear about
        TapText(buttons.back());
        EXPECT_EQ(Talk(), nullptr);
        EXPECT_THAT(Answers(), ElementsAre(FieldsAre(static_cast<int>(buttons.size()) - 1, SELECT_UI_QUESTION)));
    }
}

}  // namespace
