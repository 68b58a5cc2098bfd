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
    "Usage: selvar-sandbox [--address 127.x.y.z]\n"
    "Stands in for the game's servers on a loopback address, until it is interrupted.\n";
constexpr const char* kDemoAccount = "demo";
constexpr const char* kDemoPassword = "demo";
constexpr int kUsageError = 2;
constexpr std::chrono::milliseconds kStepInterval{5};

std::atomic<bool> l_stopRequested = false;

void RequestStop(int) { l_stopRequested = true; }

// The program lies in build/PRESET/bin.
std::string BuildFolder(std::string_view name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / name / "";
}

// A step beyond a beginner: a skill of the class learnt and on the skill pad.
void MakeReady(sandbox::Character* hero, sample::SkillId skill) {
    if (!hero) return;
    hero->skills.push_back({.skillId = static_cast<uint16_t>(skill), .level = 1});
    sandbox::PutOnSkillPad(*hero, skill);
}

void AddDemoAccount(sandbox::State& state) {
    sandbox::Account& account = state.AddAccount(kDemoAccount, kDemoPassword);
    MakeReady(state.CreateCharacter(account, "Thạch Hổ"_tcvn, false, 0), sample::kSkillFlurry);
    MakeReady(state.CreateCharacter(account, "Vân Nhi"_tcvn, true, 1), sample::kSkillFireball);
}

void Serve(const std::string& address) {
    SetDeployment(sample::DeploymentFor(address));
    sandbox::Sandbox sandbox(address);
    sandbox.Add<sandbox::AccountServer>(sandbox);
    AddDemoAccount(sandbox.GetState());

    std::string error;
    const auto updates =
        sandbox::UpdateService::Start({address, BuildFolder("sample/packs"), BuildFolder("authority")}, error);
    if (!updates) throw std::runtime_error(error);

    std::printf("The sandbox is running on %s.\n", address.c_str());
    std::printf("Pick any server, and log in as \"%s\" with the password \"%s\".\n", kDemoAccount, kDemoPassword);
    std::fflush(stdout);
    while (!l_stopRequested) {
        sandbox.Step();
        std::this_thread::sleep_for(kStepInterval);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string address(sample::kDefaultAddress);
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--address" && i + 1 < argc) {
            address = argv[++i];
        } else {
            const bool asked = option == "--help";
            std::fputs(kUsage, asked ? stdout : stderr);
            return asked ? EXIT_SUCCESS : kUsageError;
        }
    }

    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    try {
        Serve(address);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "selvar-sandbox: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
