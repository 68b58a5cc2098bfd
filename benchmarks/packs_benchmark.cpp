// Reading pack elements by name, against the bare read and decompression; and look-ups in small and large settings.
#include <benchmark/benchmark.h>
#include <ucl/ucl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/ini_file.h"
#include "base/pak_file.h"
#include "base/tab_file.h"
#include "support/home.h"
#include "writers/pack_writer.h"

namespace {

// Measures reads of random elements from a pack of 20,000, once by name through KPakFile and once
// straight from the file with pread and UCL, and reports the ratio of the medians. Separate
// benchmarks time the look-up of one value in a table and in an ini file, each with 100 and with
// 100,000 lines, so that growth with size shows.
constexpr int kElements = 20'000;
constexpr size_t kElementSize = 16 * 1024;

Bytes TableLikeText(std::minstd_rand& random) {
    std::string text;
    while (text.size() < kElementSize) {
        const int item = static_cast<int>(random() % 500);
        text += Format("item%d\t%d\t\\spr\\item\\icon.spr\t0\t0\t1\r\n", item, static_cast<int>(random() % 100));
    }
    // The loop ends at or past kElementSize, so this cut is within the text; it may fall in the
    // middle of a line.
    return {text.begin(), text.begin() + kElementSize};
}

// Far more elements than the cache holds, so every read decodes.
struct LargePack {
    LargePack() {
        std::minstd_rand random;
        const devkit::PackElement element = devkit::PackBytes(TableLikeText(random));
        storedSize = element.stored.size();
        std::map<uint32_t, std::string> namesById;
        // Runs until there are 20,000 distinct ids, since emplace drops a name whose id is already
        // taken. The map also hands the names to the writer in rising order of id.
        while (namesById.size() < kElements) {
            const std::string name = Format("\\settings\\table%lu.txt", random());
            namesById.emplace(devkit::PackWriter::ElementId(name), name);
        }
        devkit::PackWriter writer;
        for (const auto& [id, name] : namesById) {
            names.push_back(name);
            writer.Add(name, element);
        }
        home.MountPack(writer.Finish());
        file.reset(std::fopen(home.Path("data/test0.pak").c_str(), "rb"));
    }

    // Declared first and so destroyed last, after the file opened inside it has been closed.
    support::TempHome home;
    std::vector<std::string> names;  // in the order of their bytes in the file
    size_t storedSize = 0;
    FileHandle file;
};

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Unlike a mean, it ignores the few reads during which another process had the core.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values: 3 for 1, 2, 3, 4. The list
    // must not be empty.
    return values[values.size() / 2];
}

// The two ways take turns, so that the machine's load falls on both alike. "ratio" should stay below 1.3.
void ReadPackElements(benchmark::State& state) {
    const LargePack pack;
    Bytes stored(pack.storedSize);
    Bytes content(kElementSize);
    std::minstd_rand random;
    std::vector<double> byName, bare;
    bool allRead = true;
    for (auto _ : state) {
        const std::string name = pack.names[random() % kElements];
        const double seconds = SecondsOf([&] {
            // Local to the timed work, so opening and destroying the file object count as well as
            // the read.
            KPakFile file;
            allRead &= file.Open(name) && file.Read(content) == kElementSize;
        });
        state.SetIterationTime(seconds);
        byName.push_back(seconds);
        bare.push_back(SecondsOf([&] {
            // Every element holds the same stored bytes, back to back after the header, so element
            // k starts k * stored.size() past it: 6000 bytes for k = 2 and a stored size of 3000.
            const auto offset = static_cast<off_t>(sizeof(XPackHeader) + random() % kElements * stored.size());
            // Goes in as the room in the output buffer and comes back as the decoded length, so it
            // is set afresh for each read.
            ucl_uint length = kElementSize;
            allRead &=
                pread(fileno(pack.file.get()), stored.data(), stored.size(), offset) == std::ssize(stored) &&
                ucl_nrv2b_decompress_safe_8(stored.data(), stored.size(), content.data(), &length, nullptr) == UCL_E_OK;
        }));
    }
    if (!allRead) state.SkipWithError("An element was not read");
    state.counters["bare_us"] = Median(bare) * 1e6;
    state.counters["ratio"] = Median(byName) / Median(bare);
}
BENCHMARK(ReadPackElements)->Name("Packs/Read")->UseManualTime()->Iterations(kElements)->Unit(benchmark::kMicrosecond);

// Numbered lines, the last of which is looked up.
std::string Lines(const char* format, int64_t count) {
    std::string text;
    // Counts down, so that number 1, the one looked up, ends the text: a count of 3 gives 3, 2, 1.
    for (int64_t line = count; line > 0; --line) text += t_sprintf(format, line, line);
    return text;
}

void LookUpCell(benchmark::State& state) {
    KTabFile table;
    table.Parse("Name\tLevel\n" + Lines("row%06d\t%d\n", state.range(0)));
    // Made before the timed loop, so that anything a first search sets up is not measured.
    table.FindRow("row");
    for (auto _ : state) benchmark::DoNotOptimize(table.GetInteger("row000001", "Level"));
}
BENCHMARK(LookUpCell)->Name("Settings/TableCell")->Arg(100)->Arg(100'000);

void LookUpKey(benchmark::State& state) {
    KIniFile ini;
    ini.Parse("[List]\n" + Lines("key%06d=%d\n", state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ini.GetInteger("List", "key000001"));
}
BENCHMARK(LookUpKey)->Name("Settings/IniKey")->Arg(100)->Arg(100'000);

}  // namespace
