/*
 * Hands each event to the installed sink, or to the log while there is none.
 */
#include "base/analytics.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/log.h"

namespace {

std::mutex l_SinkMutex;
AnalyticsSink l_Sink;

}  // namespace

void logAppEvent(std::string_view name, int64_t value1, int64_t value2) {
    // Held while the sink runs, so a sink must not report events or replace itself: the mutex is
    // not recursive.
    const std::scoped_lock lock(l_SinkMutex);
    if (l_Sink) {
        l_Sink(name, value1, value2);
    } else {
        engine::Log("App event: %s %lld %lld", std::string(name).c_str(), static_cast<long long>(value1),
                    static_cast<long long>(value2));
    }
}

void SetAnalyticsSink(AnalyticsSink sink) {
    const std::scoped_lock lock(l_SinkMutex);
    l_Sink = std::move(sink);
}
