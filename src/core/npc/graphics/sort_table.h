// The order in which a composed character's parts cover each other, by action, direction and frame.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/npc/graphics/body_part.h"

class CActionName;
class KIniFile;

class CSortTable {
public:
    // `file` lies among the character resource tables. False, leaving the table empty, when the file is missing or
    // lacks one of the sixteen default orders.
    bool GetTable(std::string_view file, const CActionName& actions, int partCount);
    void Release();

    // `direction` is one of the sprite's own and `frame` counts through its whole file. Null when there is no order.
    const PartOrder* GetSort(int action, int direction, int frame) const;

private:
    static constexpr int kMaxDirections = 16;

    struct Row {
        int frame = -1;
        PartOrder order{};
    };
    struct Section {
        std::array<std::optional<Row>, kMaxDirections> directions;
        std::vector<Row> lines;  // exceptions for single frames
    };

    static Row SortStrToNum(std::string_view text, int partCount);
    static Section ReadSection(const KIniFile& ini, std::string_view name, int partCount);

    Section m_Default;
    std::vector<Section> m_Actions;
};
