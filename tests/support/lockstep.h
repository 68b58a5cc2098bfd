// Runs the sandbox in step with the client, so that a test's outcome does not depend on when threads get to run.
#pragma once

class CGameClient;

namespace sandbox {
class Sandbox;
}

namespace support {

// Steps the sandbox once. It has then handled all that the client had sent, and the client's stream holds all that it
// answered; a client whose connection it has dropped knows so.
void StepSandbox(sandbox::Sandbox& sandbox, CGameClient& client);

// The same for g_pAcclient and g_pClient, where they exist.
void StepSandbox(sandbox::Sandbox& sandbox);

}  // namespace support
