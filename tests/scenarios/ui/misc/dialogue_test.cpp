// Talk, the quest from offer to hand-in, the news ticker and the picture puzzle, by touch against the sandbox.
#include <gmock/gmock.h>

#include <string>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/item/item.h"
#include "core/shell_codes.h"
#include "engine/label.h"
#include "engine/widgets/edit_box.h"
#include "net/protocol/script_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/quest_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/session.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/town.h"
#include "sandbox/item.h"
#include "support/scenario.h"
#include "ui/base/input_pad.h"
#include "ui/misc/captcha.h"
#include "ui/misc/give_task_dialog.h"
#include "ui/misc/information.h"
#include "ui/misc/news_message.h"
#include "ui/misc/npc_talk.h"
#include "ui/misc/task_info.h"
#include "ui/misc/top_message.h"
#include "ui/social/quick_track.h"

namespace {

using testing::IsEmpty;

class Dialogue : public support::Scenario {
protected:
    void Greet(sample::NpcId npc) {
        Server().Get<sandbox::Talk>().Greet(Session(), npc);
        WaitFor(OfType<KuiNpcTalk>());
    }

    // Any tap on a page of text turns it.

    sandbox::Actor& Resident(sample::NpcId npc) { return Server().Get<sandbox::Town>().Resident(npc); }

    // Chosen on the map and talked to, as a player does.
    void TalkTo(sample::NpcId npc) {
        const Vec2 name = CenterOf(support::Target(std::string(sample::kNpcs[npc].name)).Nth(0));
        TapAt(name - Vec2{0, 60});
        Tap(Pic("ui/game_play/control/doi-thoai.png"));
        WaitFor(OfType<KuiNpcTalk>());
        RunFrames(2);
    }

    // The sprite file of the figure in the talk box, told by the number in its frames' names; empty for none.
    std::string Portrait() const {
        std::string file;
        Find<KuiNpcTalk>().Walk([&](engine::Node& node) {
            if (!node.IsVisible()) return false;
            const std::string picture = node.ShownPicture();
            if (!picture.empty() && !picture.starts_with("ui/")) file = picture.substr(0, picture.find('-'));
            return true;
        });
        return file;
    }

    int QuestStage() {
        const auto& values = Hero().taskValues;
        return values.contains(sample::kQuestTask) ? values.at(sample::kQuestTask) : sample::kQuestNotTaken;
    }

    void OpenQuestBook() {
        Tap(Pic("ui/game_play/control/nhiem-vu.png"));
        WaitFor(OfType<KuiTaskInfo>());
    }
    void CloseQuestBook() {
        Tap(Pic("ui/popup/popup-close-btn.png"));
        EXPECT_FALSE(Shows<KuiTaskInfo>());
    }
    void ChooseQuest() {
        // Whole: the title begins with a capital that the code page has.
        const support::Target title = TextWith(std::string(sample::kQuestTitle)).In(Find<KuiTaskInfo>());
        WaitFor(title);
        Tap(title);
    }

    // The piece shows a part of the picture under a red frame; the target is a hole with a blinking frame.
    static support::Target Piece() {
        return {"the puzzle's piece", [](const engine::Node& node) {
                    return dynamic_cast<const uiCaptcha*>(node.Parent()) && !node.Children().empty() &&
                           node.ShownPicture() != "ui/captcha/square3.png";
                }};
    }
    static support::Target Hole() {
        return {"the puzzle's target", [](const engine::Node& node) {
                    return dynamic_cast<const uiCaptcha*>(node.Parent()) && !node.Children().empty() &&
                           node.ShownPicture() == "ui/captcha/square3.png";
                }};
    }

    void OpenPuzzle() {
        Server().ForgetReceived();
        Greet(sample::kNpcGateKeeper);
        Tap("Thử tài tinh mắt");
        WaitFor(OfType<uiCaptcha>());
    }

    void DropPieceOnHole() {
        Drag(CenterOf(Piece()), CenterOf(Hole()));
        RunFrames(2);
    }

