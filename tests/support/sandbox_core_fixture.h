// A core playing against the sandbox over a real connection, in step with it, as the main scene's loop would.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/protocol/client_commands.h"
#include "core/world/sub_world.h"
#include "net/game_client.h"
#include "net/protocol/message_sizes.h"
#include "sample/deployment.h"
#include "sandbox/sandbox.h"
#include "support/core_fixture.h"
#include "support/lockstep.h"
#include "support/message_walk.h"

namespace support {

// The sandbox holds the account "lan" with its character Lan (the hero), who is not logged in yet: a test may first
// change what the server keeps for it, then calls LogInHero.
class SandboxCoreFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        m_keepNpcsSynced = false;
        SetDeployment(sample::DeploymentFor());
        sandbox::State& state = box.emplace(std::string(sample::kDefaultAddress)).GetState();
        hero = state.CreateCharacter(state.AddAccount("lan", "secret"), "Lan", true, 1);
    }

    void LogInHero() { LogIn({.key = box->GetState().IssueKey(*hero), .port = box->Game().GetListener().Port()}); }

    // Connects afresh to the game service that the order names and logs in with its key.
    void LogIn(const SwitchGameServerMessage& order) {
        g_pClient.reset();
        ASSERT_TRUE(ConnectInStep(*box, g_InitGameClient(), box->Address(), order.port));
        SendToServer(GameLoginPacket{.key = order.key});
    }

    // Each step: the sandbox's, then every frame that it answered, then the core's. An order to change servers is
    // followed at once.
    void Play(int steps = 2) {
        for (int i = 0; i < steps; ++i) {
            StepSandbox(*box);
            for (ByteView frame; !(frame = g_pClient->GetPackFromServer()).empty();) {
                if (const auto order = WalkMessages(frame, [](ByteView message) { Receive(message); })) {
                    g_SubWorldSet.Close();
                    LogIn(*order);
                }
            }
            Step();
        }
    }

    std::optional<sandbox::Sandbox> box;
    sandbox::Character* hero = nullptr;
};

}  // namespace support
