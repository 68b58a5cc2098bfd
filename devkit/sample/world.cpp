/*
 * Collects a world's files in two lists and its outstanding work in a third. Sprites, texts and
 * tables are packed at once into m_PackedFiles, while m_Assets keeps its bytes as given. Pictures
 * given as a span of rows become tasks, so their files are in neither list until Finish has run
 * each task on a world of its own and moved the results here.
 */
#include "sample/world.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "base/string_util.h"
#include "engine/thread.h"
#include "sample/kit/sprite.h"

namespace sample {
namespace {

// Each task fills a world of its own, so nothing is locked.
std::vector<World> RunSideBySide(const std::vector<World::Task>& tasks) {
    std::vector<World> worlds(tasks.size());
    std::vector<std::exception_ptr> failures(tasks.size());
    // Hands each index to exactly one thread, so worlds[i] and failures[i] have a single writer.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < tasks.size();) {
            try {
                tasks[i](worlds[i]);
            } catch (...) {
                // Held back so that the remaining tasks still run and the error reaches the
                // calling thread.
                failures[i] = std::current_exception();
            }
        }
    };
    {
        // The inner block destroys the workers before failures is read, which relies on
        // engine::Thread joining in its destructor.
        std::vector<engine::Thread> workers;
        // Counts from 1 because the calling thread works too: 8 cores give 7 workers. Where the
        // core count is unknown and reported as 0, the caller does everything.
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(work);
        work();
    }
    // In task order, so of several failures the one with the lowest index is thrown, whichever
    // happened first.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return worlds;
}

template <class T>
void MoveToEnd(std::vector<T>& from, std::vector<T>& to) {
    std::ranges::move(from, std::back_inserter(to));
}

}  // namespace

void World::AddAsset(std::string_view path, Bytes content) {
    m_Assets.push_back({std::string(path), std::move(content)});
}

void World::AddFile(std::string_view path, ByteView content) {
    m_PackedFiles.push_back({std::string(path), devkit::PackBytes(content)});
}

void World::AddText(std::string_view path, std::string_view text) { AddFile(path, AsBytes(ToGameEncoding(text))); }

void World::AddTable(std::string_view path, const Table& table) { AddText(path, table.ToText()); }

void World::AddSprite(std::string_view path, const devkit::Sprite& sprite, SpriteStorage storage) {
    if (storage == SpriteStorage::Whole) return AddFile(path, devkit::WriteSprite(sprite));
    m_PackedFiles.push_back({std::string(path), devkit::PackSpriteByFrame(sprite)});
}

void World::AddPicture(std::string_view path, const Canvas& canvas) {
    // Lower case serves the comparison only; the path is stored as spelled.
    if (g_StrLower(path).ends_with(".spr")) return AddSprite(path, MakeSprite({&canvas, 1}, {.crop = false}));
    AddAsset(path, canvas.ToPng());
}

void World::AddPicture(const Picture& picture) {
    const auto add = [&](std::string_view path, State state) {
        if (path.empty()) return;
        Look look = picture.look;
        look.state = state;
        Canvas canvas(picture.width, picture.height);
        DrawStyle(canvas, canvas.Bounds(), picture.style, look);
        AddPicture(path, canvas);
    };
    try {
        add(picture.path, picture.look.state);
        add(picture.look.pressed, State::Pressed);
        add(picture.look.selected, State::Selected);
        add(picture.look.disabled, State::Disabled);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(picture.path) + ": " + error.what());
    }
}

void World::AddPictures(std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) AddLater([picture](World& world) { world.AddPicture(picture); });
}

void World::Finish() {
    while (!m_Tasks.empty()) {
        // m_Tasks is emptied before the round starts, so what the parts bring back forms the next
        // round. If A adds A1 and B adds nothing, the files come in the order A, B, A1.
        for (World& part : RunSideBySide(std::exchange(m_Tasks, {}))) {
            MoveToEnd(part.m_Assets, m_Assets);
            MoveToEnd(part.m_PackedFiles, m_PackedFiles);
            MoveToEnd(part.m_Tasks, m_Tasks);
        }
    }
}

}  // namespace sample
