/*
 * Builds a tab-separated table in memory, either from calls or from a text notation, and turns
 * UTF-8 text into the game's encodings. Parse feeds each line to ParseLine, which adds columns,
 * defaults or rows, and ParseCells spreads a line's cells over one row. Calls and notation alike
 * find the column through IndexOf and store the value through Put, so both follow the same checks.
 * Columns have to be known before a cell names them. ToText writes the header and rows without
 * changing their encoding.
 */
#include "sample/kit/table.h"

#include <algorithm>
#include <stdexcept>

#include "base/encoded_text.h"
#include "base/game_text.h"
#include "base/string_util.h"
#include "engine/utf8.h"

namespace sample {
namespace {

void Put(std::vector<std::string>& row, size_t index, std::string_view value) {
    if (value.find_first_of("\t\r\n") != std::string_view::npos) {
        throw std::runtime_error("A cell cannot hold a tab or a line end: " + std::string(value));
    }
    // A row grows only as far as its last set cell, and never shrinks, so rows can be shorter than
    // the header.
    row.resize(std::max(row.size(), index + 1));
    row[index] = value;
}

// What could be a column's name, as against the start of a value such as "<color=red>".
bool LooksLikeName(std::string_view text) {
    return !text.empty() && text.find_first_of("<>\\ ") == std::string_view::npos;
}

std::string EncodeCharacter(char32_t character) {
    if (IsTcvnLetter(character)) return {UnicodeToTCVN(character)};
    const std::string utf8 = engine::EncodeUtf8({&character, 1});
    constexpr char32_t kFirstChinese = 0x2E80;
    // GBK also holds Greek and Cyrillic letters. The limit keeps such characters from being
    // converted, so they reach the next line unchanged and throw.
    const std::string gbk = character >= kFirstChinese ? EncodeGbkPath(utf8) : utf8;
    if (gbk == utf8) throw std::runtime_error("Neither TCVN3 nor Chinese: " + utf8);
    return gbk;
}

}  // namespace

std::string ToGameEncoding(std::string_view text) {
    std::string encoded;
    // An accent written as a character of its own has to be joined to its letter first, since
    // EncodeCharacter sees one character at a time.
    for (const char32_t character : engine::ComposeVietnamese(engine::DecodeUtf8(text))) {
        if (character < 0x80) {
            encoded += static_cast<char>(character);
        } else {
            encoded += EncodeCharacter(character);
        }
    }
    return encoded;
}

Table Table::Parse(std::string_view source) {
    Table table;
    // Kept outside the loop because an indented line goes on at the column where the line before
    // it stopped.
    size_t nextColumn = 0;
    int number = 0;
    for (const std::string_view line : SplitText(source, '\n')) {
        // Blank lines and remarks count too, so the number in an error matches the source.
        ++number;
        try {
            table.ParseLine(line, nextColumn);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return table;
}

void Table::ParseLine(std::string_view line, size_t& nextColumn) {
    const std::string_view text = TrimText(line);
    if (text.empty() || text.starts_with('#')) return;

    const std::string_view word = text.substr(0, text.find(' '));
    const std::string_view rest = text.substr(word.size());
    // Only a leading space continues a row, not a tab. If there is no row yet, an indented line
    // starts one.
    const bool continuesRow = line.front() == ' ' && !m_Rows.empty();
    if (!continuesRow) nextColumn = 0;

    if (word == "@columns") {
        AddColumns(rest);
    } else if (word == "@defaults") {
        ParseCells(rest, m_Defaults, nextColumn);
    } else if (word == "@row") {
        SkipToRow(ParseInteger(rest));
    } else if (word.starts_with('@')) {
        throw std::runtime_error("Unknown directive " + std::string(word));
    } else {
        if (!continuesRow) AddRow();
        ParseCells(text, m_Rows.back(), nextColumn);
    }
}

void Table::ParseCells(std::string_view cells, Row& row, size_t& nextColumn) const {
    for (const std::string_view cell : SplitText(cells, '|')) {
        std::string_view value = TrimText(cell);
        const size_t equals = value.find('=');
        const std::string_view name = TrimText(value.substr(0, equals));
        // A name with a space is accepted only if the header has it. A misspelt name without one
        // still counts as a name, so IndexOf throws instead of the text ending up as a value.
        if (equals != std::string_view::npos && (LooksLikeName(name) || std::ranges::count(m_Header, name) > 0)) {
            // `nextColumn` is the number, from 1, of the last column dealt with. A named third
            // column sets it to index 2, and the increment below makes it 3 again, so an unnamed
            // cell after it goes to column 4.
            nextColumn = IndexOf(IsIntegerNumber(name) ? TabKey(ParseInteger(name)) : TabKey(name));
            value = TrimText(value.substr(equals + 1));
        } else if (value.empty()) {
            // An empty cell passes over its column and leaves the default there, whereas "Name="
            // sets an empty value.
            ++nextColumn;
            continue;
        }
        Put(row, IndexOf(++nextColumn), value);
    }
}

void Table::AddColumns(std::string_view columns) {
    if (TrimText(columns).empty()) return;
    for (const std::string_view column : SplitText(columns, '|')) {
        std::string_view name = TrimText(column);
        size_t index = m_Header.size();
        if (const size_t colon = name.find(':'); colon != name.npos && IsIntegerNumber(name.substr(0, colon))) {
            if (ParseInteger(name) <= std::ssize(m_Header))
                throw std::runtime_error("Out of order: " + std::string(name));
            // With two columns so far, "12:Level" goes to index 11, and Put fills indexes 2 to 10
            // with empty names. Those columns can still be reached by number.
            index = ParseInteger(name) - 1;
            name = TrimText(name.substr(colon + 1));
        }
        Put(m_Header, index, name);
    }
}

size_t Table::IndexOf(const TabKey& column) const {
    // A name that isn't found gives the header's size and number 0 gives -1, so the range check
    // below catches both.
    const auto index = column.name ? std::ranges::find(m_Header, *column.name) - m_Header.begin() : column.number - 1;
    if (index >= 0 && index < std::ssize(m_Header)) return index;
    throw std::runtime_error("No column " + (column.name ? std::string(*column.name) : std::to_string(column.number)));
}

Table& Table::AddRow(std::initializer_list<Cell> cells) {
    // The defaults are copied, so a later SetDefault leaves this row as it is.
    m_Rows.push_back(m_Defaults);
    for (const Cell& cell : cells) Set(cell);
    return *this;
}

Table& Table::Set(const Cell& cell) {
    if (m_Rows.empty()) throw std::runtime_error("No row to set a cell of");
    Put(m_Rows.back(), IndexOf(cell.column), cell.value);
    return *this;
}

Table& Table::SetDefault(const Cell& cell) {
    Put(m_Defaults, IndexOf(cell.column), cell.value);
    return *this;
}

Table& Table::SkipToRow(int row) {
    // For row 5 there must be 3 rows below the header, so that the next one added is the fifth
    // line.
    const int rowsBefore = row - 2;  // less the header
    if (rowsBefore < std::ssize(m_Rows)) throw std::runtime_error("Row " + std::to_string(row) + " is taken");
    // These rows are empty and don't take the defaults; ToText writes them as tabs alone.
    m_Rows.resize(rowsBefore);
    return *this;
}

std::string Table::ToText() const {
    std::string text;
    const auto write = [&](const Row& row) {
        for (size_t column = 0; column < m_Header.size(); ++column) {
            if (column > 0) text += '\t';
            // Each line gets a field for every header column, even where the row is shorter.
            if (column < row.size()) text += row[column];
        }
        text += "\r\n";
    };
    write(m_Header);
    std::ranges::for_each(m_Rows, write);
    return text;
}

}  // namespace sample
