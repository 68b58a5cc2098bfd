// Tables: parsing, every reading of the first rows and columns by number and by name, and a copy that outlives the
// table it was taken from.

#include <algorithm>
#include <string>

#include "base/tab_file.h"
#include "fuzz_target.h"
#include "sample_packs.h"

namespace {

constexpr int kMaxReach = 24;  // rows and columns read of each table

void ReadCell(const KTabFile& table, TabKey row, TabKey column) {
    table.GetValue(row, column);
    table.FindInteger(row, column);
    table.GetInteger(row, column, -7);
    table.GetFloat(row, column, 0.5f);
    table.GetString(row, column, "fallback", 5);
    table.GetString(row, column);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KTabFile table;
    if (!table.Parse(fuzz::AsText(data, size))) return 0;
    const int width = std::min(table.GetWidth(), kMaxReach);
    const int height = std::min(table.GetHeight(), kMaxReach);

    for (int row = -1; row <= height + 1; ++row) {
        for (int column = -1; column <= width + 1; ++column) ReadCell(table, row, column);
    }
    // By names: whole, by a prefix, and empty.
    for (int i = 1; i <= std::min(width, height); ++i) {
        const std::string rowName(table.GetValue(i, 1));
        const std::string columnName(table.GetValue(1, i));
        table.FindRow(rowName);
        table.FindColumn(columnName);
        ReadCell(table, rowName, columnName);
        ReadCell(table, rowName.substr(0, 1), i);
        ReadCell(table, i, columnName.substr(0, columnName.size() / 2));
    }
    ReadCell(table, "", "");

    const KTabFile copy = table;
    table.Clear();
    ReadCell(copy, 2, 2);
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    // The sample's tables: tab-separated texts of the settings pack.
    int count = 0;
    ForEachSampleMember("settings.pak", 24 * 1024, [&](uint32_t id, ByteView bytes) {
        const std::string_view text = ::AsText(bytes);
        if (LooksLikeText(bytes) && text.substr(0, text.find('\n')).find('\t') != std::string_view::npos) {
            seeds.Write("table-" + std::to_string(id), text);
            ++count;
        }
        return count < 40;
    });
    seeds.Write("edges", "Name\tA\tB\r\nx\t1\t\r\n\t2.5\t-3\nxy\t99999999999\tabc\n\n");
}
