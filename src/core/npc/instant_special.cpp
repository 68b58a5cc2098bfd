/*
 * Serves effect sprite paths from an array that is filled from a settings table at the first valid
 * index and kept from then on.
 */
#include "core/npc/instant_special.h"

#include "base/game_text.h"
#include "base/tab_file.h"

std::string_view KInstantSpecial::GetSprName(int n) {
    if (n < 0 || n >= kEffectCount) return {};
    if (!m_bLoaded) Load();
    return m_SprNames[n];
}

void KInstantSpecial::Load() {
    constexpr int kFirstRow = 2;
    constexpr int kSpriteColumn = 3;
    // Set before the read, so a table that fails to load is not tried again.
    m_bLoaded = true;
    KTabFile table;
    if (!table.Load("\\settings\\npcres\\瞬间特效.txt"_gbk)) return;
    for (int n = 0; n < kEffectCount; ++n) m_SprNames[n] = table.GetValue(n + kFirstRow, kSpriteColumn);
}
