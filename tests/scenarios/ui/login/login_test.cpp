// From the server list to the game server.
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/game_text.h"
#include "base/ini_file.h"
#include "base/string_util.h"
#include "core/core.h"
#include "core/login_session.h"
#include "engine/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "net/game_client.h"
#include "sandbox/account_server.h"
#include "support/home.h"
#include "support/scenario.h"
#include "ui/login/character_create_scene.h"
#include "ui/login/character_select_scene.h"
#include "ui/login/login_scene.h"
#include "ui/login/reminder_box.h"
#include "ui/login/server_list_scene.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Takes the client from the server list through the account login and the character list into the
// game, against a sandboxed account server and game server. A test seeds the sandbox's characters,
// the settings file or the account server's behaviour first, then acts as the player and checks
// the text shown, the packets received, the analytics events and what the settings file holds. The
// helpers of the fixture expect the client on a given scene, so a loop has to bring it back to the
// server list before its next round. The settings file outlives a restart of the client, which is
// how the tests about remembered choices work.
constexpr std::string_view kCommonFile = "UserData/UiCommon.ini";

// What the player reads for each login result, with the analytics event that goes with it; `echo` is whether the reply
// repeats the account and the digest.
struct Refusal {
    // Kept as a bare number and turned into a LoginResult where it is used, so the table can also
    // hold values that have no text of their own.
    uint32_t result;
    bool echo;
    std::string text, event;
};
// Results 2 and 6 stand here twice because the echo alone changes their meaning: 2 with the echo
// is a failed connection, 2 without it is maintenance. Result 77 must end in the same text and
// event as 6 with the echo.
const Refusal kRefusals[] = {
    {2, true, "Kết nối máy chủ thất bại", "connect_failed"},
    {2, false, "Máy chủ đang bảo trì", "system_maintaining"},
    {3, true, "Tài khoản hoặc Mật khẩu không đúng", "wrong_username_or_password"},
    {4, true, "Tài khoản này hiện đang được sử dụng", "account_is_being_used"},
    {5, true, "Tài khoản đã hết hạn", "account_expired"},
    {6, true, "Kết nối máy chủ thất bại", "connect_failed_default"},
    {6, false, "Máy chủ đang bảo trì định kỳ", "login_pass"},
    {10, false, "Đã có bản cập nhật mới", "invalid_protocol_version"},
    {11, true, "Tài khoản bị khóa", "account_is_locked"},
    {1, false, "Hệ thống đang bận", "login_pass"},
    {77, true, "Kết nối máy chủ thất bại", "connect_failed_default"},
};

class Login : public support::Scenario {
protected:
    // These targets are built with the fixture, before the client is launched, so they describe
    // what to look for; the node is looked up when a test uses them.
    const support::Target enter = Pic("ui/select_character/confirm_normal_btn.png");
    const support::Target create = Pic("ui/select_character/create_normal_btn.png");
    const support::Target confirm = Pic("ui/create_character/confirm_normal.png");
    const support::Target nameBox = Pic("ui/create_character/box_text.png");
    const support::Target chosenServer = Pic("ui/select_server/button_click.png");

    // Adds the character straight to the sandbox's state, under the account that LogIn uses by
    // default. The reference is to the sandbox's own record, so a test can set its level or class
    // in the same statement; do so before the login that is to list it.
    sandbox::Character& AddCharacter(const GameText& name, bool female = false, int playerClass = 0) {
        sandbox::State& state = Sandbox().GetState();
        return *state.CreateCharacter(*state.FindAccount(kAccount), name, female, playerClass);
    }

    // Must start on the server list. The further frames run once the scene exists, before a test
    // taps or measures anything in it.
    void ReachCharacters() {
        ChooseServer();
        LogIn();
        WaitFor(OfType<KuiSelPlayer>());
        RunFrames();
    }

    // The message is the last text in the box. The box has to be open.
    std::string Reminder() { return Texts(&Find<KuiInformation2>()).back(); }
    void CloseReminder() { Tap(Pic("ui/information2/back_normal.png")); }

