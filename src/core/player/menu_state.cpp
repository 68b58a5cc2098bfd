/*
 * Reads state 1 from row 2 and so on; slot 0 is never filled, which lets it serve as the empty
 * answer for unknown states.
 */
#include "core/player/menu_state.h"

#include "base/game_text.h"
#include "base/tab_file.h"

bool KPlayerMenuStateGraph::Init() {
    KTabFile table;
    if (!table.Load("\\settings\\npcres\\界面状态与图形对照表.txt"_gbk)) return false;
    for (int state = 1; state < kMenuStateCount; ++state) m_szSprites[state] = table.GetString(state + 1, 2);
    return true;
}

std::string_view KPlayerMenuStateGraph::GetStateSpr(int state) const {
    return m_szSprites[state > 0 && state < kMenuStateCount ? state : 0];
}
