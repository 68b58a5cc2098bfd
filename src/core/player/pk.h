// The local player's PK value, feud and duel, as the server last told them.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/game_text.h"

enum EnmityState : int {
    ENMITY_NONE = 0,
    ENMITY_PENDING = 1,
    ENMITY_ACTIVE = 2,
};

class KPlayerPK {
public:
    // Forgets the feud and the duel, and keeps the PK value.
    void Init();
    void Active();

    // Any state above ENMITY_PENDING makes the feud active; it then keeps a partner or name that is not given.
    void SetEnmityPKState(int state, int partnerId = 0, std::string_view name = {});
    void SetExercisePKState(bool on, int partnerId = 0, std::string_view name = {});
    void SetPKValue(int value);

    // Requests to the server.
    void ApplySetPkState(int mode);
    void ApplyEnmityPK(uint32_t id);

    EnmityState m_nEnmityState = ENMITY_NONE;
    uint32_t m_dwEnmityID = 0;
    int m_nEnmityCountdown = 0;  // steps
    GameText m_szEnmityName;
    bool m_bExercise = false;  // in a duel
    uint32_t m_dwExerciseID = 0;
    GameText m_szExerciseName;
    int m_nPKValue = 0;
};
