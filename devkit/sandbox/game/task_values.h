// The numbered values that the server keeps for a character: quest progress, titles, shortcuts.
#pragma once

#include <cstdint>

#include "sandbox/game/family.h"

namespace sandbox {

struct Character;

class TaskValues : public Family {
public:
    explicit TaskValues(GameServer& server);

    // Stores the value and tells the client.
    static void Set(Session& session, uint16_t taskId, int value);
    // 0 for one never set, as the client has it.
    static int Get(const Character& character, uint16_t taskId);

    void OnEnterMap(Session& session) override;
};

}  // namespace sandbox
