// The main of a fuzz target built without libFuzzer: it writes the seeds, or runs inputs once each.
//
//     fuzz-NAME --seeds FOLDER                    writes the seeds into FOLDER
//     fuzz-NAME [--with-seeds FOLDER] INPUT...    runs each file, or each file of a folder (missing ones are skipped);
//                                                 with --with-seeds, writes the seeds first and runs them too

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_target.h"

namespace {

namespace fs = std::filesystem;

int RunInput(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // A copy of its own, so that reading past its end is caught.
    const auto input = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), input.get());
    return LLVMFuzzerTestOneInput(input.get(), bytes.size());
}

int RunAll(const fs::path& path) {
    int count = 0;
    if (fs::is_directory(path)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(path)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            RunInput(file);
            ++count;
        }
    } else if (fs::is_regular_file(path)) {
        RunInput(path);
        ++count;
    }
    return count;
}

// The folder is made absolute first: a target may change the working directory, as the game's script host does.
fs::path WriteSeedsInto(const fs::path& given) {
    const fs::path folder = fs::absolute(given);
    fs::remove_all(folder);
    fs::create_directories(folder);
    fuzz::WriteSeeds(fuzz::SeedFolder(folder));
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--seeds") {
        WriteSeedsInto(args[1]);
        return 0;
    }
    std::vector<fs::path> inputs;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--with-seeds" && i + 1 < args.size()) {
            inputs.push_back(WriteSeedsInto(args[++i]));
        } else if (args[i].starts_with("-")) {
            std::fprintf(stderr, "usage: %s --seeds FOLDER | [--with-seeds FOLDER] INPUT...\n", argv[0]);
            return 2;
        } else {
            inputs.emplace_back(args[i]);
        }
    }
    int count = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const int run = RunAll(inputs[i]);
        if (run == 0 && i == 0 && args[0] == "--with-seeds") {
            std::fprintf(stderr, "the target wrote no seeds\n");
            return 1;
        }
        count += run;
    }
    std::printf("%d inputs run\n", count);
    return 0;
}
