// The scenario driver: starting, stopping, time and the sandbox.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/analytics.h"
#include "base/format.h"
#include "base/ini_file.h"
#include "core/core.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/game_world.h"
#include "game/window_stack.h"
#include "sample/deployment.h"
#include "sample/npc_ids.h"
#include "sandbox/account_server.h"
#include "scene/scene_place.h"
#include "script/lua_script.h"
#include "support/build_paths.h"
#include "support/lockstep.h"
#include "support/loopback.h"
#include "support/message_boxes.h"
#include "support/scenario_rig.h"
#include "support/temp_folder.h"
#include "ui/login/character_select_scene.h"
#include "ui/login/login_scene.h"
#include "ui/login/server_list_scene.h"
#include "ui/login/trans_scene.h"
#include "ui/misc/npc_talk.h"
#include "writers/pack_writer.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kOverridePack = "scenario.pak";
constexpr const char* kServerListFile = "\\Settings\\ServerList.ini";
constexpr auto kUpdatePatience = 120s;
constexpr size_t kLogLinesShown = 30;

// Called from the Rig's initializer list, so that the clock already stands still when the sandbox
// is built; the constructor's body would be too late.
std::string FrozenAddress() {
    engine::clock::Freeze();
    return OwnLoopbackAddress();
}

// An unreadable file throws here, so the setup does not go on with empty text.
std::string ReadText(const std::string& path) { return std::string(AsText(engine::ReadFile(path).value())); }

// The sample's server list, with every server at the given address.
std::string ServerListFor(const std::string& address) {
    std::string list = utf2tcvn(DisplayText(ReadText(SourcePath("devkit/sample/data/settings/ServerList.ini"))));
    // The search goes on behind the inserted address. It therefore ends even when the new address
    // is the default one or contains it.
    for (size_t at = 0; (at = list.find(sample::kDefaultAddress, at)) != std::string::npos; at += address.size()) {
        list.replace(at, sample::kDefaultAddress.size(), address);
    }
    return list;
}

// Puts the override pack at key 0, where its files win, and moves the others up by one: a.pak,
// b.pak becomes scenario.pak, a.pak, b.pak.
std::string PackListWithOverrides() {
    KIniFile list;
    list.Parse(ReadText(SamplePath("assets/package.ini")));
    std::string pack = kOverridePack;
    for (int i = 0; !pack.empty(); ++i) {
        const std::string displaced = list.GetString("Package", std::to_string(i));
        // Writes the pack in hand and takes up the one it displaced. The first free key displaces
        // an empty name, which ends the loop.
        list.WriteString("Package", std::to_string(i), std::exchange(pack, displaced));
    }
    return list.ToText();
}

// Links the entries of one folder into another, apart from those that are there already.
void LinkEntries(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path link = to / entry.path().filename();
        if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
    }
}

// The client takes a pack's sound out into its writable directory the first time a table names it in the process, and
// after that only remembers that it did, for that directory stays as long as the app. Each scenario has a home of its
// own, so the sounds taken out go to a folder that lasts as long as the process.
std::string TakenOutSounds() {
    static const TempFolder folder("selvar-sounds");
    return folder.Path();
}

}  // namespace

// The script error count runs on through the process, so its value at the start is kept for
// TearDown to compare with. The sinks and observers set below hold this Rig's address, and the
// destructor has to take them out again.
Scenario::Rig::Rig()
    : scriptErrorsBefore(KLuaScript::ErrorCount()),
      sandbox(FrozenAddress()),
      accounts(sandbox.Add<sandbox::AccountServer>(sandbox)) {
    // SDL reads this when its audio starts, so it is set before the first use of Audio::Instance()
    // here. With the dummy driver no sound device is needed.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    engine::SetLogSink([this, echo = std::getenv("SELVAR_LOG") != nullptr](std::string_view line) {
        // A view has no terminating null, so its length is passed along.
        if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        log.Add(line);
    });
    SetAnalyticsSink([this](std::string_view name, int64_t, int64_t) { events.Add(name); });
    engine::SetUrlOpener([this](const std::string& url) {
        urls.Add(url);
        // The client is told that the page opened, though the address is only recorded.
        return true;
    });
    engine::Audio::Instance().SetEffectObserver([this](std::string_view file) { effects.Add(file); });

    // This goes into the override pack at launch, so a test can still replace it until then.
    overriddenFiles[kServerListFile] = ServerListFor(sandbox.Address());
    PrepareAssets();
    sandbox.GetState().AddAccount(kAccount, kPassword);
    sandbox.Game().StartRecording();
    accounts.StartRecording();
}

