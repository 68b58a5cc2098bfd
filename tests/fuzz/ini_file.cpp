// Settings files: parsing, every reading, and writing back what was read.

#include "base/ini_file.h"

#include <array>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "sample_packs.h"
#include "writers/pack_writer.h"

namespace {

constexpr size_t kMaxSections = 8;

// The first sections of the document, as its text names them, after those that the game reads most.
std::vector<std::string> SectionsOf(const KIniFile& ini) {
    std::vector<std::string> sections{"[Package]", "Package", "[Deployment]", "[Main]", "[Interface]"};
    const std::string text = ini.ToText();
    for (size_t at = 0; at < text.size() && sections.size() < 5 + kMaxSections;) {
        const size_t end = std::min(text.find("\r\n", at), text.size());
        if (text[at] == '[') sections.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return sections;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KIniFile ini;
    if (!ini.Parse(fuzz::AsText(data, size))) {
        return 0;
    }
    // Walk the first sections' keys with every kind of reading.
    for (const std::string& section : SectionsOf(ini)) {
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
    seeds.Write("packed-lzo", ::AsText(devkit::WritePackedIni("[Main]\nA=1,2\nB=0,0,10,20\nC=0a0b\n")));
    seeds.Write("packed-stored", ::AsText(devkit::WritePackedIni("[Interface]\nC=0a0b\n", PackedIniMethod::Stored)));

    // The settings files inside the packs, whether plain or packed.
    int count = 0;
    for (const char* pack : {"settings.pak", "media.pak"}) {
        ForEachSampleMember(pack, 16 * 1024, [&](uint32_t id, ByteView bytes) {
            const bool packed = ByteReader(bytes).Peek<uint32_t>() == kPackMagic;
            const bool text = LooksLikeText(bytes) && ::AsText(bytes).starts_with('[');
            if (packed || text) {
                seeds.Write("ini-" + std::to_string(id), ::AsText(bytes));
                ++count;
            }
            return count < 30;
        });
    }
}
