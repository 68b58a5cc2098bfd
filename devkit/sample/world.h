// What an area of the sample world adds its files to. README.md in this folder says how to write an area.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/byte_reader.h"
#include "sample/kit/canvas.h"
#include "sample/kit/picture.h"
#include "sample/kit/table.h"
#include "writers/pack_writer.h"

namespace sample {

enum class SpriteStorage { Whole, ByFrame };

// Paths are UTF-8 and spelled as the client asks for them: a pack path with forward slashes is not found under
// backslashes. Mistakes throw std::runtime_error.
class World {
public:
    using Task = std::function<void(World&)>;

    struct Asset {
        std::string path;
        Bytes content;
    };
    struct PackedFile {
        std::string path;
        devkit::PackElement element;
    };

    // Assets: "ui/common/ok.png", "sound/run.wav".
    void AddAsset(std::string_view path, Bytes content);

    // Files of the packs: "\\settings\\npcs.txt". Texts and tables are converted by ToGameEncoding.
    void AddFile(std::string_view path, ByteView content);
    void AddText(std::string_view path, std::string_view text);
    void AddTable(std::string_view path, const Table& table);
    void AddSprite(std::string_view path, const devkit::Sprite& sprite, SpriteStorage storage = SpriteStorage::Whole);

    // A ".spr" path gives a one-frame sprite in the packs, any other a PNG asset.
    void AddPicture(std::string_view path, const Canvas& canvas);
    void AddPicture(const Picture& picture);

    // Draws the rows on all cores. They must last: make them constexpr.
    void AddPictures(std::span<const Picture> pictures);

    // Runs `task` after the area has returned, beside others. Capture by value.
    void AddLater(Task task) { m_Tasks.push_back(std::move(task)); }

    // Runs the tasks, and theirs, and gathers their files in an order that does not depend on the threads.
    void Finish();

    const std::vector<Asset>& Assets() const { return m_Assets; }
    const std::vector<PackedFile>& PackedFiles() const { return m_PackedFiles; }

private:
    std::vector<Asset> m_Assets;
    std::vector<PackedFile> m_PackedFiles;
    std::vector<Task> m_Tasks;
};

}  // namespace sample
