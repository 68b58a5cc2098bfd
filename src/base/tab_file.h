// Read-only tables of tab-separated text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/game_text.h"

// A row or a column: its number, counted from 1, or its name.
struct TabKey {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> TabKey(T index) : number(static_cast<int>(index)) {}
    TabKey(std::string_view text) : name(text) {}
    TabKey(const std::string& text) : name(text) {}
    TabKey(const char* text) : name(text) {}

    int number = 0;
    std::optional<std::string_view> name;
};

// Row 1 names the columns and column 1 the rows. An empty cell counts as missing. Copies share their content, and
// any number of threads may query a loaded table.
class KTabFile {
public:
    // Reads a game file; false, and an empty table, when it is missing or empty.
    bool Load(std::string_view name);

    // Takes the content of a file that was read elsewhere.
    bool Parse(std::string_view content);
    void Clear() { m_pTable.reset(); }

    int GetWidth() const;
    int GetHeight() const;  // with the header row

    // The first row or column whose name BEGINS with `name`, or -1. Names given to the getters match in the same way.
    int FindRow(std::string_view name) const;
    int FindColumn(std::string_view name) const;

    // Empty when the cell is missing. Valid until the table is loaded again or cleared.
    std::string_view GetValue(TabKey row, TabKey column) const;
    std::optional<int> FindInteger(TabKey row, TabKey column) const;

    GameText GetString(TabKey row, TabKey column, std::string_view fallback = {},
                       size_t maxLength = std::string::npos) const;
    int GetInteger(TabKey row, TabKey column, int fallback = 0) const;
    float GetFloat(TabKey row, TabKey column, float fallback = 0) const;

private:
    class Table;

    std::shared_ptr<const Table> m_pTable;
};

// A column of whole numbers and the field of a record that it fills; a missing cell gives the fallback.
template <class Record>
struct TabIntColumn {
    const char* name;
    int Record::*field;
    int fallback = 0;
};

// Fills the fields that the columns name from one row of the table.
template <class Record, class Columns>
void ReadIntColumns(const KTabFile& table, TabKey row, const Columns& columns, Record& record) {
    for (const TabIntColumn<Record>& column : columns) {
        record.*column.field = table.GetInteger(row, column.name, column.fallback);
    }
}
