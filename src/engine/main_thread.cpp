/*
 * Keeps a mutex-guarded queue that callers append to and that a single swap empties.
 */
#include "engine/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Tasks = std::vector<std::function<void()>>;

std::mutex g_mutex;
Tasks g_tasks;

Tasks TakeTasks() {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_tasks, {});
}

}  // namespace

void PostToMainThread(std::function<void()> task) {
    const std::lock_guard lock(g_mutex);
    g_tasks.push_back(std::move(task));
}

void RunMainThreadTasks() {
    // The mutex is already free while the tasks run, so a task may post another, which waits for
    // the next call.
    for (const auto& task : TakeTasks()) task();
}

void DiscardMainThreadTasks() { TakeTasks(); }

}  // namespace engine
