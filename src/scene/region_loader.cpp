/*
 * Reads regions one at a time on a worker thread, which takes them from m_Wanted and leaves them
 * in m_Loaded. The mutex is released during the reading itself, so the owner can go on requesting
 * and taking. One condition variable serves both sides, which is why each wait has its own
 * predicate.
 */
#include "scene/region_loader.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "base/analytics.h"

namespace {

// Between two regions, so that the render thread gets its turn at the packs.
constexpr std::chrono::milliseconds kPause{10};
constexpr std::chrono::seconds kLongestWait{30};

}  // namespace

RegionLoader::~RegionLoader() {
    {
        const std::lock_guard lock(m_Mutex);
        m_bStop = true;
    }
    m_Changed.notify_all();
    Stop();
}

void RegionLoader::Request(std::string folder, std::deque<KRPosition2> regions) {
    const std::lock_guard lock(m_Mutex);
    if (m_Loading) std::erase(regions, *m_Loading);
    // Regions are told apart by index alone, so Cancel must come before a request for another
    // folder.
    for (const auto& loaded : m_Loaded) std::erase(regions, loaded->GetRegionIndex());
    m_Folder = std::move(folder);
    m_Wanted = std::move(regions);
    m_Changed.notify_all();
}

void RegionLoader::Cancel() {
    std::unique_lock lock(m_Mutex);
    m_Wanted.clear();
    // Waiting out the current read ensures that nothing is added to m_Loaded after it is cleared.
    m_Changed.wait(lock, [this] { return IsIdle(); });
    m_Loaded.clear();
}

RegionLoader::Regions RegionLoader::Take() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Loaded, {});
}

bool RegionLoader::WaitForRegion() {
    std::unique_lock lock(m_Mutex);
    m_bHurry = true;
    m_Changed.notify_all();
    m_Changed.wait_for(lock, kLongestWait, [this] { return !m_Loaded.empty() || IsIdle(); });
    m_bHurry = false;
    return !m_Loaded.empty();
}

void RegionLoader::Run() {
    logAppEvent("CThread_KScenePlaceC_START");
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_bStop || !m_Wanted.empty(); });
        if (m_bStop) break;
        m_Loading = m_Wanted.front();
        m_Wanted.pop_front();
        auto region = std::make_unique<KScenePlaceRegionC>(*m_Loading);
        // Copied under the lock, since Request may replace m_Folder during the read.
        const std::string folder = m_Folder;

        lock.unlock();
        region->LoadRe(folder);
        lock.lock();

        // Both changes happen under one lock, so Request sees the region either as loading or as
        // loaded.
        m_Loaded.push_back(std::move(region));
        m_Loading.reset();
        m_Changed.notify_all();
        m_Changed.wait_for(lock, kPause, [this] { return m_bStop || m_bHurry; });
    }
    lock.unlock();
    logAppEvent("CThread_KScenePlaceC_STOP");
}
