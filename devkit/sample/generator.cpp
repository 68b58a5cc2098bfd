/*
 * Fills a World from a data folder and a font, gathers the finished world into an Output in
 * memory, and then writes that to disk. Data files are handed to the world as separate jobs, so
 * one that fails to convert is reported from its job, with its path. Assemble finishes the world
 * before it reads the assets and packed files, so everything has to be added earlier. WriteOutput
 * needs only the Output, and learns from the manifest of the previous run which old files it may
 * remove.
 */
#include "sample/generator.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "base/file_path.h"
#include "base/game_text.h"
#include "base/ini_file.h"
#include "base/string_util.h"
#include "engine/files.h"
#include "sample/world.h"

namespace sample {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifest = "manifest.txt";

struct PackRule {
    std::string_view folder;
    std::string_view pack;
};

// The first rule whose folder begins the path holds.
constexpr PackRule kPackRules[] = {
    {"settings", "settings.pak"}, {"script", "settings.pak"}, {"maps", "maps.pak"},
    {"spr", "sprites.pak"},       {"", "media.pak"},
};

// The last rule has an empty folder, which begins any path, so the search cannot end without a
// match. The returned view points at a literal and can therefore serve as a map key.
std::string_view PackOf(std::string_view packPath) {
    return std::ranges::find_if(kPackRules, [&](const PackRule& rule) { return packPath.starts_with(rule.folder); })
        ->pack;
}

Bytes Read(const std::string& path) {
    auto content = engine::ReadFile(path);
    if (!content) throw std::runtime_error("Cannot read " + path);
    return std::move(*content);
}

// The last extension picks the form and is cut off: settings/a.txt.rows is parsed as a table and
// becomes \settings\a.txt. A file with another extension keeps its whole name and goes in as text.
void AddDataFile(World& world, fs::path name, std::string_view text) {
    const fs::path form = name.extension();
    if (form == ".rows" || form == ".packed") name.replace_extension();
    std::string path = '\\' + name.generic_string();
    std::ranges::replace(path, '/', '\\');

    if (form == ".rows") {
        world.AddTable(path, Table::Parse(text));
    } else if (form == ".packed") {
        world.AddFile(path, devkit::WritePackedIni(ToGameEncoding(text)));
    } else {
        world.AddText(path, text);
    }
}

// Without the flush to the disk of engine::WriteFileAtomically, which a thousand files would make slow.
void Replace(const fs::path& path, ByteView content) {
    if (const auto old = engine::ReadFile(path); old && AsText(*old) == AsText(content)) return;
    fs::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system. The process id
    // keeps two runs from sharing a draft.
    const fs::path draft = path.string() + ".draft" + std::to_string(getpid());
    // The flush brings a failed write to light while the stream's state can still be tested. The
    // stream is a temporary, closed before the rename.
    if (!(std::ofstream(draft, std::ios::binary) << AsText(content) << std::flush)) {
        fs::remove(draft);
        throw std::runtime_error("Cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::map<std::string_view, devkit::PackWriter> FillPacks(const World& world, std::vector<std::string>& warnings) {
    std::map<std::string_view, devkit::PackWriter> packs;
    std::map<uint32_t, std::string> pathsById;
    for (const World::PackedFile& file : world.PackedFiles()) {
        const std::string name = EncodeGbkPath(file.path);
        const std::string packPath = g_GetPackPath(name);
        // Ids are checked across all packs together. The same path twice keeps the first file and
        // warns; two paths with one id cannot both be found, so that stops the run.
        const auto [known, isNew] = pathsById.try_emplace(devkit::PackWriter::ElementId(name), packPath);
        if (isNew) {
            packs[PackOf(packPath)].Add(name, file.element);
        } else if (known->second == packPath) {
            warnings.push_back(file.path + " is added twice");
        } else {
            throw std::runtime_error(file.path + " has the same id as " + gbk2utf8(known->second) + "; rename one");
        }
    }
    return packs;
}

}  // namespace

void AddDataFolder(World& world, const std::string& folder) {
    // The set sorts the paths, since a directory iterator gives them in no fixed order.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.insert(entry.path());
    }
    for (const fs::path& file : files) {
        // The job owns copies of both paths, because the loop's variables may be gone when it
        // runs.
        world.AddLater([file, name = file.lexically_relative(folder)](World& part) {
            try {
                AddDataFile(part, name, AsText(Read(file)));
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(file.string() + ": " + error.what());
            }
        });
    }
}

void AddFont(World& world, const std::string& path) {
    LoadCaptionFont(path);
    world.AddAsset("fonts/Oswald-Medium.ttf", Read(path));
}

Output Assemble(World& world) {
    world.Finish();
    Output output;
    for (const World::Asset& asset : world.Assets()) {
        if (!IsSafePath(asset.path)) throw std::runtime_error(asset.path + " lies outside the assets");
        if (!output.files.try_emplace("assets/" + asset.path, asset.content).second) {
            output.warnings.push_back(asset.path + " is added twice");
        }
    }

    KIniFile list;
    list.WriteString("Package", "Path", "\\data");
    // Packs come in the order of their names, and one without files is never created, so the keys
    // run from 0 without gaps.
    int key = 0;
    for (const auto& [name, pack] : FillPacks(world, output.warnings)) {
        output.files["packs/" + std::string(name)] = pack.Finish();
        list.WriteString("Package", std::to_string(key++), name);
    }
    const std::string text = list.ToText();
    output.files["assets/package.ini"].assign(text.begin(), text.end());
    return output;
}

void WriteOutput(const Output& output, const std::string& folder) {
    const fs::path root = folder;
    const Bytes earlier = engine::ReadFile(root / kManifest).value_or(Bytes());
    for (const std::string_view line : SplitText(AsText(earlier), '\n')) {
        const std::string name(line);
        // A blank line would name the output folder itself, and the path check keeps a damaged
        // manifest from reaching outside it.
        if (!name.empty() && IsSafePath(name) && !output.files.contains(name)) fs::remove(folder + '/' + name);
    }

    std::string manifest;
    for (const auto& [name, content] : output.files) manifest += name + '\n';
    // The manifest goes first: if the run stops halfway, the next one still knows each file that
    // this one may have written.
    Replace(root / kManifest, AsBytes(manifest));
    fs::create_directories(root / "packs");
    for (const auto& [name, content] : output.files) Replace(root / name, content);
}

}  // namespace sample
