// Chat lines pouring in while the chat pad is hidden: what they add to a frame of the game scene. The small chat box
// stays shown, as it is in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "engine/frame_recording.h"
#include "game/game_world.h"
#include "game/hud/hud_fixture.h"
#include "net/protocol/chat_messages.h"
#include "scene/scene_place.h"

namespace {

constexpr int kFrames = 400;
constexpr int kLinesPerSecond = 100;
constexpr int kFramesPerSecond = 20;  // the default display rate
constexpr int kLinesPerFrame = kLinesPerSecond / kFramesPerSecond;

class Flood : public support::HudFixture {
public:
    Flood() { SetUp(); }

    // The core goes with the packs, so that the next benchmark starts on a fresh one.
    ~Flood() override { TearDown(); }

    // The median of whole frames, each after its lines have arrived.
    double MedianFrameMilliseconds(int linesPerFrame) {
        std::vector<double> milliseconds;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            for (int line = 0; line < linesPerFrame; ++line) Receive(Line(frame * linesPerFrame + line));
            Frame();
            engine::FinishDrawing();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(took.count());
        }
        std::ranges::sort(milliseconds);
        return milliseconds[milliseconds.size() / 2];
    }

    // Those that the chat box holds now.
    static int ShownLines() {
        int count = 0;
        g_pGameWorld->Walk([&count](engine::Node& node) {
            if (node.ShownText().find("lần thứ") != std::string::npos) ++count;
            return true;
        });
        return count;
    }

private:
    // A private line, with an emoji and Vietnamese in it, from one of many senders: those reach the chat box without
    // a channel being opened first.
    static Bytes Line(int number) {
        const GameText text =
            utf2tcvn(DisplayText("Ai đi săn sói ở Đồng Mây không :) lần thứ " + std::to_string(number)));
        PrivateChatRecord line{
            .length = 0, .name = {}, .itemData = {}, .textLength = static_cast<uint8_t>(text.size())};
        SetFieldText(line.name, "Khach" + std::to_string(number % 37));
        return MakePacket(line, text);
    }

    void TestBody() override {}
};

void ChatFlood(benchmark::State& state) {
    Flood flood;
    double quiet = 0, flooded = 0;
    for (auto _ : state) {
        // Quiet frames before and after, so that warming up favours neither.
        quiet = flood.MedianFrameMilliseconds(0);
        flooded = flood.MedianFrameMilliseconds(kLinesPerFrame);
        quiet = (quiet + flood.MedianFrameMilliseconds(0)) / 2;
    }
    if (Flood::ShownLines() == 0) return state.SkipWithError("No line reached the chat box");
    state.counters["quiet_ms"] = quiet;
    state.counters["flood_ms"] = flooded;
    // At most 0.1 is the aim.
    state.counters["added"] = flooded / quiet - 1;
}

BENCHMARK(ChatFlood)->Name("Chat/Flood")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
