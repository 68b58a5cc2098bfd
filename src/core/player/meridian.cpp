/*
 * Loads the points of the lines from a table and turns a player's open points into attribute
 * changes on the character. INIT has to come first, because the other methods read what it stored.
 * LEVELCHANGE applies only the difference between two levels, while UPDATEDATA starts each line
 * from level 0, so calling it without a reset would count the attributes twice.
 */
#include "core/player/meridian.h"

#include <algorithm>

#include "base/tab_file.h"
#include "core/npc/npc.h"
#include "core/player/player.h"

KMERIDIAN MERIDIANSET;

namespace {

enum Column { kLine = 1, kPoint, kName, kValue, kAttrib, kFirstAttribValue = 7, kFirstExtra = 10 };

constexpr bool IsLine(int line) { return line >= 0 && line < kMeridianLineCount; }

bool HasBody(int player) { return player > 0 && player < MAX_PLAYER && IsNpcIndex(Player[player].m_nIndex); }

KMeridianPoint ReadPoint(const KTabFile& table, int row) {
    KMeridianPoint point{.name = table.GetString(row, kName),
                         .value = table.GetInteger(row, kValue),
                         .attrib = {.nAttribType = g_String2MagicID(table.GetValue(row, kAttrib))}};
    for (int i = 0; i < 3; ++i) {
        point.attrib.nValue[i] = table.GetInteger(row, kFirstAttribValue + i);
        point.extra[i] = table.GetInteger(row, kFirstExtra + i);
    }
    return point;
}

}  // namespace

bool KMERIDIAN::INIT() {
    KTabFile table;
    if (!table.Load("\\settings\\npc\\player\\Meridian.txt") || table.GetHeight() < 2 || table.GetWidth() < 2)
        return false;

    for (int row = 2; row <= table.GetHeight(); ++row) {
        const int line = table.GetInteger(row, kLine, -1);
        const int point = table.GetInteger(row, kPoint, -1);
        if (IsLine(line) && point >= 0 && point < kMeridianPointCount)
            m_Lines[line].points[point] = ReadPoint(table, row);
    }
    return true;
}

void KMERIDIAN::GETMERIDIANMAP(KMERIDIANMAP& map, int line) const {
    if (IsLine(line)) map = m_Lines[line];
}

void KMERIDIAN::LEVELCHANGE(int player, int line, int oldLevel, int newLevel) {
    if (!HasBody(player) || !IsLine(line)) return;
    oldLevel = std::clamp(oldLevel, 0, kMeridianPointCount);
    newLevel = std::clamp(newLevel, 0, kMeridianPointCount);

    // Going from level 2 to 5 applies points 2, 3 and 4; going from 5 to 2 negates the same three.
    // Equal levels change nothing.
    for (int point = std::min(oldLevel, newLevel); point < std::max(oldLevel, newLevel); ++point) {
        const KMagicAttrib& attrib = m_Lines[line].points[point].attrib;
        Player[player].Body().ModifyAttrib(newLevel > oldLevel ? attrib : attrib.Negated());
    }
}

void KMERIDIAN::UPDATEDATA(int player) {
    if (!HasBody(player)) return;
    for (int line = 0; line < kMeridianLineCount; ++line) {
        LEVELCHANGE(player, line, 0, Player[player].m_cTask.GetSaveVal(task_value::kFirstMeridianLevel + line));
    }
}
