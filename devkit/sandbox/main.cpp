// Runs the sandbox's services until it is interrupted.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "sample/deployment.h"
#include "sample/skill_ids.h"
#include "sandbox/account_server.h"
#include "sandbox/sandbox.h"
#include "sandbox/update_service.h"

namespace {

constexpr const char* kUsage =
    "Usage: selvar-sandbox [--address 127.x.y.z] [--world FILE]\n"
    "Stands in for the game's servers on a loopback address, until it is interrupted.\n"
    "It keeps its accounts and characters in FILE (build/sandbox/world.txt unless told otherwise), written a moment\n"
    "after each change and on stopping; delete the file to start afresh. A file that cannot be read is kept aside.\n";
constexpr const char* kDemoAccount = "demo";
constexpr const char* kDemoPassword = "demo";
// Scripted players on the square, whom the demo characters have befriended already.
constexpr const char* kDemoFriends[] = {"Phong", "Nguyệt", "Khoa"};
// Differs from EXIT_FAILURE, so that a script can tell a wrong command line from a failed run.
constexpr int kUsageError = 2;
// The pause between steps, which also bounds how long a stop request waits once a step is done.
constexpr std::chrono::milliseconds kStepInterval{5};

// Set in a signal handler and read by the loop in Serve, hence atomic.
std::atomic<bool> l_stopRequested = false;

// Sets the flag and nothing else, since little is allowed inside a signal handler. The saving
// follows in Serve when the loop ends.
void RequestStop(int) { l_stopRequested = true; }

// The program lies in build/PRESET/bin.
std::filesystem::path BuildFolder() {
    // Follows the link to the running program, so the result does not depend on the working
    // directory: build/debug/bin/selvar-sandbox loses its name, then bin, then debug, and leaves
    // build.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}
// The empty last part adds a closing separator, as in build/authority/.
std::string BuildFolder(std::string_view name) { return BuildFolder() / name / ""; }

// A step beyond a beginner: a skill of the class learnt and on the skill pad, and friends on the square.
void MakeReady(sandbox::Character* hero, sample::SkillId skill) {
    // CreateCharacter gives null when the name is taken, and then there is nothing to prepare.
    if (!hero) return;
    hero->skills.push_back({.skillId = static_cast<uint16_t>(skill), .level = 1});
    // Replaces the plain blow that CreateCharacter has put in the same slot.
    sandbox::PutOnSkillPad(*hero, skill);
    // Marks the friend request as already made, since these friends are entered directly.
    hero->relations.met = true;
    for (const char* name : kDemoFriends) hero->relations.friends[utf2tcvn(DisplayView(name))] = true;
}

// Unless the world already has it, as it has after the first run.
void AddDemoAccount(sandbox::State& state) {
    // An account read from the file stays as the player left it.
    if (state.FindAccount(kDemoAccount)) return;
    sandbox::Account& account = state.AddAccount(kDemoAccount, kDemoPassword);
    MakeReady(state.CreateCharacter(account, "Thạch Hổ"_tcvn, false, 0), sample::kSkillFlurry);
    MakeReady(state.CreateCharacter(account, "Vân Nhi"_tcvn, true, 1), sample::kSkillFireball);
}

void Serve(const std::string& address, const std::filesystem::path& worldFile) {
    SetDeployment(sample::DeploymentFor(address));
    sandbox::Sandbox sandbox(address, worldFile);
    // World() would be null without a file, but main puts a default path in place of an empty one,
    // so it can be used here and below unchecked.
    if (!sandbox.World()->Notice().empty())
        std::fprintf(stderr, "selvar-sandbox: %s\n", sandbox.World()->Notice().c_str());
    sandbox.Add<sandbox::AccountServer>(sandbox);
    // Has to follow the sandbox's construction, which reads the world: State::Adopt replaces the
    // whole account list, and an account added earlier would be lost.
    AddDemoAccount(sandbox.GetState());

    std::string error;
    // Held in a local until Serve returns, so the service lasts as long as the loop. On failure
    // the result is empty and error says why.
    const auto updates =
        sandbox::UpdateService::Start({address, BuildFolder("sample/packs"), BuildFolder("authority")}, error);
    if (!updates) throw std::runtime_error(error);

    std::printf("The sandbox is running on %s.\n", address.c_str());
    std::printf("Pick any server, and log in as \"%s\" with the password \"%s\".\n", kDemoAccount, kDemoPassword);
    std::printf("The world is kept in %s; delete it to start afresh.\n", worldFile.c_str());
    // Output to a pipe or file is buffered, and without the flush these lines could stay unseen
    // while the loop runs.
    std::fflush(stdout);
    while (!l_stopRequested) {
        sandbox.Step();
        // Step does not wait for anything, so without this pause the loop would keep a processor
        // busy.
        std::this_thread::sleep_for(kStepInterval);
    }
    // The file is written a moment after a change, so the latest changes may still be unwritten
    // when the loop ends. A failure is thrown, which makes the program end with EXIT_FAILURE.
    if (!sandbox.World()->Save()) {
        throw std::runtime_error("the world could not be written on stopping: " + sandbox.World()->LastError() +
                                 "; what changed since it was last written is lost");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string address(sample::kDefaultAddress);
    std::filesystem::path worldFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // An option without its value fails this test and ends in the usage text. An empty world
        // file is refused as well, because an empty path stands for the default further down.
        if (option == "--address" && i + 1 < argc) {
            address = argv[++i];
        } else if (option == "--world" && i + 1 < argc && *argv[i + 1]) {
            worldFile = argv[++i];
        } else {
            // Help that was asked for goes to stdout and counts as success; anything else unknown
            // is an error on stderr.
            const bool asked = option == "--help";
            std::fputs(kUsage, asked ? stdout : stderr);
            return asked ? EXIT_SUCCESS : kUsageError;
        }
    }

    // Writing to a connection that the client has closed then returns an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    try {
        // A bad address, a port in use and a failed last save all come back from here as
        // exceptions, after Serve's locals have been destroyed.
        Serve(address, worldFile.empty() ? BuildFolder() / "sandbox" / "world.txt" : worldFile);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "selvar-sandbox: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
