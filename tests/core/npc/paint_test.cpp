/*
 * Checks what painting a character sends to the renderer. Screen stands in for the render bridge
 * and records, by character index, whether the body is shown and, by slot, the sprites of the
 * flying numbers. The tests paint through the helpers of PaintTest and then read that record. It
 * is not reset between paintings, so a check sees what the latest calls left behind.
 */
#include <map>
#include <string>
#include <tuple>

#include "core/options.h"
#include "npc_fixture.h"
#include "support/null_render_bridge.h"

namespace {

class Screen : public support::NullRenderBridge {
public:
    void MoveObject(ContainerKind, int index, int part, bool remove, int, int, int) override {
        if (remove && part == 0) bodyShown[index] = false;
    }
    void DrawPrimitives_NpcRes(int npc, int, const KRUImage* record, PartGroup, int, int) override {
        bodyShown[npc] = record != nullptr;
        if (record) alpha = record->Color.a;
    }
    void DrawPrimitives_NpcBlood(int, int slot, const KRUImage* record, bool remove) override {
        if (slot == kAllFlyingNumbers) return numbers.clear();
        if (remove) return static_cast<void>(numbers.erase(slot));
        numbers[slot] = *record;
    }

    // The plain numbers, newest entry first.
    std::string Lettering() const {
        // Slots ascend while each character goes in front, so the highest slot is read first:
        // frames 7 and 10 in slots 0 and 1 give "-7". nFrame must lie between 0 and 10.
        std::string text;
        for (const auto& [slot, record] : numbers) text.insert(text.begin(), "0123456789-"[record.nFrame]);
        return text;
    }

    std::map<int, bool> bodyShown;
    std::map<int, KRUImage> numbers;
    int alpha = 0;
};

class PaintTest : public NpcTest {
protected:
    static void PaintNumbers(int frames) {
        for (int i = 0; i < frames; ++i) Body().PaintFlyChar();
    }

    bool Shows(KNpc& npc) {
        npc.Paint();
        return m_Screen.bodyShown[npc.m_nIndex];
    }

    Screen m_Screen;
};

TEST_F(PaintTest, EverySampleCharacterIsDrawn) {
    for (int id = 0; id < sample::kNpcCount; ++id) {
        KNpc& npc = Put(id, At(64, 0));
        Step();
        EXPECT_TRUE(Shows(npc)) << sample::kNpcs[id].resType;
    }
}

TEST_F(PaintTest, OptionsAndInvisibilityHideOthersButNotThePlayer) {
    KNpc& wolf = Put(sample::kNpcWolf, At(64, 0));
    KNpc& other = PutPlayer(At(-64, 0));
    Step();
    const auto shown = [&] { return std::tuple(Shows(wolf), Shows(other), Shows(Body())); };

    SetCoreOption(OPTION_HIDE_PLAYERS, 1);
    EXPECT_EQ(shown(), std::tuple(true, false, true));
    SetCoreOption(OPTION_HIDE_PLAYERS, 0);
    SetCoreOption(OPTION_HIDE_NPCS, 1);
    EXPECT_EQ(shown(), std::tuple(false, true, true));
    other.m_Condition.invisible = Body().m_Condition.invisible = true;
    EXPECT_FALSE(Shows(other));
    // alpha keeps the value of the last body drawn, so the player has to be painted right before
    // it is read.
    EXPECT_TRUE(Shows(Body()));
    EXPECT_EQ(m_Screen.alpha, 128);
}

TEST_F(PaintTest, EachFlyingNumberKeepsItsOwnSpritesAndTakesThemAlong) {
    Body().AddFlyChar(kFlyKindNormal, 120);
    PaintNumbers(30);
    Body().AddFlyChar(kFlyKindNormal, 7);
    Body().AddFlyChar(kFlyKindNormal, 0);
    PaintNumbers(1);
    EXPECT_EQ(m_Screen.Lettering(), "-7-120");
    EXPECT_EQ(m_Screen.numbers.begin()->second.oPosition, (KRPosition3{At(-16, 0).x, At(0, -120).y, 0}));
    // 120 is now at its 59th painting and gone, 7 at its 29th and still up. The 0 never got any
    // sprites.
    PaintNumbers(28);
    EXPECT_EQ(m_Screen.Lettering(), "-7");

    Body().AddFlyChar(kFlyKindCritical, 55);
    Body().AddFlyChar(kFlyKindNormal, kFlyMiss);
    PaintNumbers(1);
    EXPECT_EQ(m_Screen.numbers.size(), 6u);
    PaintNumbers(60);
    EXPECT_TRUE(m_Screen.numbers.empty());
}

TEST_F(PaintTest, ASeventhNumberReplacesTheOldestWhole) {
    for (const int amount : {12345, 2, 3, 4, 5, 6, 7}) {
        Body().AddFlyChar(kFlyKindNormal, amount);
        PaintNumbers(1);
    }
    // 12345 used six sprites and 7 needs two. It takes over the lowest slots, hence the last place
    // in the text, and the four left over must vanish.
    EXPECT_EQ(m_Screen.Lettering(), "-6-5-4-3-2-7");
}

TEST_F(PaintTest, AChatBubbleIsCutAndGoesAfterFifteenSeconds) {
    EXPECT_TRUE(Body().SetChatInfo(std::string(400, 'a')));
    // A face code sets the face and leaves the running text alone.
    EXPECT_TRUE(Body().SetChatInfo("\a12"));
    EXPECT_FALSE(Body().SetChatInfo("\t"));
    EXPECT_EQ(Body().m_Chat.face, 12);
    Step(14 * kStepsPerSecond);
    EXPECT_EQ(Body().m_Chat.text, std::string(254, 'a'));
    Step(2 * kStepsPerSecond);
    EXPECT_EQ(Body().m_Chat.text, "");
}

}  // namespace
