#include "core/npc/graphics/action_name.h"

#include <algorithm>

#include "core/npc/graphics/resource_tables.h"

bool CActionName::Init(std::string_view file) {
    m_Names.clear();
    const KTabFile table = LoadNpcResTable(file);
    for (int row = 2; row <= table.GetHeight() && GetActionCount() < kMaxActions; ++row) {
        m_Names.emplace_back(table.GetValue(row, 1));
    }
    return !m_Names.empty();
}

int CActionName::GetActionNo(std::string_view name) const {
    const auto found = std::ranges::find(m_Names, name);
    return name.empty() || found == m_Names.end() ? -1 : static_cast<int>(found - m_Names.begin());
}

std::string_view CActionName::GetActionName(int action) const {
    return action >= 0 && action < GetActionCount() ? std::string_view(m_Names[action]) : std::string_view();
}
