// Runs the sandbox in step with the client, so that a test's outcome does not depend on when threads get to run.
#pragma once

#include <cstdint>
#include <string>

class CGameClient;

namespace sandbox {
class Sandbox;
}

namespace support {

// Connects the client to a port of the sandbox's and starts it, waiting for the handshake as a frame would not. False
// when that fails.
bool ConnectInStep(sandbox::Sandbox& sandbox, CGameClient& client, const std::string& address, uint16_t port);

// Steps the sandbox once. A handshake that was on its way has then come, and the sandbox has handled all that the
// client had sent, and the client's stream holds all that it
// answered; a client whose connection it has dropped knows so.
void StepSandbox(sandbox::Sandbox& sandbox, CGameClient& client);

// The same for g_pAcclient and g_pClient, where they exist.
void StepSandbox(sandbox::Sandbox& sandbox);

}  // namespace support
