// The driver of scenarios: the whole client against the sandbox, in one process and on a frozen clock.
//
//     class Bag : public support::Scenario {};
//
//     TEST_F(Bag, ShowsTheMoney) {
//         EnterGame({.prepare = [](sandbox::Character& hero) { hero.bagMoney = 1234; }});
//         Tap(Pic("ui/bag.png"));
//         EXPECT_TRUE(Shows(TextWith("1234")));
//         Screenshot("bag");
//     }
//
// A step that cannot be done, such as a tap on something that is not there, ends the test with a list of what the
// screen shows. A test also fails on any message box, missing picture, missing glyph or script error that it has not
// taken or allowed. With SELVAR_LOG set in the environment, the client's log is printed as it is written.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/message_box.h"
#include "engine/node.h"
#include "sandbox/sandbox.h"
#include "support/display_text_compare.h"

class KGameApp;

namespace sandbox {
class AccountServer;
class UpdateService;
}  // namespace sandbox

namespace support {

class TempHome;

// Something on the screen: a node that is visible and not wholly clipped away, whether or not another covers it. Of
// several, the one drawn last is meant. A plain text (UTF-8) is the whole text of a node, less the blanks around it.
class Target {
public:
    Target(std::string_view text);
    Target(const char* text) : Target(std::string_view(text)) {}
    Target(const std::string& text) : Target(std::string_view(text)) {}
    Target(engine::DisplayView text) : Target(text.view()) {}
    Target(const engine::DisplayText& text) : Target(text.view()) {}
    Target(const engine::Node& node);
    Target(std::string description, std::function<bool(const engine::Node&)> matches);

    // Only the root and its descendants.
    Target In(const engine::Node& root) const;
    // Only one of the matches, counted from 0 in drawing order.
    Target Nth(size_t index) const;

    const std::string& Description() const { return m_description; }
    std::vector<engine::Node*> FindAll() const;

private:
    std::string m_description;
    std::function<bool(const engine::Node&)> m_matches;
    std::optional<size_t> m_index;
};

struct LaunchOptions {
    int width = 1280, height = 720;  // of the window, in pixels
    // Starts at the splash, with the update service running, and installs nothing. Otherwise the sample packs are in
    // place and the client starts at the server list.
    bool update = false;
};

struct PlayOptions {
    std::string_view name = "Lữ Khách";  // UTF-8
    bool female = false;
    int playerClass = 0;
    // Changes the new character, a beginner in town, before it logs in.
    std::function<void(sandbox::Character&)> prepare;
    LaunchOptions launch;
};

class Scenario : public testing::Test {
protected:
    using Vec2 = engine::Vec2;  // in design units from the bottom left
    using Condition = std::function<bool()>;
    using Caller = std::source_location;

    static constexpr std::string_view kAccount = "tester";  // exists from the start, without characters
    static constexpr std::string_view kPassword = "secret";
    static constexpr int kPatience = 10'000;  // milliseconds of game time

    Scenario();
    ~Scenario() override;
    void TearDown() override;

    // ---- Starting and stopping

    // Launches the client unless it runs, creates the character unless it exists, logs in from the server list, and
    // returns when the world takes touches.
    void EnterGame(const PlayOptions& options = {});
    // The same, and then waits until the loading screen has gone.
    void EnterWorld(const PlayOptions& options = {}, Caller caller = Caller::current());
    // The server moves the player to a point of a map; returns when that map is loaded and takes touches.
    void SendToMap(int mapId, MapPoint at, Caller caller = Caller::current());
    // A tap in the middle of the screen, which turns a talk box's page.
    void TurnPage() { TapAt({640, 500}); }
    // In the healer's talk: hands him the elder's letter and reads his answer to its end.
    void HandTheLetterToTheHealer(Caller caller = Caller::current());
    // A wolf of the sandbox at `dx` map units to the right of the player, under a name of its own by which the test
    // finds it; returns its id once the client shows it.
    uint32_t SpawnWolf(std::string_view name, int dx, int life, Caller caller = Caller::current());
    // The life of a character of the sandbox; 0 once it has fallen or gone.
    int LifeOf(uint32_t id);
    // Once a change of map has shown the loading screen: returns when it has gone for good, after the world's
    // synchronisation brought it back for a moment, and the world takes touches.
    void WaitUntilMapLoaded(Caller caller = Caller::current());
    // Makes the character of that name (UTF-8), which the player created in the client, the one of Hero() and
    // Session().
    void PlayAs(std::string_view name, Caller caller = Caller::current());

    void Launch(const LaunchOptions& options = {});
    // Ends the client as closing its window does. The home and the sandbox stay, for another Launch or EnterGame.
    void Quit();
    void Restart(const LaunchOptions& options = {});

