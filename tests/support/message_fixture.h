// The core in the sample town, for tests that spell the server's messages out by offset.
#pragma once

#include "support/core_fixture.h"
#include "support/wire.h"

namespace support {

class MessageFixture : public CoreFixture {
public:
    static constexpr MapPoint kHere = sample::town::kSpawn;

    void SetUp() override {
        CoreFixture::SetUp();
        if (!HasFatalFailure()) EnterWorld();
    }

    static void Deliver(const Wire& message) { Receive(message.Get()); }
};

}  // namespace support
