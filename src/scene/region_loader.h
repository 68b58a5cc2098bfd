// The thread that reads regions from the packs.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/thread.h"
#include "scene/scene_place_region.h"

// It shares nothing with its owner but the two queues here. All calls come from the owner's thread.
class RegionLoader : private CThread {
public:
    using Regions = std::vector<std::unique_ptr<KScenePlaceRegionC>>;

    ~RegionLoader() override;
    using CThread::Start;

    // Replaces what was asked for before. A region that is being read, or waits to be taken, is not read again.
    void Request(std::string folder, std::deque<KRPosition2> regions);
    // Drops everything; when it returns no file is being read.
    void Cancel();

    // The regions loaded since the last call.
    Regions Take();
    // Hurries the loader until there is one to take. False when none is coming, or not within 30 seconds.
    bool WaitForRegion();

private:
    void Run() override;
    bool IsIdle() const { return m_Wanted.empty() && !m_Loading; }

    std::mutex m_Mutex;  // guards all that follows
    std::condition_variable m_Changed;
    std::string m_Folder;
    std::deque<KRPosition2> m_Wanted;
    std::optional<KRPosition2> m_Loading;
    Regions m_Loaded;
    bool m_bHurry = false;
    bool m_bStop = false;
};
