/*
 * Loads the state graphics into an array indexed by id, from which GetInfo answers; until Init has
 * succeeded, its entries have no file.
 */
#include "core/npc/graphics/state_magic_table.h"

#include <algorithm>

#include "base/game_text.h"
#include "core/npc/graphics/resource_tables.h"

namespace {

enum Column { kFile = 2, kPlace, kLoop, kBehindFrom, kBehindUntil, kFrames, kDirections, kInterval, kHeight };

StateAnchor ParseAnchor(std::string_view text) {
    if (text == "头顶"_gbk) return STATE_ANCHOR_HEAD;
    return text == "脚底"_gbk ? STATE_ANCHOR_FEET : STATE_ANCHOR_BODY;
}

}  // namespace

bool CStateMagicTable::Init() {
    KTabFile table;
    if (!table.Load(NpcResPath("状态图形表.txt"_gbk))) return false;

    // Cleared only once the file has loaded, so a failed Init keeps the earlier graphics.
    m_Graphics.fill({});
    // Row 1 is skipped: a height of 10 gives ids 1 to 9 from rows 2 to 10.
    for (int id = 1; id <= std::min(table.GetHeight() - 1, kMaxId); ++id) {
        const int row = id + 1;
        m_Graphics[id] = {
            .animation = {table.GetValue(row, kFile), table.GetInteger(row, kFrames, 1),
                          table.GetInteger(row, kDirections, 1), table.GetInteger(row, kInterval, 1)},
            .place = ParseAnchor(table.GetValue(row, kPlace)),
            .loops = table.GetValue(row, kLoop) == "循环"_gbk,
            .behindFrom = table.GetInteger(row, kBehindFrom),
            .behindUntil = table.GetInteger(row, kBehindUntil),
            .height = table.GetInteger(row, kHeight, 1),
        };
    }
    return true;
}

// Init gives entry 0 no row, so it can answer for ids out of range.
const KStateGraphic& CStateMagicTable::GetInfo(int id) const { return m_Graphics[id > 0 && id <= kMaxId ? id : 0]; }
