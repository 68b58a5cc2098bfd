// Tab-separated tables that are written by naming only the cells that are set, and the encoding of text files.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/tab_file.h"

namespace sample {

// Vietnamese letters become TCVN3 and Chinese characters GBK. Any other character outside ASCII throws.
std::string ToGameEncoding(std::string_view text);

// All texts are UTF-8. An unknown column throws.
class Table {
public:
    struct Cell {
        Cell(TabKey key, std::string_view text) : column(key), value(text) {}
        template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T> Cell(TabKey key, T number)
            : column(key), value(std::to_string(static_cast<long long>(number))) {}

        TabKey column;  // an exact name, or a number from 1
        std::string value;
    };

    // As on a "@columns" line: "Name | Kind | 12:Level", where "12:" skips to that column.
    explicit Table(std::string_view columns = {}) { AddColumns(columns); }

    // Reads the notation of ".rows" files, which README.md describes.
    static Table Parse(std::string_view source);

    Table& AddRow(std::initializer_list<Cell> cells = {});

    // Sets a cell of the last row.
    Table& Set(const Cell& cell);

    // Sets a cell of every row that is added from now on.
    Table& SetDefault(const Cell& cell);

    // Adds empty rows until the next one is `row`, the header being row 1.
    Table& SkipToRow(int row);

    std::string ToText() const;

private:
    using Row = std::vector<std::string>;

    void AddColumns(std::string_view columns);
    void ParseLine(std::string_view line, size_t& nextColumn);
    void ParseCells(std::string_view cells, Row& row, size_t& nextColumn) const;
    size_t IndexOf(const TabKey& column) const;

    Row m_Header;
    Row m_Defaults;
    std::vector<Row> m_Rows;
};

}  // namespace sample
