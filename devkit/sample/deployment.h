// The settings with which the sample client and the sandbox find and understand each other. None is a secret.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/deployment.h"

namespace sample {

constexpr std::string_view kDefaultAddress = "127.0.0.1";
constexpr uint16_t kUpdatePort = 5643;

// The asset holds these for the default address.
inline Deployment DeploymentFor(std::string_view address = kDefaultAddress) {
    const std::string host = std::string(address) + ":" + std::to_string(kUpdatePort);
    return {
        .update = {.contentHost = host,
                   .updateHost = host,
                   .salt1 = "selvar-sample-request-salt",
                   .salt2 = "sample-salt-no-2",
                   .listKey = {'s', 'a', 'm', 'p', 'l', 'e', '-', 'l', 'i', 's', 't', '-', 'k', 'e', 'y', '.'},
                   .listIv = {'s', 'a', 'm', 'p', 'l', 'e', '-', 'l', 'i', 's', 't', '-', 'i', 'v', '.', '.'},
                   .storeUrl = "https://store.selvar.example/"},
        .account = {.registerUrl = "https://account.selvar.example/register",
                    .deviceId = {0x02, 0x53, 0x45, 0x4C, 0x56, 0x52}},
        .protocol = {.keyMultiplier = 1'664'525, .keyAddend = 1'013'904'223},
        .app = {.version = "1.0.0", .downloadKey = "cXk5TmRwZw=="},
    };
}

}  // namespace sample
