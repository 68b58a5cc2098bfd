/*
 * Reads, writes and holds the deployment's settings. ForEachSetting names each one once and serves
 * both directions: ParseDeployment fills the fields through the overloads of Read, and
 * FormatDeployment turns them into text through those of Written. LoadDeployment parses the asset,
 * puts the result in force and then reports the problems. The settings in force are one object
 * without a lock.
 */
#include "base/deployment.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/format.h"
#include "base/ini_file.h"
#include "base/string_util.h"
#include "engine/files.h"
#include "engine/message_box.h"

namespace {

Deployment l_Deployment;

// None and Host settings must be present; an Optional one may be missing and then keeps its
// default. Host also restricts the characters.
enum class Rule { None, Optional, Host };

// The one list of settings, for reading and for writing.
template <class Settings, class Visitor>
void ForEachSetting(Settings& settings, Visitor visit) {
    // A new setting needs a line here, and overloads of Read and Written for its type if that is
    // new.
    visit("Update", "ContentHost", settings.update.contentHost, Rule::Host);
    visit("Update", "UpdateHost", settings.update.updateHost, Rule::Host);
    visit("Update", "Salt1", settings.update.salt1, Rule::None);
    visit("Update", "Salt2", settings.update.salt2, Rule::None);
    visit("Update", "ListKey", settings.update.listKey, Rule::None);
    visit("Update", "ListIV", settings.update.listIv, Rule::None);
    visit("Update", "StoreUrl", settings.update.storeUrl, Rule::None);
    visit("Update", "UserAgent", settings.update.userAgent, Rule::Optional);
    visit("Account", "RegisterUrl", settings.account.registerUrl, Rule::None);
    visit("Account", "DeviceId", settings.account.deviceId, Rule::None);
    visit("Protocol", "KeyMultiplier", settings.protocol.keyMultiplier, Rule::None);
    visit("Protocol", "KeyAddend", settings.protocol.keyAddend, Rule::None);
    visit("App", "Version", settings.app.version, Rule::None);
    visit("App", "DownloadKey", settings.app.downloadKey, Rule::None);
}

// Each Read gives what the text should have been, or an empty string when it is sound.
std::string Read(std::string_view text, std::string& value) {
    value = text;
    return {};
}

std::string Read(std::string_view text, uint32_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12x" is refused, and so is a sign. 4294967295 passes;
    // 4294967296 is out of range.
    return result.ec == std::errc() && result.ptr == end ? "" : "a decimal number below 2^32";
}

template <size_t N>
std::string Read(std::string_view text, std::array<uint8_t, N>& value) {
    const auto bytes = FromHex(text);
    // The length must match exactly: 16 bytes need 32 digits. On failure the value is left as it
    // was.
    if (!bytes || bytes->size() != N) return Format("%zu hexadecimal digits", 2 * N);
    std::ranges::copy(*bytes, value.begin());
    return {};
}

std::string Written(const std::string& value) { return value; }
std::string Written(uint32_t value) { return std::to_string(value); }
// Takes the byte arrays of either length.
std::string Written(std::span<const uint8_t> value) { return ToHex(value); }

}  // namespace

ParsedDeployment ParseDeployment(std::string_view iniText) {
    KIniFile ini;
    ini.Parse(iniText);
    ParsedDeployment parsed;
    ForEachSetting(parsed.settings, [&](const char* section, const char* key, auto& value, Rule rule) {
        const auto report = [&](const std::string& problem) {
            parsed.problems.push_back(Format("[%s] %s %s", section, key, problem.c_str()));
        };
        // A missing key and a blank value are treated alike.
        const std::string_view text = TrimText(ini.Find(section, key).value_or(""));
        if (text.empty()) {
            if (rule != Rule::Optional) report("is missing");
        } else if (rule == Rule::Host && text.find_first_of("/\\?#@ ") != std::string_view::npos) {
            report("must be a host name, with or without a port");
        } else if (const std::string expected = Read(text, value); !expected.empty()) {
            report("must be " + expected);
        }
    });
    return parsed;
}

std::string FormatDeployment(const Deployment& settings) {
    KIniFile ini;
    // Writes all settings, including those that are empty or still at their default.
    ForEachSetting(settings, [&](const char* section, const char* key, const auto& value, Rule) {
        ini.WriteString(section, key, Written(value));
    });
    return ini.ToText();
}

bool LoadDeployment() {
    const auto content = engine::ReadAsset(Deployment::kAssetName);
    ParsedDeployment parsed =
        content ? ParseDeployment(engine::AsText(*content)) : ParsedDeployment{.problems = {"the file is missing"}};
    // Done before the problems are looked at, so that sound settings apply even when this returns
    // false. Moving the settings out leaves the list of problems intact.
    SetDeployment(std::move(parsed.settings));
    if (parsed.problems.empty()) return true;

    std::string message = std::string(Deployment::kAssetName) + ":";
    for (const std::string& problem : parsed.problems) message.append("\n").append(problem);
    engine::ShowMessageBox(engine::DisplayView(message), "Init Error");
    return false;
}

const Deployment& GetDeployment() { return l_Deployment; }

// Assigns into the same object, so a reference from GetDeployment stays valid and shows the new
// values. Views into the old strings do not survive.
void SetDeployment(Deployment settings) { l_Deployment = std::move(settings); }