    std::vector<int> PuzzleOutcomes() {
        std::vector<int> outcomes;
        for (const NotifyPacket& notice : Received<NotifyPacket>()) {
            const int32_t value = notice.value;  // copied out of the packed record
            if (notice.id == NOTIFY_CAPTCHA) outcomes.push_back(value);
        }
        return outcomes;
    }
};

TEST_F(Dialogue, NineAnswersTakeTwoPagesAndTheChosenOneIsSent) {
    EnterGame();
    // Chosen on the map and talked to, the elder shows his figure in the talk box.
    TalkTo(sample::kNpcElder);
    Tap("Hỏi đường");
    WaitFor("Tiệm tạp hóa");
    for (const char* shown : {"Lò rèn", "Nhà kho", "Hiệu thuốc", "Trạm gác", "Cổng làng"}) EXPECT_TRUE(Shows(shown));
    EXPECT_FALSE(Shows("Khe tường thành"));
    RunFrames(2);  // the speaker's figure
    Screenshot("npc-talk");

    // One page button at a time: forward on the first page, back on the second.
    const support::Target pageButton = Pic("ui/common/chuyen-trang-len-normal.png");
    EXPECT_EQ(Count(pageButton), 1);
    Tap(pageButton);
    EXPECT_TRUE(Shows("Khe tường thành"));
    EXPECT_TRUE(Shows("Đồng cỏ ngoài tường"));
    EXPECT_TRUE(Shows(std::string(sandbox::Talk::kFarewell)));
    EXPECT_FALSE(Shows("Tiệm tạp hóa"));
    EXPECT_EQ(Count(pageButton), 1);
    Tap(pageButton);
    EXPECT_TRUE(Shows("Tiệm tạp hóa"));
    Tap(pageButton);

    Server().ForgetReceived();
    Tap("Đồng cỏ ngoài tường");
    const auto answers = Received<PLAYER_SELECTUI_COMMAND>();
    ASSERT_EQ(answers.size(), 1u);
    const int32_t answer = answers[0].answer;  // copied out of the packed record
    EXPECT_EQ(answer, 7);

    // The answer is a page to read, which the next tap closes.
    WaitFor(TextWith("ít người lui tới"));
    TurnPage();
    EXPECT_FALSE(Shows<KuiNpcTalk>());
}

// A new character's chest holds savings: the elder names them to a newcomer, and the storekeeper names what it holds.
TEST_F(Dialogue, TheSavingsInTheChestAreNamed) {
    EnterGame();
    const int savings = Hero().storeMoney;
    ASSERT_GT(savings, 0);
    Greet(sample::kNpcElder);
    EXPECT_TRUE(Shows(TextWith(Format("Bác Tư ở nhà kho giữ cho %s %d tiền làm vốn",
                                      std::string(tcvn2utf8(Hero().body.name).view()).c_str(), savings))));
    Screenshot("elder-welcome");
    Tap(std::string(sandbox::Talk::kFarewell));
    WaitUntilGone(OfType<KuiNpcTalk>());

    Hero().storeMoney -= 1000;
    Greet(sample::kNpcStorekeeper);
    EXPECT_TRUE(Shows(TextWith(Format("đang giữ %d tiền", savings - 1000))));
}

TEST_F(Dialogue, TheQuestIsTakenFollowedInTheBookAndHandedIn) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        sandbox::PutItem(hero, sandbox::MakeItem(sample::kWolfPelt, sample::kQuestPelts), {POS_BAG, 0, 0});
    }});
    Greet(sample::kNpcElder);
    Tap("Nhận nhiệm vụ");
    WaitFor(OfType<KuiGiveTaskDialog>());
    EXPECT_TRUE(Shows("Để sau"));
    Screenshot("task-offer");
    Tap("Nhận lời");
    EXPECT_FALSE(Shows<KuiGiveTaskDialog>());
    WaitUntil([&] { return QuestStage() == sample::kQuestCarryLetter; });
    // The tracker follows within the client's few seconds of periodic work.
    WaitFor(TextWith("Đưa thư cho").In(Find<KuiQuickTrack>()));
    // The letter is told in the step's line, without a banner over it.
    WaitFor(TextWith("Đã nhận nhiệm vụ: Mùa đông ấm áp. Bạn nhận được Thư"));
    EXPECT_FALSE(Shows<KuiTopMessage>());

    OpenQuestBook();
    ChooseQuest();
    WaitFor(TextWith("Đưa thư cho"));
    EXPECT_FALSE(Shows(TextWith("Da Sói ngoài")));
    // The reward is counted in the bag's own word.
    EXPECT_TRUE(Shows(TextWith(Format("%d tiền", sample::kQuestReward))));
    Advance(8000);  // until the notices over the window have gone
    Screenshot("quest-book");
    CloseQuestBook();

    Greet(sample::kNpcHealer);
    Tap("Đưa thư");
    WaitFor(TextWith("Để ta xem"));
    // The pages, which have no buttons, say how to go on.
    EXPECT_TRUE(Shows(TextWith("Chạm để đọc tiếp")));
    Screenshot("healer-pages");
    TurnPage();
    EXPECT_TRUE(Shows(TextWith("ra đồng kiếm")));
    EXPECT_TRUE(Shows(TextWith("Chạm để đóng")));
    TurnPage();
    EXPECT_FALSE(Shows<KuiNpcTalk>());
    WaitUntil([&] { return QuestStage() == sample::kQuestGatherPelts; });
    WaitFor(TextWith("Giao Da Sói cho").In(Find<KuiQuickTrack>()));
    EXPECT_FALSE(Shows(TextWith("Đưa thư cho").In(Find<KuiQuickTrack>())));

    // The next step is in the book.
    OpenQuestBook();
    ChooseQuest();
    WaitFor(TextWith("3. Da Sói ngoài"));
    EXPECT_TRUE(Shows("Cổng làng"));
    CloseQuestBook();

    const int money = Hero().bagMoney;
    Greet(sample::kNpcElder);
    Tap("Trả nhiệm vụ");
    WaitFor(OfType<KuiGiveTaskDialog>());
    Tap("Giao Da Sói");
    WaitUntil([&] { return QuestStage() == sample::kQuestDone; });
    EXPECT_EQ(Hero().bagMoney, money + sample::kQuestReward);
    EXPECT_EQ(sandbox::CountItems(Hero(), sample::kWolfPelt), 0);
    WaitFor(TextWith("Hoàn thành nhiệm vụ: Mùa đông ấm áp. Bạn nhận được Hộp Quà."));
    EXPECT_FALSE(Shows<KuiTopMessage>());
    // Done, the quest leaves the tracker.
    WaitUntilGone(TextWith(std::string(sample::kQuestTitle)).In(Find<KuiQuickTrack>()));
    EXPECT_TRUE(Shows(TextWith("Rèn luyện").In(Find<KuiQuickTrack>())));
    Screenshot("quest-handed-in");
}

