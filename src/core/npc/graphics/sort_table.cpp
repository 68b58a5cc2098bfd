/*
 * Turns an ini file into drawing orders and finds the one that fits an action, direction and
 * frame. GetTable reads the DEFAULT section and then a section for each action, parsing each value
 * with SortStrToNum. GetSort finds nothing until GetTable has succeeded; then it goes from the
 * most exact entry to the default.
 */
#include "core/npc/graphics/sort_table.h"

#include <algorithm>

#include "base/format.h"
#include "base/ini_file.h"
#include "base/string_util.h"
#include "core/npc/graphics/action_name.h"
#include "core/npc/graphics/resource_tables.h"

namespace {

// Cuts the next number off the text; any other bytes separate numbers. -1 when there is none left.
int TakeNumber(std::string_view& text) {
    constexpr std::string_view kNumberBytes = "-0123456789";
    // With no number left the search gives npos, which the minimum turns into the text's length,
    // as remove_prefix may not go past the end.
    text.remove_prefix(std::min(text.find_first_of(kNumberBytes), text.size()));
    const std::string_view number = text.substr(0, text.find_first_not_of(kNumberBytes));
    text.remove_prefix(number.size());
    return number.empty() ? -1 : ParseInteger(number);
}

}  // namespace

// The first number is the frame and the rest fill the order: with partCount 2, "7,2,0" gives frame
// 7 and order 2, 0, then -1 in the remaining places.
CSortTable::Row CSortTable::SortStrToNum(std::string_view text, int partCount) {
    Row row = {.frame = TakeNumber(text)};
    for (int i = 0; i < kPartCount; ++i) row.order[i] = i < partCount ? TakeNumber(text) : -1;
    return row;
}

CSortTable::Section CSortTable::ReadSection(const KIniFile& ini, std::string_view name, int partCount) {
    Section section;
    for (int direction = 0; direction < kMaxDirections; ++direction) {
        const auto text = ini.Find(name, Format("Dir%d", direction + 1));
        if (text) section.directions[direction] = SortStrToNum(*text, partCount);
    }
    // Keys must run on from Line1 without gaps: where Line3 is missing, Line4 is not read.
    for (int line = 1; const auto text = ini.Find(name, Format("Line%d", line)); ++line) {
        section.lines.push_back(SortStrToNum(*text, partCount));
    }
    return section;
}

bool CSortTable::GetTable(std::string_view file, const CActionName& actions, int partCount) {
    Release();
    KIniFile ini;
    if (file.empty() || !ini.Load(NpcResPath(file))) return false;

    partCount = std::max(partCount, 1);
    // Read into a local, so that a missing default leaves the table as empty as Release made it.
    Section defaults = ReadSection(ini, "DEFAULT", partCount);
    if (!std::ranges::all_of(defaults.directions, [](const auto& row) { return row.has_value(); })) return false;

    m_Default = std::move(defaults);
    for (int action = 0; action < actions.GetActionCount(); ++action) {
        m_Actions.push_back(ReadSection(ini, actions.GetActionName(action), partCount));
    }
    return true;
}

void CSortTable::Release() { *this = CSortTable(); }

const PartOrder* CSortTable::GetSort(int action, int direction, int frame) const {
    if (action < 0 || action >= CActionName::kMaxActions || direction < 0 || direction >= kMaxDirections) {
        return nullptr;
    }
    if (action < std::ssize(m_Actions)) {
        const Section& section = m_Actions[action];
        // Direction is not compared, as the frame number counts through the whole file; of two
        // lines for one frame the first wins.
        const auto line = std::ranges::find(section.lines, frame, &Row::frame);
        if (line != section.lines.end()) return &line->order;
        if (const auto& row = section.directions[direction]) return &row->order;
    }
    const auto& row = m_Default.directions[direction];
    return row ? &row->order : nullptr;
}
