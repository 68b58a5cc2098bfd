// Menu states say what a player is busy with; each has a sprite that is shown above the character's head.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int kMenuStateCount = 9;  // 0 is none

class KPlayerMenuState {
public:
    void Release() { *this = KPlayerMenuState(); }
    void SetState(int state) {
        if (state >= 0 && state < kMenuStateCount) m_nState = state;
    }
    void SetTradeState(bool trading) { m_bTrading = trading; }

    int m_nState = 0;
    bool m_bTrading = false;
};

class KPlayerMenuStateGraph {
public:
    bool Init();
    // Empty for state 0 and for unknown states.
    std::string_view GetStateSpr(int state) const;

private:
    std::array<std::string, kMenuStateCount> m_szSprites;
};