// The director goes before the app it was launched with. The sinks come out after both, so what
// the two report while they end is still recorded, and before the members that the sinks write to
// are destroyed.
Scenario::Rig::~Rig() {
    director.reset();
    app.reset();
    engine::Audio::Instance().SetEffectObserver(nullptr);
    engine::SetUrlOpener(nullptr);
    SetAnalyticsSink(nullptr);
    engine::SetLogSink(nullptr);
}

// The sample's assets, apart from the two files that must lead to this test's own address.
void Scenario::Rig::PrepareAssets() {
    SetDeployment(sample::DeploymentFor(sandbox.Address()));
    // The two files are written before the links are made, because LinkEntries leaves names alone
    // that exist. Write also creates the folder that the links go into.
    home.Write("assets/deployment.ini", FormatDeployment(GetDeployment()));
    home.Write("assets/package.ini", PackListWithOverrides());
    LinkEntries(SamplePath("assets/"), home.Path("assets"));
    fs::create_directory_symlink(TakenOutSounds(), home.Path("sound"));
    // Replaces the directories set by TempHome, whose assets were the sample's own.
    engine::SetDirectories({.assets = home.Path("assets"), .writable = home.Path()});
}

// The data folder must exist; Launch has created it by writing the override pack.
void Scenario::Rig::InstallPacks() { LinkEntries(SamplePath("packs/"), home.Path("data")); }

// Throws, so the test stops where it stands. The message opens with the place in the test that
// made the call and ends with what the screen shows.
void Scenario::Rig::Fail(const std::string& what, Caller caller) const {
    throw std::runtime_error(Format("%s:%u: ", caller.file_name(), caller.line()) + what + "\n" + DescribeScreen());
}

Scenario::Scenario() : m_rig(std::make_unique<Rig>()) {}

Scenario::~Scenario() = default;

// Turns whatever the test did not expect or allow into failures. Each check only adds its failure,
// so one run reports them all, and the log's end is printed only for a test that failed.
void Scenario::TearDown() {
    for (const engine::MessageBox& box : TakeMessageBoxes()) {
        ADD_FAILURE() << "Unexpected message box \"" << box.title << "\": " << box.text;
    }
    for (const std::string& picture : engine::MissingPictures()) {
        if (!m_rig->allowedPictures.contains(picture)) ADD_FAILURE() << "Missing picture: " << picture;
    }
    // The plus turns the character into a plain integer for the format.
    for (const char32_t glyph : engine::MissingGlyphs()) ADD_FAILURE() << Format("The font lacks U+%04X", +glyph);
    if (KLuaScript::ErrorCount() > m_rig->scriptErrorsBefore && !m_rig->scriptErrorsAllowed)
        ADD_FAILURE() << "A script failed; see the log";

    if (!HasFailure()) return;
    const auto lines = LogLines();
    std::puts("The end of the client's log:");
    // The minimum keeps the unsigned subtraction from wrapping: 100 lines start at 70, 12 lines at
    // 0.
    for (size_t i = lines.size() - std::min(lines.size(), kLogLinesShown); i < lines.size(); ++i) {
        std::printf("  %s\n", lines[i].c_str());
    }
}

// ---- Starting and stopping

