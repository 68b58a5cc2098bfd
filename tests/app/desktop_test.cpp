// The desktop program as a person starts it: its options, a machine without a display, and closing it at any moment.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/deployment.h"
#include "base/string_util.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "sample/deployment.h"
#include "sandbox/update_service.h"
#include "support/build_paths.h"
#include "support/child_program.h"
#include "support/home.h"
#include "support/loopback.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

// How soon a closed program must have ended. ThreadSanitizer makes the program several times slower.
#ifdef __SANITIZE_THREAD__
constexpr auto kPromptly = 8s;
#else
constexpr auto kPromptly = 2s;
#endif

class Desktop : public support::HomeTest {
protected:
    // How the tests ask for no display: SDL's drivers that need none.
    static inline const support::EnvironmentChanges kOffscreen = {{"SDL_VIDEODRIVER", "offscreen"},
                                                                  {"SDL_AUDIODRIVER", "dummy"}};

    struct Ended {
        int status = -1;  // the exit status, or -1 when a signal ended it or it had to be killed
        int signal = 0;   // the signal that ended it
        std::string out, err;
    };

    // Starts the program with its output going to files of the home; unless told otherwise, it runs without a display.
    void Start(const std::vector<std::string>& arguments, const support::EnvironmentChanges& environment = kOffscreen) {
        m_pid = support::StartProgram(support::BinaryPath("bin/selvar"), arguments, home.Path("out.txt"),
                                      home.Path("err.txt"), environment);
        ASSERT_GE(m_pid, 0);
    }

    // Waits for the end, or kills the program once the time is over.
    Ended Wait(std::chrono::milliseconds patience) {
        const support::ProgramEnd end = support::WaitForProgram(m_pid, patience);
        return {end.status, end.signal, home.Read("out.txt").value_or(""), home.Read("err.txt").value_or("")};
    }

    Ended Run(const std::vector<std::string>& arguments, const support::EnvironmentChanges& environment = kOffscreen) {
        Start(arguments, environment);
        return Wait(10s);
    }

    // An update service of the sample packs, and assets that lead the program to it.
    std::unique_ptr<sandbox::UpdateService> ServeSample() {
        const std::string address = support::OwnLoopbackAddress();
        std::string error;
        auto service =
            sandbox::UpdateService::Start({address, support::SamplePath("packs/"), support::AuthorityPath()}, error);
        EXPECT_TRUE(service) << error;
        home.Write("assets/deployment.ini", FormatDeployment(sample::DeploymentFor(address)));
        for (const auto& entry : fs::directory_iterator(support::SamplePath("assets/"))) {
            const fs::path link = home.Path("assets") + "/" + entry.path().filename().string();
            if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
        }
        return service;
    }

    void StartClient() { Start({"--assets", home.Path("assets"), "--home", home.Path("home"), "--window", "640x360"}); }

    void TearDown() override {
        if (m_pid > 0) kill(m_pid, SIGKILL), waitpid(m_pid, nullptr, 0);
    }

    pid_t m_pid = -1;
};

TEST_F(Desktop, ExplainsItsOptionsAndRefusesOthers) {
    const Ended help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, StartsWith("Usage: selvar --assets DIR --home DIR [--window WxH]\n"));

    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } kCases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--assets"}, "--assets needs a value"},
        {{"--window", "100x720"}, "\"100x720\" is not a window size such as 1280x720"},
        {{"--window", "1280*720"}, "\"1280*720\" is not a window size"},
    };
    for (const auto& test : kCases) {
        const Ended ended = Run(test.arguments);
        EXPECT_EQ(ended.status, 2) << test.reason;
        EXPECT_THAT(ended.err, HasSubstr(test.reason));
        EXPECT_THAT(ended.err, HasSubstr("Usage: selvar"));
    }

    const Ended noAssets = Run({"--assets", home.Path("nowhere"), "--home", home.Path("h")});
    EXPECT_EQ(noAssets.status, 1);
    EXPECT_THAT(noAssets.err, HasSubstr("has no deployment.ini"));
}

// Without a display, and not asked to run without one, the program says so and ends at once rather than run unseen.
TEST_F(Desktop, SaysThatThereIsNoDisplay) {
    const auto service = ServeSample();
    ASSERT_TRUE(service);
    for (const std::optional<std::string>& display :
         {std::optional<std::string>(), std::optional<std::string>(":97")}) {
        SCOPED_TRACE(display.value_or("no DISPLAY"));
        const Ended ended =
            Run({"--assets", home.Path("assets"), "--home", home.Path("home")}, {{"DISPLAY", display},
                                                                                 {"WAYLAND_DISPLAY", std::nullopt},
                                                                                 {"SDL_VIDEODRIVER", std::nullopt},
                                                                                 {"SDL_AUDIODRIVER", "dummy"}});
        EXPECT_EQ(ended.status, 1);
        EXPECT_THAT(ended.err, HasSubstr("There is no display"));
    }
}

