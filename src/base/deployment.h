// What ties the client to one operator's services: the asset "deployment.ini", described in docs/deployment.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Deployment {
    static constexpr std::string_view kAssetName = "deployment.ini";

    struct Update {
        std::string contentHost;  // "host" or "host:port"
        std::string updateHost;
        std::string salt1;  // of the request signature
        std::string salt2;
        std::array<uint8_t, 16> listKey{};  // of the server list's cipher
        std::array<uint8_t, 16> listIv{};
        std::string storeUrl;
        std::string userAgent =
            "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 1.0.3705; .NET CLR 1.1.4322)";

        bool operator==(const Update&) const = default;
    } update;

    struct Account {
        std::string registerUrl;
        std::array<uint8_t, 6> deviceId{};

        bool operator==(const Account&) const = default;
    } account;

    // After each packet, key = key * keyMultiplier + keyAddend.
    struct Protocol {
        uint32_t keyMultiplier = 0;
        uint32_t keyAddend = 0;

        bool operator==(const Protocol&) const = default;
    } protocol;

    struct App {
        std::string version;  // where there is no Java side to ask
        std::string downloadKey;

        bool operator==(const App&) const = default;
    } app;

    bool operator==(const Deployment&) const = default;
};

struct ParsedDeployment {
    Deployment settings;
    std::vector<std::string> problems;  // one for each missing or malformed setting: "[Update] Salt1 is missing"
};

ParsedDeployment ParseDeployment(std::string_view iniText);
std::string FormatDeployment(const Deployment& settings);

// Reads the asset at start-up. Problems are named in a message box and give false; the sound settings still apply.
bool LoadDeployment();

// The settings in force. They change only while no other thread runs.
const Deployment& GetDeployment();
void SetDeployment(Deployment settings);
