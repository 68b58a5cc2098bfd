// The table of one-shot effects played over a character, such as the level-up and the revival.
#pragma once

#include <array>
#include <string>
#include <string_view>

class KInstantSpecial {
public:
    // The sprite path of effect n, empty when there is none. The table is read on first use.
    std::string_view GetSprName(int n);

private:
    static constexpr int kEffectCount = 30;

    void Load();

    bool m_bLoaded = false;
    std::array<std::string, kEffectCount> m_SprNames;
};
