// Small services of the device.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens an http or https address in the browser. Anything else is logged and refused.
bool OpenUrl(std::string_view url);

// Lets a host or a test open the accepted addresses itself. Null restores the system's browser.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

// The charge from 0 to 1; negative when there is no battery.
float BatteryLevel();

}  // namespace engine
