// A frame of the chat list beside the hidden chat pad: quiet, and with a hundred lines a second arriving at the pad
// alone or at both.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "base/game_text.h"
#include "core/options.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "support/build_paths.h"
#include "support/home.h"
#include "ui/social/chat_list.h"
#include "ui/social/chat_pad.h"
#include "ui/social/emoji.h"

namespace {

constexpr int kFramesPerSecond = 60;

void ChatFrame(benchmark::State& state) {
    const int linesPerSecond = static_cast<int>(state.range(0));
    support::TempHome home;
    home.MountSamplePacks();
    auto director = engine::Director::Create(
        {.window = engine::WindowOptions{.offscreen = true}, .defaultFont = support::FontPath()});
    if (!director) return state.SkipWithError("no display");
    Emoji::loadEmoji();
    for (int room = 0; room < kChatOptionCount; ++room) SetChatSettingOption(room, 1);

    director->ReplaceScene<engine::Layer>();
    engine::Node& scene = *director->RunningScene();
    auto& list = scene.Add<KuiChatList>();
    auto& pad = scene.Add<KuiPlayerFun>();  // hidden, as it mostly is
    director->RunFrame();

    const GameText text = utf2tcvn("Ai đi săn sói ở rừng phía đông không? Tổ đội ngay, có thưởng :) ") + "#12";
    int due = 0, count = 0;
    for (auto _ : state) {
        due += linesPerSecond;
        const auto start = std::chrono::steady_clock::now();
        for (; due >= kFramesPerSecond; due -= kFramesPerSecond, ++count) {
            const ChatLine line{.icon = "ui/chat/ch_global.png",
                                .sender = "Lan" + std::to_string(count % 7) + ": ",
                                .text = text,
                                .kind = ChatLineKind::World};
            if (state.range(1)) list.NewChannelMessageArrival(2, line);
            pad.NewChannelMessageArrival(2, line);
        }
        director->RunFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["lines"] = count;
}

BENCHMARK(ChatFrame)
    ->Name("Chat/Flood")
    ->ArgNames({"lines_per_second", "list"})
    ->Args({0, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