    // Reads the file anew at each call, so it tells what the client has written and not what it
    // holds in memory. A file that does not exist yet counts as empty. Text comes back in the
    // encoding of the file, which is why names are compared as TCVN.
    std::string Setting(std::string_view section, std::string_view key) {
        KIniFile settings;
        settings.Parse(Home().Read(kCommonFile).value_or(""));
        return settings.GetString(section, key);
    }
};

TEST_F(Login, TheServerListRemembersTheLastChoice) {
    Launch();
    EXPECT_FALSE(Shows(chosenServer));
    // The servers stand in a grid: the first two names share a row, the first and the third a
    // column.
    EXPECT_EQ(CenterOf("Thanh Vân").y, CenterOf("Bạch Hạc").y);
    EXPECT_EQ(CenterOf("Thanh Vân").x, CenterOf("Sương Mai").x);
    Screenshot("server-list");
    Tap("Miền sông");
    EXPECT_FALSE(Shows("Thanh Vân"));
    Tap("Hồ Sen");
    ASSERT_TRUE(Shows<KuiLogin>());
    EXPECT_EQ(m_ClientChoices.serverTitle, "Hồ Sen");
    EXPECT_EQ(AddressText(m_ClientChoices.serverAddress), Sandbox().Address());

    // Choosing it again under "Gần đây" must not disturb what is stored.
    Restart();
    // After a restart the list opens on the recent servers, where one that was never chosen is
    // missing.
    EXPECT_FALSE(Shows("Bến Trăng"));
    Tap("Hồ Sen");
    Restart();
    // Back under its own region, the server must still carry the mark. Had the choice among the
    // recent ones overwritten the stored region, the mark would be gone from here.
    Tap("Miền sông");
    EXPECT_THAT(Texts(&Find(chosenServer)), ElementsAre("Hồ Sen"));
}

TEST_F(Login, ARefusedConnectionLeavesThePlayerOnTheList) {
    Launch();
    Accounts().GetListener().SetGreeting(sandbox::Listener::Greeting::kReset);
    Tap("Bạch Hạc");
    EXPECT_EQ(Reminder(), "Kết nối máy chủ thất bại");
    EXPECT_FALSE(Shows("Bạch Hạc"));
    // A server that could not be reached is not stored as the last choice.
    EXPECT_EQ(Setting("LastSelServer", "X"), "");
    Screenshot("reminder");

    CloseReminder();
    // The same server, tapped again once it answers, must work: the failed try leaves nothing
    // behind that blocks the next.
    Accounts().GetListener().SetGreeting(sandbox::Listener::Greeting::kHandshake);
    Tap("Bạch Hạc");
    EXPECT_TRUE(Shows<KuiLogin>());
}

TEST_F(Login, AnEmptyFormOnlyShowsAHint) {
    Launch();
    ChooseServer();
    LogIn(kAccount, "");
    EXPECT_TRUE(Shows("Vui lòng nhập Tài khoản và Mật khẩu"));
    // The client itself turns down the empty password, before anything is sent.
    EXPECT_THAT(Accounts().ReceivedPackets(), IsEmpty());
    Screenshot("login");

    Tap("Đăng ký");
    EXPECT_THAT(OpenedUrls(), ElementsAre(testing::EndsWith("/register")));
}

TEST_F(Login, EachRefusalShowsItsTextAndLeadsBackToTheServerList) {
    Launch();
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.result);
        // Assigns the whole behaviour, so nothing set for the previous case stays on.
        Accounts().behaviour = {.loginResult = LoginResult{refusal.result}, .echo = refusal.echo};
        ChooseServer();
        LogIn();
        EXPECT_EQ(Reminder(), refusal.text);
        EXPECT_EQ(AnalyticsEvents().back(), "screen_login__" + refusal.event);
        CloseReminder();
        // The refused connection must be closed by now, since the next round chooses a server and
        // connects again.
        EXPECT_FALSE(g_pAcclient->m_bConnected);
    }
}

