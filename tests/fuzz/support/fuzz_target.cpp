/*
 * Moves seeds and sample files between disk and memory in binary, so no byte is translated.
 */
#include "fuzz_target.h"

#include <fstream>
#include <iterator>

#include "support/build_paths.h"

namespace fuzz {

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A stream that failed to open is at its end already, which gives the empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void SeedFolder::Write(std::string_view name, std::string_view bytes) const {
    // The temporary stream closes with this statement, so the seed can be read back once Write
    // returns.
    std::ofstream(m_folder / name, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

std::string ReadSampleFile(std::string_view relative) { return ReadWhole(support::SamplePath(relative)); }

std::string ReadSourceFile(std::string_view relative) { return ReadWhole(support::SourcePath(relative)); }

}  // namespace fuzz
