// Settings files: parsing, every reading, and writing back what was read.

#include "base/ini_file.h"

#include <array>

#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KIniFile ini;
    if (!ini.Parse(fuzz::AsText(data, size))) {
        return 0;
    }
    // Walk the first sections' keys with every kind of reading.
    for (const char* section : {"[Package]", "Package", "[Deployment]", "[Main]", "[Interface]"}) {
        auto key = ini.GetNextKey(section);
        for (int count = 0; key && count < 64; ++count) {
            const std::string name(*key);
            ini.GetString(section, name, "", 16);
            ini.GetInteger(section, name, -1);
            ini.GetInteger2(section, name);
            ini.GetRect(section, name);
            std::array<uint8_t, 8> bytes{};
            ini.GetStruct(section, name, bytes);
            key = ini.GetNextKey(section, name);
        }
    }
    // And what is written back reads again.
    ini.WriteString("[Main]", "Added", "line\r\nbreak");
    KIniFile again;
    again.Parse(ini.ToText());
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    seeds.Write("package", ReadSampleFile("assets/package.ini"));
    seeds.Write("deployment", ReadSampleFile("assets/deployment.ini"));
    seeds.Write("sections", "[Main]\nA=1,2\nB=0,0,10,20\n[Interface]\nC=0a0b\n;comment\nD=\n");
}