TEST_F(Login, ALostConnectionIsReportedButDoesNotHideARefusal) {
    Launch();
    ChooseServer();
    // The account server takes the login and does not answer, which holds the client at its
    // connecting notice until the connection is dropped.
    Accounts().behaviour.silent = true;
    LogIn();
    EXPECT_EQ(Reminder(), "Đang kết nối đến máy chủ");
    Accounts().DropConnections();
    RunFrames(2);
    EXPECT_EQ(Reminder(), "Kết nối máy chủ thất bại");
    EXPECT_THAT(AnalyticsEvents(), Contains("screen_login__login_failed"));

    CloseReminder();
    Accounts().behaviour.silent = false;
    ChooseServer();
    // The second box of this picture is the password's; the first is the account's.
    Fill(Pic("ui/login/box-ten-dang-nhap.png").Nth(1), "wrong");
    Press(CenterOf("Đăng nhập"));
    Release();
    // The client now has both a closed connection and an unread reply. The reply has to win, or
    // the player would read of a failed connection in place of the wrong password.
    g_pAcclient->Shutdown();  // with the reply received and not yet taken
    RunFrames(2);
    EXPECT_EQ(Reminder(), "Tài khoản hoặc Mật khẩu không đúng");
}

// Servers often hang up right after a refusal: what they said is still what the player reads.
TEST_F(Login, ARefusalFollowedByAHangUpIsShownAsItIs) {
    Launch();
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.result);
        Accounts().behaviour = {.loginResult = LoginResult{refusal.result}, .echo = refusal.echo, .hangUp = true};
        ChooseServer();
        LogIn();
        // Gives the client time to notice the hang-up, which must not replace the text already
        // shown.
        RunFrames(5);
        EXPECT_EQ(Reminder(), refusal.text);
        EXPECT_THAT(AnalyticsEvents(), Contains("screen_login__" + refusal.event));
        // This is the event of a connection lost without a reply, as the test of the lost
        // connection expects it.
        EXPECT_THAT(AnalyticsEvents(), Not(Contains("screen_login__login_failed")));
        CloseReminder();
    }
}

TEST_F(Login, TheRememberedLoginWorksAfterARestartAndIsNeverInTheClear) {
    Launch();
    ChooseServer();
    LogIn("TesTer", kPassword);
    WaitFor(OfType<KuiSelPlayer>());
    // The account is stored in lower case, however it was typed.
    EXPECT_EQ(Setting("LastLogin", "X"), "tester");

    Restart();
    ChooseServer();
    Tap("Đăng nhập");
    WaitFor(OfType<KuiSelPlayer>());
    // The MD5 digest of the password is looked for as well as the password, in the settings file
    // and in the log.
    for (const std::string& secret : {std::string(kPassword), VDM_StringToMD5String(kPassword)}) {
        EXPECT_THAT(*Home().Read(kCommonFile), Not(HasSubstr(secret)));
        EXPECT_THAT(LogLines(), Not(Contains(HasSubstr(secret))));
    }

    Restart();
    ChooseServer();
    // Unticks the box, so that this login drops the stored password. The restart follows without
    // waiting for the characters, so the record must be gone as soon as the login is tapped.
    Tap(Pic("ui/login/box.png"));
    Tap("Đăng nhập");
    Restart();
    ChooseServer();
    // The box is ticked again after the restart, yet the form is incomplete: the tick is no sign
    // that a password is stored.
    EXPECT_TRUE(Find<engine::CheckBox>().IsChecked());
    Tap("Đăng nhập");
    EXPECT_TRUE(Shows("Vui lòng nhập Tài khoản và Mật khẩu"));
}

// The remembered record belongs to the account it was saved for: retyping that account keeps it, another account
// needs its own password, and the record itself is never hashed again.
TEST_F(Login, TheRememberedPasswordFollowsItsAccount) {
    const support::Target accountBox = Pic("ui/login/box-ten-dang-nhap.png").Nth(0);
    Launch();
    ChooseServer();
    LogIn(kAccount, kPassword);
    WaitFor(OfType<KuiSelPlayer>());

    Restart();
    ChooseServer();
    // The account in capitals still counts as the one the record was saved for.
    Fill(accountBox, "TESTER");
    Tap("Đăng nhập");
    WaitFor(OfType<KuiSelPlayer>());

    Restart();
    ChooseServer();
    Fill(accountBox, "someone");
    // Clears the packets of the earlier logins, so that the check below sees just what this tap
    // sends.
    Accounts().ForgetReceived();
    Tap("Đăng nhập");
    EXPECT_TRUE(Shows("Vui lòng nhập Tài khoản và Mật khẩu"));
    EXPECT_THAT(Accounts().ReceivedPackets(), IsEmpty());
    // Typing another account did not destroy the record: with the first account back in the box,
    // the login works without a password being typed.
    Fill(accountBox, kAccount);
    Tap("Đăng nhập");
    WaitFor(OfType<KuiSelPlayer>());

    // What was saved on the way is still the record that logs in.
    Restart();
    ChooseServer();
    Tap("Đăng nhập");
    WaitFor(OfType<KuiSelPlayer>());
}

