// The player's life, mana and standing in a team, with the lines of its team, repeated twice a second; out of a
// fight life and mana come back a little with each repetition.
#pragma once

namespace sandbox {

class Session;

// At once, ahead of the next repetition.
void SendVitals(Session& session);

}  // namespace sandbox
