// What a scenario runs on, shared by the driver's source files.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/director.h"
#include "sandbox/update_service.h"
#include "support/home.h"
#include "support/put_back.h"
#include "support/scenario.h"

namespace support {

// Lines that any thread may add.
class Journal {
public:
    void Add(std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    }
    std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

struct Scenario::Rig {
    Rig();
    ~Rig();

    void PrepareAssets();
    void InstallPacks();
    // Ends the test.
    [[noreturn]] void Fail(const std::string& what, Caller caller) const;

    PutBack stepCounts = StepCountsAsTheyAre();  // before the app, so that the counts are put back after it has gone
    TempHome home;
    Journal log, events, urls, effects;
    std::map<std::string, std::string> overriddenFiles;
    std::set<std::string, std::less<>> allowedPictures;
    bool scriptErrorsAllowed = false;
    // The count is the process's, so a scenario's own errors are those past the count at its start.
    const int scriptErrorsBefore;

    sandbox::Sandbox sandbox;
    sandbox::AccountServer& accounts;
    std::unique_ptr<sandbox::UpdateService> updates;
    sandbox::Character* hero = nullptr;

    std::unique_ptr<KGameApp> app;
    std::unique_ptr<engine::Director> director;
    std::map<int, Vec2> fingers;  // those that are down
};

// The texts and pictures that are shown, for the message of a failure.
std::string DescribeScreen();

}  // namespace support
