// Events for the app's analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Any thread may call this.
void logAppEvent(std::string_view name, int64_t value1 = 0, int64_t value2 = 0);

// The sink runs on the thread that reports, one call at a time. Without one, events go to the log.
using AnalyticsSink = std::function<void(std::string_view name, int64_t value1, int64_t value2)>;
void SetAnalyticsSink(AnalyticsSink sink);