void Scenario::Launch(const LaunchOptions& options) {
    if (m_rig->app) throw std::logic_error("The client is running already");
    devkit::PackWriter overrides;
    for (const auto& [name, content] : m_rig->overriddenFiles) overrides.Add(name, content);
    // The pack is built at every launch, so a restart picks up files overridden since the last
    // one.
    Home().Write(std::string("data/") + kOverridePack, overrides.Finish());
    if (options.update) {
        // Called to have the service running before the client starts. The sample packs are not
        // linked in on this path.
        Updates();
    } else {
        m_rig->InstallPacks();
    }

    m_rig->app = std::make_unique<KGameApp>();
    m_rig->director = engine::Director::Create(KGameApp::MakeDirectorOptions(
        engine::WindowOptions{.width = options.width, .height = options.height, .offscreen = true}));
    if (!m_rig->director) throw std::runtime_error("There is no OpenGL context to be had");
    m_rig->director->SetRasterizing(false);
    m_rig->director->Launch(App());
    // An update takes real time, so the test goes on from here itself, with RunUpdateUntil.
    if (options.update) return;

    App().onGameReady();
    WaitFor(OfType<KuiSelServer>());
    RunFrames();
}

// Ends the client but keeps the home, the sandbox and the character, so that Launch can start it
// again on the same state.
void Scenario::Quit() {
    m_rig->director.reset();
    m_rig->app.reset();
    m_rig->fingers.clear();
    // The client is gone by now, so the sandbox can take in any connection that closed with it.
    StepSandbox(Sandbox());
}

void Scenario::Restart(const LaunchOptions& options) {
    Quit();
    Launch(options);
}

void Scenario::ChooseServer() {
    WaitFor(OfType<KuiSelServer>());
    RunFrames();
    // The servers are recognised by the start of their button's picture, and the first is as good
    // as another, since the list gives them all the sandbox's address.
    const Target anyServer("a server", [](const engine::Node& node) {
        return node.ShownPicture().starts_with("ui/select_server/button_");
    });
    Tap(anyServer.Nth(0));
    WaitFor(OfType<KuiLogin>());
}

void Scenario::LogIn(std::string_view account, std::string_view password) {
    // Both boxes have the same picture and are told apart by their order: the account first, then
    // the password.
    const Target boxes = Pic("ui/login/box-ten-dang-nhap.png");
    Fill(boxes.Nth(0), account);
    Fill(boxes.Nth(1), password);
    Tap("Đăng nhập");
}

// Goes all the way from a character on the server to one in the world. An existing character is
// used as it is: the sex and class in the options count only when it is created here.
void Scenario::EnterGame(const PlayOptions& options) {
    sandbox::State& state = Sandbox().GetState();
    const GameText name = utf2tcvn(DisplayView(options.name));
    m_rig->hero = state.FindCharacter(name);
    if (!m_rig->hero) {
        m_rig->hero = state.CreateCharacter(*state.FindAccount(kAccount), name, options.female, options.playerClass);
    }
    // Runs before the login, so the client meets the changes as the character's stored state.
    if (options.prepare) options.prepare(Hero());

    // A client that is already running is kept, and must be able to reach the server list.
    if (!m_rig->app) Launch(options.launch);
    ChooseServer();
    LogIn();
    WaitFor(OfType<KuiSelPlayer>());
    Tap(Target(tcvn2utf8(name)).Nth(0));
    Tap(Pic("ui/select_character/confirm_normal_btn.png"));
    // Waits for both ends, the client's flag and the server's session. The session is tested first
    // because Session() throws without one.
    WaitUntil([this] { return m_bIsPlayerInGame && Hero().session && Session().inWorld; });
    RunFrames(2);
    // Drops the login's packets, so a test that looks at what the server received starts with its
    // own.
    Server().ForgetReceived();
}

