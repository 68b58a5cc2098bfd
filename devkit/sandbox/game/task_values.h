// The numbered values that the server keeps for a character: quest progress, titles, shortcuts.
#pragma once

#include <cstdint>

#include "sandbox/game/family.h"

namespace sandbox {

class TaskValues : public Family {
public:
    explicit TaskValues(GameServer& server);

    // Stores the value and tells the client.
    static void Set(Session& session, uint16_t taskId, int value);

    void OnEnterMap(Session& session) override;
};

}  // namespace sandbox
