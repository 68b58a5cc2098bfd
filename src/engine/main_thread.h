// Hands work from any thread to the render thread.
#pragma once

#include <functional>

namespace engine {

// Queues `task` for the start of the next frame.
void PostToMainThread(std::function<void()> task);

// Runs the tasks queued so far, in order. The director calls this once a frame.
void RunMainThreadTasks();

// Drops the queued tasks without running them, at shutdown.
void DiscardMainThreadTasks();

}  // namespace engine