    // From the server list to the login form; and from that form until the server has answered.
    void ChooseServer();
    void LogIn(std::string_view account = kAccount, std::string_view password = kPassword);

    // Before a launch: puts a file in front of the sample's packs. The name and the content are bytes of the game's.
    void OverrideGameFile(std::string_view name, std::string_view content);

    // ---- Time. After every frame the sandbox has answered, its bytes have arrived and the map's regions are loaded.

    void RunFrames(int count = 1);
    void Advance(int milliseconds);
    // Moves the clock with no frame in between, as while the app is in the background.
    void SkipTime(int milliseconds);
    void WaitUntil(const Condition& done, int milliseconds = kPatience, Caller caller = Caller::current());
    void WaitFor(const Target& target, int milliseconds = kPatience, Caller caller = Caller::current());
    void WaitUntilGone(const Target& target, int milliseconds = kPatience, Caller caller = Caller::current());
    // For the update, whose threads work in real time and pause in game time: the limit is one of real time.
    void RunUpdateUntil(const Condition& done, Caller caller = Caller::current());

    // ---- The screen

    static Target TextWith(std::string_view part);
    // A picture by its file name; for a button or a check box, the normal one.
    static Target Pic(std::string_view file);
    // A frame of a sprite file of the packs.
    static Target Spr(std::string_view path, int frame = 0);
    template <class T>
    static Target OfType() {
        return {"a node of the given type", [](const engine::Node& node) { return dynamic_cast<const T*>(&node); }};
    }

    testing::AssertionResult Shows(const Target& target) const;
    int Count(const Target& target) const { return static_cast<int>(target.FindAll().size()); }
    engine::Node& Find(const Target& target, Caller caller = Caller::current()) const;
    // The node of that type which is shown, such as a window.
    template <class T>
    T& Find(Caller caller = Caller::current()) const {
        return dynamic_cast<T&>(Find(OfType<T>(), caller));
    }
    template <class T>
    testing::AssertionResult Shows() const {
        return Shows(OfType<T>());
    }
    // The middle of what can be seen of it.
    Vec2 CenterOf(const Target& target, Caller caller = Caller::current()) const;
    // In drawing order, less the blanks around each; of the whole screen, or of one node and its descendants.
    std::vector<std::string> Texts(const engine::Node* root = nullptr) const;

    // Saves build/screens/NAME.png.
    void Screenshot(std::string_view name);

    // ---- Input. Each step is followed by enough frames for the sandbox's immediate answer to be shown.

    void Tap(const Target& target, Caller caller = Caller::current()) { TapAt(CenterOf(target, caller)); }
    void TapAt(Vec2 point);
    void Hold(Vec2 point, int milliseconds);
    // The finger rests before it lifts, so a list does not fly on.
    void Drag(Vec2 from, Vec2 to, int frames = 6);
    // Single steps of one finger among several, each followed by one frame.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    // Two fingers, side by side around a point, whose distance changes.
    void Pinch(Vec2 center, float fromDistance, float toDistance, int frames = 6);

    // Into the edit box that is being edited.
    void Type(std::string_view text);
    void PressKey(engine::EditKey key);
    // Taps an edit box, replaces its text and presses the return key.
    void Fill(const Target& box, std::string_view text, Caller caller = Caller::current());

    // ---- The sandbox. Its servers record what they receive from the start.

    sandbox::Sandbox& Sandbox();
    sandbox::GameServer& Server() { return Sandbox().Game(); }
    sandbox::AccountServer& Accounts();
    // Starts the service on first use.
    sandbox::UpdateService& Updates();
    // The character of the last EnterGame, and its session, through which any message can be sent.
    sandbox::Character& Hero();
    sandbox::Session& Session();

    // Sends a message of the game server's and lets the client handle it.
    void Send(ByteView message);
    template <ProtocolRecord Record>
    void Send(const Record& record, std::string_view tail = {}) {
        Send(MakePacket(record, tail));
    }
    // The packets of one kind that the game server has received since EnterGame or Server().ForgetReceived().
    template <ProtocolRecord Record>
    std::vector<Record> Received() {
        return Server().Received<Record>();
    }

    // ---- What else the client did

    KGameApp& App();
    TempHome& Home();
    std::vector<std::string> LogLines() const;
    std::vector<std::string> AnalyticsEvents() const;
    std::vector<std::string> OpenedUrls() const;
    std::vector<std::string> PlayedEffects() const;

    // Dismisses the waiting message boxes, which then do not fail the test.
    std::vector<engine::MessageBox> TakeMessageBoxes();
    void AllowMissingPicture(std::string_view file);
    void AllowScriptErrors();

private:
    struct Rig;

    std::unique_ptr<Rig> m_rig;
};

}  // namespace support