TEST_F(Login, APasswordStoredInThePlainFormIsUsedAndThenProtected) {
    // Written before the launch, so that the client starts with an unprotected record. It must log
    // in with it and have rewritten the file by the time the characters show.
    Home().Write(kCommonFile, "[LastLogin]\r\nX=tester\r\nY=secret\r\n");
    Launch();
    ChooseServer();
    Tap("Đăng nhập");
    WaitFor(OfType<KuiSelPlayer>());
    EXPECT_THAT(*Home().Read(kCommonFile), Not(HasSubstr("secret")));
}

TEST_F(Login, TheListShowsTheCharactersAndSelectsTheLastOnePlayed) {
    AddCharacter("Thạch Hổ"_tcvn).body.level = 200;
    // Level 201 is shown as 1, while 200 above is shown as 200; the checks below hold both sides
    // of that boundary.
    AddCharacter("Vân Nhi"_tcvn, true, 1).body.level = 201;
    AddCharacter("Mặc Lâm"_tcvn, false, 2).body.level = 37;
    // The name is stored in TCVN, as the client writes it. It names the second character, so that
    // selecting the first by default would fail the test.
    Home().Write(kCommonFile, "[LastSelPlayer]\r\nX=" + "Vân Nhi"_tcvn + "\r\n");
    Launch();
    ReachCharacters();
    EXPECT_TRUE(Shows("Cấp: 200"));
    EXPECT_THAT(Texts(&Find(Pic("ui/select_character/bg_box_click.png"))), ElementsAre("Vân Nhi", "Cấp: 1", "Đạo sĩ"));
    WaitFor(Spr("\\spr\\ui4\\登陆界面\\选存档人物\\角色_木_女_0.spr"_gbk));
    Screenshot("character-select");

    Tap("Mặc Lâm");
    engine::Node& tab = Find(Pic("ui/select_character/tab.png"));
    EXPECT_THAT(Texts(&tab), ElementsAre("Mặc Lâm"));
    const Rect name = Find(support::Target("Mặc Lâm").In(tab)).WorldBounds();
    // Pins the size of the name's box and its place in the middle of the tab; a change to either
    // in the layout shows here.
    EXPECT_EQ(name.width, 126);
    EXPECT_EQ(name.height, 30);
    EXPECT_EQ(name.Center(), tab.WorldBounds().Center());
    Tap(Pic("ui/select_character/back_normal_btn.png"));
    WaitFor(OfType<KuiSelServer>());
}

TEST_F(Login, TheCharacterPlayedLastShowsWholeWhereverItStandsInTheList) {
    for (const GameText& name : {"Một"_tcvn, "Hai"_tcvn, "Ba"_tcvn, "Bốn"_tcvn, "Năm"_tcvn}) AddCharacter(name);
    // The fourth of five, so that the list may have to scroll to show it.
    Home().Write(kCommonFile, "[LastSelPlayer]\r\nX=" + "Bốn"_tcvn + "\r\n");
    Launch();
    ReachCharacters();
    const Rect list = Find(OfType<engine::ListView>()).WorldBounds();
    const Rect chosen = Find(Pic("ui/select_character/bg_box_click.png")).WorldBounds();
    EXPECT_THAT(Texts(&Find(Pic("ui/select_character/bg_box_click.png"))), Contains("Bốn"));
    // The marked entry must lie within the list's top and bottom edges, not be cut by either.
    EXPECT_GE(chosen.y, list.y);
    EXPECT_LE(chosen.y + chosen.height, list.y + list.height);
}

