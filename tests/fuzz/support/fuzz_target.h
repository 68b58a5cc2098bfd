// What a fuzz target defines, and what the targets share.
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//         KTabFile table;
//         table.LoadPack(...);
//         return 0;
//     }
//
//     void fuzz::WriteSeeds(const fuzz::SeedFolder& seeds) {
//         seeds.Write("items", ReadSampleFile("settings/item.txt"));
//     }
//
// An input that finds a fault goes, once the fault is mended, into tests/fuzz/found/NAME/ under a name that says what
// it showed; the test fuzz/NAME runs it ever after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

class SeedFolder {
public:
    explicit SeedFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // One first input. Names are plain file names; a second seed of the same name replaces the first.
    void Write(std::string_view name, std::string_view bytes) const;
    const std::filesystem::path& Path() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

// Fills the folder, which exists, with valid inputs: files of the generated sample world, or traffic recorded from the
// sandbox. The corpus grows from these.
void WriteSeeds(const SeedFolder& seeds);

// A whole file of the generated sample world (SamplePath), or of the source tree; empty when it is missing.
std::string ReadSampleFile(std::string_view relative);
std::string ReadSourceFile(std::string_view relative);

// The input as text, for targets whose readers take text.
inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
