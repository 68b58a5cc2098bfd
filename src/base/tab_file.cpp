/*
 * Turns tab-separated text into an immutable Table that copies of a KTabFile share. Parse builds
 * the Table, which keeps its own copy of the text and an index of views into it. The getters go
 * through GetValue, which resolves names to numbers and then asks Table::Cell. The name indexes
 * are built on the first search by name. A null m_pTable stands for an empty table.
 */
#include "base/tab_file.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/byte_reader.h"
#include "base/pak_file.h"
#include "base/string_util.h"

namespace {

// Also passed on to Table::Cell as a row or column, where the range check turns it into an empty
// cell.
constexpr int kNotFound = -1;

// Finds the first of a list of names that begins with a given text, in a time that depends only on that text.
class PrefixIndex {
public:
    // Each node keeps the number of the first name that passed through it, so names must be added
    // in ascending order. With "Sword" as 2 and then "Swamp" as 3, "Sw" finds 2 and "Swa" finds 3.
    void Add(std::string_view name, int number) {
        // The root takes the first name's number, so an empty prefix finds the first name.
        if (m_FirstNumbers.empty()) m_FirstNumbers.push_back(number);
        uint64_t node = 0;
        for (const char byte : name) {
            // A new child's number is the slot that the push below fills.
            const auto [child, isNew] = m_Children.try_emplace(Edge(node, byte), m_FirstNumbers.size());
            if (isNew) m_FirstNumbers.push_back(number);
            node = child->second;
        }
    }

    int Find(std::string_view prefix) const {
        uint64_t node = 0;
        for (const char byte : prefix) {
            const auto child = m_Children.find(Edge(node, byte));
            if (child == m_Children.end()) return kNotFound;
            node = child->second;
        }
        return m_FirstNumbers.empty() ? kNotFound : m_FirstNumbers[node];
    }

private:
    // Without the unsigned cast a byte above 127 would be sign-extended over the node's bits.
    static uint64_t Edge(uint64_t node, char byte) { return node << 8 | static_cast<uint8_t>(byte); }

    // A trie whose root is node 0.
    std::unordered_map<uint64_t, uint64_t> m_Children;
    std::vector<int> m_FirstNumbers;
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

int CountLines(std::string_view text) {
    // The text must not be empty, which Parse sees to. A last line without a line end has to be
    // counted here; of a "\r\n" pair the loop counts only the "\n".
    int lines = IsLineEnd(text.back()) ? 0 : 1;
    for (size_t at = 0; at < text.size(); ++at) {
        if (IsLineEnd(text[at]) && !text.substr(at).starts_with("\r\n")) ++lines;
    }
    return lines;
}

}  // namespace

class KTabFile::Table {
public:
    explicit Table(std::string_view content)
        : width(1 + static_cast<int>(std::ranges::count(content.substr(0, content.find_first_of("\r\n")), '\t'))),
          height(CountLines(content)),
          m_Text(content) {
        // The cells must point into m_Text, since the caller's content may be gone after
        // construction.
        std::string_view rest = m_Text;
        for (int row = 0; row < height; ++row) {
            m_RowStarts.push_back(m_Cells.size());
            IndexRow(rest);
        }
        // One extra entry closes the last row, so every row ends where the next entry starts.
        m_RowStarts.push_back(m_Cells.size());
    }

    std::string_view Cell(int row, int column) const {
        if (row < 1 || row > height || column < 1) return {};
        // A column past the end of a short row would land in the next row. With row starts 0, 3
        // and 4, row 2 column 2 gives cell 4, which is not below 4 and so is empty.
        const size_t cell = m_RowStarts[row - 1] + column - 1;
        return cell < m_RowStarts[row] ? m_Cells[cell] : std::string_view();
    }

    int FindRow(std::string_view name) const {
        // The queries are const and may run on several threads; call_once has latecomers wait
        // until the index is complete.
        std::call_once(m_RowsIndexed, [this] {
            for (int row = 1; row <= height; ++row) m_Rows.Add(Cell(row, 1), row);
        });
        return m_Rows.Find(name);
    }

    int FindColumn(std::string_view name) const {
        std::call_once(m_ColumnsIndexed, [this] {
            for (int column = 1; column <= width; ++column) m_Columns.Add(Cell(1, column), column);
        });
        return m_Columns.Find(name);
    }

    const int width;
    const int height;

private:
    // A line with more cells than the table is wide runs on into the next row.
    void IndexRow(std::string_view& rest) {
        for (int column = 0; column < width; ++column) {
            const auto end = std::ranges::find_if(rest, [](char c) { return c == '\t' || IsLineEnd(c); });
            const std::string_view cell(rest.begin(), end);
            m_Cells.push_back(UpToTerminator(cell));
            rest.remove_prefix(cell.size());
            if (rest.empty()) return;

            // Must be read before the separator is removed.
            const bool endsRow = IsLineEnd(rest.front());
            rest.remove_prefix(rest.starts_with("\r\n") ? 2 : 1);
            if (endsRow) return;
        }
    }

    const std::string m_Text;
    // Cells that a short line lacks are not held, so the index never outgrows the text, however wide the header.
    std::vector<std::string_view> m_Cells;
    std::vector<size_t> m_RowStarts;

    // Many tables are only ever read by number.
    mutable std::once_flag m_RowsIndexed, m_ColumnsIndexed;
    mutable PrefixIndex m_Rows, m_Columns;
};

// A missing file becomes empty content, so a failed load also drops the table held before.
bool KTabFile::Load(std::string_view name) { return Parse(AsText(ReadGameFile(name).value_or(Bytes()))); }

bool KTabFile::Parse(std::string_view content) {
    m_pTable = content.empty() ? nullptr : std::make_shared<const Table>(content);
    return m_pTable != nullptr;
}

int KTabFile::GetWidth() const { return m_pTable ? m_pTable->width : 0; }

int KTabFile::GetHeight() const { return m_pTable ? m_pTable->height : 0; }

int KTabFile::FindRow(std::string_view name) const { return m_pTable ? m_pTable->FindRow(name) : kNotFound; }

int KTabFile::FindColumn(std::string_view name) const { return m_pTable ? m_pTable->FindColumn(name) : kNotFound; }

std::string_view KTabFile::GetValue(TabKey row, TabKey column) const {
    if (!m_pTable) return {};
    return m_pTable->Cell(row.name ? FindRow(*row.name) : row.number,
                          column.name ? FindColumn(*column.name) : column.number);
}

std::optional<int> KTabFile::FindInteger(TabKey row, TabKey column) const {
    const std::string_view value = GetValue(row, column);
    // Only an empty cell counts as missing: text without a leading number gives 0, not the
    // fallback of GetInteger.
    return value.empty() ? std::nullopt : std::optional(ParseInteger(value));
}

GameText KTabFile::GetString(TabKey row, TabKey column, std::string_view fallback, size_t maxLength) const {
    const std::string_view value = GetValue(row, column);
    // The length limit cuts the fallback too.
    return GameText((value.empty() ? fallback : value).substr(0, maxLength));
}

int KTabFile::GetInteger(TabKey row, TabKey column, int fallback) const {
    return FindInteger(row, column).value_or(fallback);
}

float KTabFile::GetFloat(TabKey row, TabKey column, float fallback) const {
    const std::string_view value = GetValue(row, column);
    return value.empty() ? fallback : static_cast<float>(ParseFloat(value));
}
