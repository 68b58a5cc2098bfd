// A list of action names; an action's number is its place in the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CActionName {
public:
    static constexpr int kMaxActions = 128;

    // `file` lies among the character resource tables.
    bool Init(std::string_view file);

    // -1 for an unknown name.
    int GetActionNo(std::string_view name) const;
    int GetActionCount() const { return static_cast<int>(m_Names.size()); }
    // Empty for an unknown number.
    std::string_view GetActionName(int action) const;

private:
    std::vector<std::string> m_Names;
};
