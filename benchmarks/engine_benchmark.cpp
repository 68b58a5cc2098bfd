// A crowded screen drawn by the engine, against the same quads drawn by bare OpenGL ES.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "support/build_paths.h"

namespace {

using namespace engine;

// Times whole engine frames of a crowded, moving scene drawn offscreen against replays of one
// recorded frame. The scene is built once from a fixed seed and run for a frame before it is
// recorded. Each iteration then draws the next engine frame and repeats the recording, and the
// counters give the ratio of the two.
constexpr int kTextures = 500;
constexpr int kSprites = 2000;
constexpr int kSpritesPerLabel = 10;
constexpr int kTexturesPerAdditive = 10;

// Everything circles about its own place, so each frame moves every node and draws about as much as any other.
class Crowd : public Layer {
public:
    Crowd() {
        std::mt19937 random(1);
        // Both ends are included: between(16, 48) is 16 + random() % 33, so 16 to 48.
        const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
        std::vector<TexturePtr> textures;
        for (int i = 0; i < kTextures; ++i) {
            const Rgba color = Color::FromHex(random()).WithAlpha(200);
            textures.push_back(Texture::Create(Image::Filled(between(16, 48), between(16, 48), color)));
            if (i % kTexturesPerAdditive == 0) textures.back()->SetBlend(Blend::Additive);
        }
        for (int i = 0; i < kSprites; ++i) {
            Add<Sprite>(textures[i % kTextures]);
            // The same sprites, 0, 10, 20 and so on, use the additive textures, as 500 is a
            // multiple of 10. So each of the 200 labels is added right after an additive sprite.
            if (i % kSpritesPerLabel == 0)
                Add<Label>(DisplayText("Hiệp khách " + std::to_string(i)), TextStyle{.size = 14});
        }
        // Comes after the loop above because Update moves only the children that have a home here,
        // matched by index.
        for (size_t i = 0; i < Children().size(); ++i) m_homes.push_back({between(50, 1230), between(40, 680)});
        ScheduleUpdate();
    }

protected:
    void Update(float) override {
        // A fixed step that ignores the elapsed time, so positions depend on the number of frames
        // alone; a full circle takes about 63.
        m_angle += 0.1f;
        for (size_t i = 0; i < m_homes.size(); ++i) {
            Children()[i]->SetPosition(m_homes[i] + Vec2(std::cos(m_angle + i), std::sin(m_angle + i)) * 10);
        }
    }

private:
    std::vector<Vec2> m_homes;
    float m_angle = 0;
};

template <class Draw>
double SecondsToDraw(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    FinishDrawing();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Sprites(benchmark::State& state) {
    const auto director =
        Director::Create({.window = WindowOptions{.offscreen = true}, .defaultFont = support::FontPath()});
    if (!director) return state.SkipWithError("no OpenGL ES context");
    director->ReplaceScene<Crowd>();
    director->RunFrame();
    FrameReplayer bare(director->RecordFrame());
    // The result is dropped: this replay keeps any first-time cost out of the bare figures.
    SecondsToDraw([&] { bare.Draw(); });

    // The two take turns, so that the machine's load weighs on both alike.
    double engineSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double frame = SecondsToDraw([&] { director->RunFrame(); });
        state.SetIterationTime(frame);
        engineSeconds += frame;
        bareSeconds += SecondsToDraw([&] { bare.Draw(); });
    }
    state.counters["draw_calls"] = director->LastFrameStats().drawCalls;
    state.counters["quads"] = director->LastFrameStats().quads;
    state.counters["bare_ms"] = bareSeconds * 1000 / state.iterations();
    // With 0.6 s against 0.4 s over 200 iterations, bare_ms is 2 and times_bare 1.5.
    state.counters["times_bare"] = engineSeconds / bareSeconds;
}
BENCHMARK(Sprites)->Name("Engine/Sprites")->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