TEST_F(Dialogue, CriedNewsScrollsThroughTheStripAsOftenAsAsked) {
    EnterGame();
    Greet(sample::kNpcGateKeeper);
    Tap("Rao tin");
    Fill(OfType<engine::EditBox>(), "Chợ phiên sáng mai");
    Tap("Xác nhận");
    const support::Target news = TextWith("Chợ phiên sáng mai");
    WaitFor(news);

    // A pass starts at the strip's right edge and ends when the last letter has left its left edge.
    const engine::Node& text = Find(news);
    int passes = 1;
    float lastX = text.Position().x;
    for (int frame = 0; frame < 5000 && text.IsShown(); ++frame) {
        RunFrames();
        if (text.Position().x > lastX) ++passes;
        lastX = text.Position().x;
    }
    EXPECT_FALSE(text.IsShown());
    EXPECT_EQ(passes, 2);
}

// Nothing in the game feeds the tall ticker, so the notification is raised here.
TEST_F(Dialogue, TheTallTickerHoldsAMessageStillAndFadesItOut) {
    EnterGame();
    const std::string text(40, 'a');
    CoreDataChanged(NTF_NEWS_MESSAGE2, KNewsMessage{.kind = NEWS_REPEATED, .text = text}, KSystemTime{.second = 1});
    RunFrames();
    const engine::Node& label = Find(text);
    const float x = label.Position().x;

    // One step a frame: a countdown of 500 ends after 251 steps, fading over the last 200 units.
    std::vector<int> opacities;
    while (label.IsShown() && opacities.size() < 400) {
        RunFrames();
        opacities.push_back(label.Opacity());
        EXPECT_EQ(label.Position().x, x);
    }
    ASSERT_EQ(opacities.size(), 251u);
    EXPECT_EQ(opacities[149], 255);
    EXPECT_EQ(opacities[150], 252);
    EXPECT_EQ(opacities[248], 2);
    EXPECT_FALSE(label.IsShown());
}