TEST_F(Login, AnUnknownClassAndAFullAccountAreHarmless) {
    // Twelve characters fill the account, and their class 200 is none that the game knows. The
    // list must still open, and the create button must leave the player on it.
    for (int i = 0; i < 12; ++i) AddCharacter("Hero" + std::to_string(i)).body.playerClass = 200;
    Launch();
    ReachCharacters();
    Tap("Hero1");
    Tap(create);
    EXPECT_TRUE(Shows<KuiSelPlayer>());
}

TEST_F(Login, EachRefusalToEnterShowsItsText) {
    sandbox::AccountServer::Behaviour renamed;
    // A notice that carries another name than expected is read as maintenance, though the result
    // in it is left as it was.
    renamed.noticeName = "Other";
    const struct {
        sandbox::AccountServer::Behaviour behaviour;
        std::string text;
    } kCases[] = {
        {{.enterResult = EnterGameResult::kMaintenance}, "Máy chủ đang bảo trì!"},
        {{.enterResult = EnterGameResult::kFull}, "Máy chủ đã đầy!"},
        {{.enterResult = EnterGameResult{9}}, "Kết nối máy chủ thất bại"},
        {renamed, "Máy chủ đang bảo trì!"},
        {{}, "Kết nối máy chủ thất bại"},
    };
    AddCharacter("Hero");
    // Holds for all the cases, but decides just the last: there the account server lets the player
    // in, and it is the game server that hangs up.
    Server().GetListener().SetGreeting(sandbox::Listener::Greeting::kReset);
    Launch();
    for (const auto& refusal : kCases) {
        Accounts().behaviour = refusal.behaviour;
        // Closing the reminder has led back to the server list, so each round logs in afresh.
        ReachCharacters();
        Tap(enter);
        WaitFor(refusal.text);  // the game server's refusal comes a frame later
        EXPECT_EQ(Reminder(), refusal.text);
        CloseReminder();
        EXPECT_FALSE(g_pClient);
    }
}

TEST_F(Login, ABadNameKeepsTheSceneAndATakenOneEndsTheLogin) {
    AddCharacter("Taken");
    Launch();
    ReachCharacters();
    Tap(create);
    Accounts().ForgetReceived();
    // Letters are counted as the protocol carries them, one byte each, not as the box holds them.
    for (const char* name : {"abc", "Ánh", "abcdefghijklm", "Nguyễn Văn Hải"}) {
        // The names have 3, 3, 13 and 14 letters. "Ánh" takes 4 bytes in UTF-8, so a count of
        // those would let it pass.
        Fill(nameBox, name);
        Tap(confirm);
        EXPECT_EQ(Reminder(), "Tên nhân vật độ dài 4-12 ký tự");
        CloseReminder();
    }
    // The length is checked in the client: none of the four names was sent.
    EXPECT_THAT(Accounts().ReceivedPackets(), IsEmpty());

    // This name has a valid length, so it is the account server that refuses it, and that ends the
    // login.
    Fill(nameBox, "Taken");
    Tap(confirm);
    EXPECT_EQ(Reminder(), "Tên nhân vật đã có hoặc không hợp lệ");
    CloseReminder();
    WaitFor(OfType<KuiSelServer>());
}

TEST_F(Login, ANameOfTwelveLettersOrFewerIsAcceptedWhateverItsAccents) {
    Launch();
    ReachCharacters();
    Tap(create);
    // Ten letters, but 13 bytes in UTF-8: counted that way, the name would be refused as longer
    // than 12.
    Fill(nameBox, "Nguyễn Văn");
    Tap(confirm);
    WaitUntil([] { return m_bIsPlayerInGame; });
    EXPECT_TRUE(Sandbox().GetState().FindCharacter("Nguyễn Văn"_tcvn));
}

