// Runs the sandbox's services until it is interrupted.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "sample/deployment.h"
#include "sandbox/sandbox.h"

namespace {

constexpr const char* kUsage =
    "Usage: selvar-sandbox [--address 127.x.y.z]\n"
    "Stands in for the game's servers on a loopback address, until it is interrupted.\n";
constexpr int kUsageError = 2;
constexpr std::chrono::milliseconds kStepInterval{5};

std::atomic<bool> l_stopRequested = false;

void RequestStop(int) { l_stopRequested = true; }

void Serve(const std::string& address) {
    sandbox::Sandbox sandbox(address);
    std::printf("The sandbox is running on %s.\n", address.c_str());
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