// EnterGame can return with the loading scene still up; this waits for that to go too.
void Scenario::EnterWorld(const PlayOptions& options, Caller caller) {
    EnterGame(options);
    WaitUntilGone(OfType<KuiTransScene>(), kPatience, caller);
}

void Scenario::SendToMap(int mapId, MapPoint at, Caller caller) {
    Server().EnterMap(Session(), mapId, at);
    // The loading scene has to be seen first. Otherwise the wait for its end would be met before
    // it had even come up.
    WaitFor(OfType<KuiTransScene>(), kPatience, caller);
    WaitUntilMapLoaded(caller);
}

void Scenario::WaitUntilMapLoaded(Caller caller) {
    WaitUntilGone(OfType<KuiTransScene>(), kPatience, caller);
    RunFrames(5);
    // Catches a loading scene that has come up again during the five frames.
    WaitUntilGone(OfType<KuiTransScene>(), kPatience, caller);
    WaitUntil([] { return !g_pGameWorld->Windows().IsTouchBlocked(); }, kPatience, caller);
    RunFrames(2);
}

// Puts the wolf dx to the side of the hero on the same map and returns once its name is on the
// screen, so the client knows it by then. The id is the server's.
uint32_t Scenario::SpawnWolf(std::string_view name, int dx, int life, Caller caller) {
    sandbox::Actor wolf =
        sandbox::MakeNpc(sample::kNpcWolf, Hero().body.mapId, {Hero().body.at.x + dx, Hero().body.at.y});
    wolf.name = utf2tcvn(DisplayView(name));
    wolf.life = wolf.lifeMax = life;
    const uint32_t id = Server().Spawn(wolf).id;
    WaitFor(Target(name), kPatience, caller);
    return id;
}

// The talk must be open already. Each page's text is awaited before the page is turned, so that no
// tap lands on the page before.
void Scenario::HandTheLetterToTheHealer(Caller caller) {
    Tap("Đưa thư");
    WaitFor(TextWith("Để ta xem"), kPatience, caller);
    TurnPage();
    WaitFor(TextWith("ra đồng kiếm"), kPatience, caller);
    TurnPage();
    WaitUntilGone(OfType<KuiNpcTalk>(), kPatience, caller);
}

// A dead actor and one that the server no longer has both give 0, so a test can wait for 0 either
// way.
int Scenario::LifeOf(uint32_t id) {
    const sandbox::Actor* actor = Server().FindActor(id);
    return actor && !actor->IsDead() ? actor->life : 0;
}

// Changes only whom Hero() and Session() mean; it logs nobody in.
void Scenario::PlayAs(std::string_view name, Caller caller) {
    m_rig->hero = Sandbox().GetState().FindCharacter(utf2tcvn(DisplayView(name)));
    if (!m_rig->hero) m_rig->Fail("There is no character named " + std::string(name), caller);
}

// Takes effect at the next launch, when the pack is written. A later call with the same name
// replaces the content.
void Scenario::OverrideGameFile(std::string_view name, std::string_view content) {
    m_rig->overriddenFiles[std::string(name)] = content;
}

// ---- Time

void Scenario::RunFrames(int count) {
    if (!m_rig->director) throw std::logic_error("The client is not running");
    for (int i = 0; i < count; ++i) {
        // The clock is frozen and moves only by what it is given: at 60 frames a second, 16,667
        // microseconds a frame.
        engine::clock::AdvanceMicroseconds(std::llround(m_rig->director->FrameInterval() * 1e6));
        m_rig->director->RunFrame();
        // The sandbox steps after the frame, so it handles what that frame sent and the next frame
        // reads the answers.
        StepSandbox(Sandbox());
        // Loading is finished before the next frame, so the speed of the disk does not show in the
        // outcome.
        g_ScenePlace.WaitUntilLoaded();
    }
}

// Runs whole frames and can overshoot: 10 ms takes one full frame of about 16.7 ms at 60 frames a
// second.
void Scenario::Advance(int milliseconds) {
    const int64_t end = engine::clock::Milliseconds() + milliseconds;
    while (engine::clock::Milliseconds() < end) RunFrames();
}

