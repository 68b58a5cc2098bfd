// The client in a desktop window.

#include <cstdlib>
#include <iostream>

#include "app/game_app.h"
#include "base/deployment.h"
#include "desktop/command_line.h"
#include "engine/files.h"

namespace {

constexpr int kUsageError = 2;

int Fail(const std::string& reason) {
    std::cerr << "selvar: " << reason << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    if (line.help) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    if (!line.error.empty()) {
        std::cerr << "selvar: " << line.error << "\n\n" << kUsage;
        // A status of its own lets a script tell wrong arguments from a failed start.
        return kUsageError;
    }

    if (!engine::SetDirectories({.assets = line.assets, .writable = line.home}))
        return Fail("cannot make " + line.home);
    // One file stands for the whole folder, so a wrong --assets is reported before a window opens.
    if (!engine::FileExists(engine::AssetPath() + std::string(Deployment::kAssetName))) {
        return Fail(line.assets + " does not hold the assets: it has no " + std::string(Deployment::kAssetName));
    }

    // Locals are destroyed in reverse order, so declaring the app first keeps it alive until the
    // director is gone, on the early returns below as well.
    KGameApp app;  // outlives the director
    const auto director = engine::Director::Create(KGameApp::MakeDirectorOptions(line.window));
    if (!director) return Fail("cannot open a window");
    if (!director->Launch(app)) return Fail("cannot start");
    director->Run();
    return EXIT_SUCCESS;
}
