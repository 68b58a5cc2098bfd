// selvar-sample: generates the sample world.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/files.h"
#include "sample/areas.h"
#include "sample/generator.h"
#include "sample/kit/sheet.h"
#include "sample/world.h"

namespace {

constexpr const char* kUsage =
    "Usage: selvar-sample --font FILE --data DIR --out DIR   generate the sample world\n"
    "       selvar-sample --font FILE --sheet FILE.png       draw every style and glyph of the kit\n";

// Warnings are printed but don't stop the run. An exception in any step before the last skips
// WriteOutput.
void Generate(const std::string& font, const std::string& data, const std::string& out) {
    sample::World world;
    sample::AddFont(world, font);
    sample::AddDataFolder(world, data);
    sample::AddAreas(world);
    const sample::Output output = sample::Assemble(world);
    for (const std::string& warning : output.warnings) std::fprintf(stderr, "selvar-sample: %s\n", warning.c_str());
    sample::WriteOutput(output, out);
}

void WriteSheet(const std::string& font, const std::string& path) {
    // Comes before the drawing, since DrawSheet isn't given a font.
    sample::LoadCaptionFont(font);
    if (!engine::WriteFileAtomically(path, sample::DrawSheet().ToPng()))
        throw std::runtime_error("Cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) try {
    std::map<std::string, std::string> options;
    // Arguments are read in pairs. A name at the very end gets an empty value, which `has`
    // rejects, and a repeated option keeps its last value.
    for (int i = 1; i < argc; i += 2) options[argv[i]] = i + 1 < argc ? argv[i + 1] : "";
    // The name is looked up with `contains` first, because operator[] would add a missing one to
    // the map.
    const auto has = [&](const char* name) { return options.contains(name) && !options[name].empty(); };

    // The exact size together with the three names rules out unknown options, so a mistyped extra
    // one leads to the usage text.
    if (options.size() == 3 && has("--font") && has("--data") && has("--out")) {
        Generate(options["--font"], options["--data"], options["--out"]);
    } else if (options.size() == 2 && has("--font") && has("--sheet")) {
        WriteSheet(options["--font"], options["--sheet"]);
    } else {
        // Help that was asked for is a success on stdout; wrong arguments print the same text to
        // stderr and fail.
        const bool asked = options.contains("--help");
        std::fputs(kUsage, asked ? stdout : stderr);
        return asked ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "selvar-sample: error: %s\n", error.what());
    return EXIT_FAILURE;
}