// Wider windows than the backdrops' stretch them across more than down; the screenshots show that nothing round turns
// into an oval.
TEST_F(Login, TheBackdropsFillWiderWindows) {
    for (const auto& [width, height] : {std::pair{1600, 720}, std::pair{2340, 1080}}) {
        // Keeps the pictures of the two sizes apart, as in "server-list-1600x720".
        const std::string size = Format("-%dx%d", width, height);
        Restart({.width = width, .height = height});
        WaitFor(Pic("ui/select_server/bg.png"));
        Screenshot("server-list" + size);
        ChooseServer();
        WaitFor(Pic("ui/login/bg.png"));
        Screenshot("login" + size);
        LogIn();
        WaitFor(OfType<KuiSelPlayer>());
        Tap(create);
        WaitFor(Pic("ui/create_character/bg.png"));
        Screenshot("character-create" + size);
    }
}

TEST_F(Login, TheWomanOnTheCreateScreenKeepsClearOfTheDescription) {
    const struct {
        const char* name;
        const char* description;  // a part of it
        const char* element;
    } kClasses[] = {
        {"Giáp sĩ", "luyện thân trên núi đá", "金"},
        {"Đạo sĩ", "học phép giữa rừng mây", "木"},
        {"Dị nhân", "lớn lên bên đầm nước", "水"},
    };
    Launch();
    ReachCharacters();
    Tap(create);
    // Picks the woman. The choice holds while the classes are changed below, so one tap is enough.
    TapAt({960, 320});
    for (const auto& playerClass : kClasses) {
        Tap(playerClass.name);
        // The description is left-aligned in its box, whose right edge is the panel's.
        const auto& label = dynamic_cast<const engine::Label&>(Find(TextWith(playerClass.description)));
        Rect text = label.WorldBounds();
        // Narrows the box to the width of the text as drawn; the empty part to its right may lie
        // under the figure.
        text.width = label.TextSize().width;
        // Her greeting, whose last frame is not drawn, and then her idle loop.
        for (const auto& [pose, frames] : {std::pair{1, 4}, {0, 4}}) {
            // Pose 1 is the greeting and pose 0 the idle loop. They are checked in the order in
            // which they play after a class is tapped.
            const std::string figure =
                Format("\\spr\\ui4\\登陆界面\\选存档人物\\角色_%s_女_%d.spr", playerClass.element, pose);
            for (int frame = 0; frame < frames; ++frame) {
                // The sprite's path is built in UTF-8 and has to be encoded in GBK to match.
                // Waiting for one frame after another measures the figure in each as it is drawn,
                // since its bounds may differ.
                const support::Target drawn = Spr(EncodeGbkPath(figure), frame);
                WaitFor(drawn);
                EXPECT_FALSE(Find(drawn).WorldBounds().Intersects(text)) << playerClass.name << pose << frame;
            }
        }
    }
}

TEST_F(Login, ACharacterIsCreatedAndEntersTheGame) {
    Launch();
    ReachCharacters();
    // With no character added to the account, the enter button must do nothing, not even open a
    // reminder.
    Tap(enter);
    EXPECT_FALSE(Shows<KuiInformation2>());

    Tap(create);
    // The class's description keeps its two sentences on lines of their own.
    EXPECT_TRUE(Shows(TextWith("Giáp sĩ luyện thân trên núi đá.\nSinh lực")));
    Tap("Dị nhân");
    TapAt({960, 320});
    Fill(nameBox, "Hạ Vy");
    WaitFor(Spr("\\spr\\ui4\\登陆界面\\选存档人物\\角色_水_女_0.spr"_gbk));
    Screenshot("character-create");
    Tap(confirm);
    WaitUntil([] { return m_bIsPlayerInGame; });

    const sandbox::Character* created = Sandbox().GetState().FindCharacter("Hạ Vy"_tcvn);
    ASSERT_TRUE(created);
    // The sex comes from the tap on the figure, and class 2 from "Dị nhân", the third class.
    EXPECT_TRUE(created->IsFemale());
    EXPECT_EQ(created->body.playerClass, 2);
    // A new character counts as the last one played, so the list selects it next time.
    EXPECT_EQ(Setting("LastSelPlayer", "X"), "Hạ Vy"_tcvn);
    // The connection to the account server is given up once the player is in the game.
    EXPECT_FALSE(g_pAcclient);
}

}  // namespace