// Closing the window asks the program to quit, as the signal does here once the window is open: at any moment of the
// update and of the screens after it, the program ends within a moment, and well. Before the window opens the signal
// ends the program as it does any other.
TEST_F(Desktop, EndsPromptlyWhenClosedAtAnyMoment) {
    const auto service = ServeSample();
    ASSERT_TRUE(service);

    const std::string updated = home.Path("home/data/sprites.pak");
    for (const int milliseconds : {0, 50, 150, 300, 600, 1000, 1500, 2000, 3000, 4000}) {
        fs::remove_all(home.Path("home"));
        StartClient();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(m_pid, SIGTERM);
        const Ended ended = Wait(kPromptly);
        if (milliseconds < 600 && ended.signal == SIGTERM) continue;
        EXPECT_EQ(ended.status, 0) << "closed after " << milliseconds << " ms; signal " << ended.signal << "; "
                                   << ended.err;
    }
    // The last ones got to the end of the update. A slower build, a sanitizer's, may not have by then: one more run is
    // closed as soon as it has.
    if (!fs::exists(updated)) {
        fs::remove_all(home.Path("home"));
        StartClient();
        for (const auto end = std::chrono::steady_clock::now() + 60s;
             !fs::exists(updated) && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(50ms);
        kill(m_pid, SIGTERM);
        const Ended ended = Wait(kPromptly);
        EXPECT_EQ(ended.status, 0) << "closed after the update; signal " << ended.signal << "; " << ended.err;
    }
    EXPECT_TRUE(fs::exists(updated));
}

// The program killed at many moments of an update that replaces older packs: every pack is then its old content or the
// whole new one, its stored version never vouches for other bytes, a later start goes on from the part that came, and
// the last start finishes the update.
TEST_F(Desktop, AnUpdateKilledAtAnyMomentLosesNothing) {
    const auto service = ServeSample();
    ASSERT_TRUE(service);
    std::map<std::string, std::string> latest;  // by pack name
    for (const auto& entry : fs::directory_iterator(support::SamplePath("packs/"))) {
        latest[entry.path().filename()] = std::string(engine::AsText(engine::ReadFile(entry.path()).value()));
    }
    engine::SetDirectories({.assets = home.Path("assets"), .writable = home.Path("home")});
    const auto installOldPacks = [&] {
        fs::remove_all(home.Path("home"));
        for (const auto& [name, content] : latest) {
            home.Write("home/data/" + name, "the old " + name);
            ASSERT_TRUE(engine::SetStoredSetting(name, "old"));
        }
    };
    const auto expectOldOrNew = [&](const std::string& moment) {
        for (const auto& [name, content] : latest) {
            const auto local = home.Read("home/data/" + name);
            const std::string stored = engine::GetStoredSetting(name);
            const bool isNew = local == content;
            EXPECT_TRUE(isNew || local == "the old " + name) << name << " is damaged after a kill " << moment;
            if (stored == VDM_StringToMD5String(content)) {
                EXPECT_TRUE(isNew) << name << " is recorded as new but is not, after a kill " << moment;
            } else {
                EXPECT_EQ(stored, "old") << name << " after a kill " << moment;
            }
        }
    };
    // Kills the program once `moment` holds, or after the time allowed.
    const auto killWhen = [&](const std::function<bool()>& moment) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!moment() && std::chrono::steady_clock::now() < end && waitpid(m_pid, nullptr, WNOHANG) == 0) {
            std::this_thread::sleep_for(200us);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    };
    const std::string big = home.Path("home/data/sprites.pak.part");
    const auto draftHas = [&](uintmax_t bytes) {
        return [&, bytes] {
            std::error_code error;
            return fs::file_size(big, error) >= bytes && !error;
        };
    };
    const auto after = [](std::chrono::milliseconds wait) {
        return [end = std::chrono::steady_clock::now() + wait] { return std::chrono::steady_clock::now() >= end; };
    };

    // Each from the old packs.
    const std::vector<std::pair<std::string, std::function<bool()>>> kMoments = {
        {"at 300 ms", after(300ms)},
        {"at 700 ms", after(700ms)},
        {"while the settings are saved", [&] { return fs::exists(home.Path("home/stored-settings.new")); }},
        {"when the first pack is in its draft", [&] { return fs::exists(home.Path("home/data/maps.pak.part")); }},
        {"at the first byte of the last pack", draftHas(1)},
        {"at 5 MB of it", draftHas(5'000'000)},
        {"at 12 MB", draftHas(12'000'000)},
        {"when the last pack is whole", draftHas(latest["sprites.pak"].size())},
    };
    for (const auto& [name, moment] : kMoments) {
        installOldPacks();
        StartClient();
        killWhen(moment);
        expectOldOrNew(name);
    }

    // One start after another from where the last one ended.
    installOldPacks();
    service->TakeRequests();
    for (const uintmax_t bytes : {3'000'000, 8'000'000, 14'000'000}) {
        StartClient();
        killWhen(draftHas(bytes));
        expectOldOrNew("at " + std::to_string(bytes) + " bytes in turn");
    }
    StartClient();
    const auto end = std::chrono::steady_clock::now() + 30s;
    const auto updated = [&] {
        for (const auto& [name, content] : latest) {
            if (engine::GetStoredSetting(name) != VDM_StringToMD5String(content)) return false;
        }
        return true;
    };
    while (!updated() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    kill(m_pid, SIGTERM);
    // Promptness is another test's; on a loaded machine the last start may still be drawing its first frames.
    EXPECT_EQ(Wait(20s).status, 0);
    for (const auto& [name, content] : latest) EXPECT_TRUE(home.Read("home/data/" + name) == content) << name;
    EXPECT_FALSE(fs::exists(big));

    int continued = 0;
    for (const auto& request : service->TakeRequests()) {
        continued += request.path == "/packs/sprites.pak" && !request.range.empty();
    }
    EXPECT_GE(continued, 2) << "the later starts did not go on from the part that came";
}

}  // namespace