// No frame runs in between, so the next one meets the whole gap at once.
void Scenario::SkipTime(int milliseconds) { engine::clock::Advance(milliseconds); }

// The limit counts the frozen clock's time, so it does not depend on the machine's speed. A
// condition that holds already runs no frame, and it is tested once more after the last frame
// before the wait fails.
void Scenario::WaitUntil(const Condition& done, int milliseconds, Caller caller) {
    const int64_t end = engine::clock::Milliseconds() + milliseconds;
    for (; !done(); RunFrames()) {
        if (engine::clock::Milliseconds() >= end) m_rig->Fail(Format("Waited %d ms in vain", milliseconds), caller);
    }
}

void Scenario::WaitFor(const Target& target, int milliseconds, Caller caller) {
    WaitUntil([&] { return Count(target) > 0; }, milliseconds, caller);
}

void Scenario::WaitUntilGone(const Target& target, int milliseconds, Caller caller) {
    WaitUntil([&] { return Count(target) == 0; }, milliseconds, caller);
}

// The limit is in real time here, because an update's transfers do not follow the frozen clock.
// The short sleep leaves them time between frames.
void Scenario::RunUpdateUntil(const Condition& done, Caller caller) {
    const auto end = std::chrono::steady_clock::now() + kUpdatePatience;
    for (; !done(); RunFrames()) {
        if (std::chrono::steady_clock::now() >= end) m_rig->Fail("The update did not get there", caller);
        std::this_thread::sleep_for(1ms);
    }
}

// ---- The sandbox

sandbox::Sandbox& Scenario::Sandbox() { return m_rig->sandbox; }

sandbox::AccountServer& Scenario::Accounts() { return m_rig->accounts; }

// Starts the service at the first call and gives the same one afterwards, also across restarts of
// the client.
sandbox::UpdateService& Scenario::Updates() {
    if (!m_rig->updates) {
        std::string error;
        m_rig->updates =
            sandbox::UpdateService::Start({Sandbox().Address(), SamplePath("packs/"), AuthorityPath()}, error);
        if (!m_rig->updates) throw std::runtime_error(error);
    }
    return *m_rig->updates;
}

sandbox::Character& Scenario::Hero() {
    if (!m_rig->hero) throw std::logic_error("EnterGame has made no character");
    return *m_rig->hero;
}

// The session lasts only while the character is in the game, so ask again after a new login
// instead of keeping the reference.
sandbox::Session& Scenario::Session() {
    if (!Hero().session) throw std::logic_error("The character is not in the game");
    return *Hero().session;
}

void Scenario::Send(ByteView message) {
    Session().Send(message);
    // A frame reads before it steps the sandbox, so the message is brought across first for the
    // next frame to find.
    StepSandbox(Sandbox());
    RunFrames();
}

// ---- What else the client did

KGameApp& Scenario::App() { return *m_rig->app; }
TempHome& Scenario::Home() { return m_rig->home; }
std::vector<std::string> Scenario::LogLines() const { return m_rig->log.Lines(); }
std::vector<std::string> Scenario::AnalyticsEvents() const { return m_rig->events.Lines(); }
std::vector<std::string> Scenario::OpenedUrls() const { return m_rig->urls.Lines(); }
std::vector<std::string> Scenario::PlayedEffects() const { return m_rig->effects.Lines(); }

// The qualified name is needed: the bare one would find this member and call it without end.
std::vector<engine::MessageBox> Scenario::TakeMessageBoxes() { return support::TakeMessageBoxes(); }

// The name must match the reported one exactly.
void Scenario::AllowMissingPicture(std::string_view file) { m_rig->allowedPictures.emplace(file); }

void Scenario::AllowScriptErrors() { m_rig->scriptErrorsAllowed = true; }

}  // namespace support