TEST_F(Dialogue, TheConfirmationBoxTakesEveryTouchUntilItIsAnswered) {
    EnterGame();
    Session().Show(ShownMessage::kDiedMayRevive);
    WaitFor(OfType<KuiInformation>());
    Screenshot("confirmation");
    TapAt({100, 400});
    EXPECT_TRUE(Shows<KuiInformation>());
    Tap("Hồi sinh");
    EXPECT_FALSE(Shows<KuiInformation>());
}

TEST_F(Dialogue, ThePuzzleIsSolvedMissedOrTimedOut) {
    EnterGame();
    OpenPuzzle();
    EXPECT_TRUE(Shows("(2)"));
    Screenshot("puzzle");
    DropPieceOnHole();
    EXPECT_TRUE(Shows("(1)"));
    EXPECT_THAT(PuzzleOutcomes(), IsEmpty());
    DropPieceOnHole();
    EXPECT_FALSE(Shows<uiCaptcha>());
    RunFrames(2);
    EXPECT_THAT(PuzzleOutcomes(), testing::ElementsAre(1));
    // The outcome's banner lasts a second; the chat keeps it.
    WaitFor(OfType<KuiTopMessage>());
    Advance(5000);
    EXPECT_FALSE(Shows<KuiTopMessage>());
    EXPECT_TRUE(Shows(TextWith("Thử tài tinh mắt: Mắt tinh lắm! Thưởng 50 tiền.")));
    Screenshot("puzzle-solved");

    // A drop beside the target fails at once.
    OpenPuzzle();
    const Vec2 hole = CenterOf(Hole());
    Drag(CenterOf(Piece()), hole + Vec2{0, 30});
    RunFrames(2);
    EXPECT_FALSE(Shows<uiCaptcha>());
    EXPECT_THAT(PuzzleOutcomes(), testing::ElementsAre(0));
    Advance(5000);
    EXPECT_TRUE(Shows(TextWith("Thử tài tinh mắt: Trượt rồi, lần sau nhé!")));

    // Doing nothing fails after ten seconds.
    Advance(1500);
    OpenPuzzle();
    Advance(9500);
    EXPECT_TRUE(Shows<uiCaptcha>());
    EXPECT_TRUE(Shows("1"));
    Advance(700);
    EXPECT_FALSE(Shows<uiCaptcha>());
    RunFrames(2);
    EXPECT_THAT(PuzzleOutcomes(), testing::ElementsAre(0));
}

// A character's slot goes to the next one who comes into view once he leaves it, and its emptiness is a monster's
// template; neither may stand in for the one spoken to.
TEST_F(Dialogue, TheTalkBoxNeverShowsAnotherCharacterAsTheSpeaker) {
    EnterGame();
    TalkTo(sample::kNpcElder);
    ASSERT_FALSE(Portrait().empty());
    Tap(Pic("ui/common/talk-close-normal.png"));

    // Down the east road, until the elder is out of view; a wolf comes by.
    constexpr Vec2 kJoyStick{200, 125};
    Press(kJoyStick);
    MoveTo(kJoyStick + Vec2{60, 0});
    WaitUntil([&] { return !Session().Sees(Resident(sample::kNpcElder)); });
    Release();
    SpawnWolf("Sói Lạc", 100, 100);
    // Words with no speaker in view come without a figure.
    Server().Get<sandbox::Talk>().Tell(Session(), {"Gió đổi chiều."});
    WaitFor(TextWith("Gió đổi chiều."));
    for (int frame = 0; frame < 10; ++frame, RunFrames()) ASSERT_EQ(Portrait(), "") << frame;
    TurnPage();

    // The smith, spoken to here, walks off while he talks, and another wolf comes: his figure stays.
    TalkTo(sample::kNpcSmith);
    const std::string smith = Portrait();
    ASSERT_FALSE(smith.empty());
    Resident(sample::kNpcSmith).at = sample::town::kPond;
    WaitUntil([&] { return !Session().Sees(Resident(sample::kNpcSmith)); });
    SpawnWolf("Sói Đói", -100, 100);
    for (int frame = 0; frame < 10; ++frame, RunFrames()) ASSERT_EQ(Portrait(), smith) << frame;
    Screenshot("npc-talk-speaker-gone");
}

}  // namespace
