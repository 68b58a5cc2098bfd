/*
 * Builds actions out of closures that keep their own progress between frames. Each step takes the
 * frame's seconds and gives nothing while it still runs, or the unused seconds once it is done.
 * Sequences and loops hand those seconds to the next step within the same frame, so a chain does
 * not drift behind its summed durations.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine::action {
namespace {

using Leftover = std::optional<float>;

// Frame times summed as floats fall just short of the durations that they should reach.
constexpr double kTimeSlack = 1e-6;

// Calls `apply` with the progress from 0 to 1 at every step. Whatever it captures is copied with the action.
template <class Apply>
Action Over(float duration, Apply apply) {
    return Action([=, elapsed = 0.0](const Action::Context& context, float seconds) mutable -> Leftover {
        elapsed += seconds;
        // Finishing gives a progress of exactly 1, so the end value is reached. A duration of 0
        // finishes on the first step and never gets to the division.
        const bool finished = elapsed + kTimeSlack >= duration;
        apply(context.node, finished ? 1.f : static_cast<float>(elapsed / duration));
        // At 0.6 of 0.5 seconds, 0.1 is left over. A finish within the slack would give a negative
        // rest, hence the maximum.
        return finished ? Leftover(static_cast<float>(std::max(0.0, elapsed - duration))) : std::nullopt;
    });
}

Action Fade(float seconds, std::optional<uint8_t> from, uint8_t to) {
    return Over(seconds, [from, to](Node& node, float progress) mutable {
        // Read on the first step, when the node is known, and kept from then on. Halfway from 255
        // to 88 gives 171.5, rounded to 172.
        if (!from) from = node.Opacity();
        node.SetOpacity(static_cast<uint8_t>(std::lround(*from + (to - *from) * progress)));
    });
}

// Without a count it never ends.
Action Loop(Action body, std::optional<int> remaining) {
    return Action([body, current = body, remaining](const Action::Context& context, float seconds) mutable -> Leftover {
        while (!context.stopped && (!remaining || *remaining > 0)) {
            const Leftover left = current.Advance(context, seconds);
            if (!left) return std::nullopt;
            // The finished body holds its used-up progress, so each turn starts from a fresh copy.
            current = body;
            if (remaining) {
                --*remaining;
            } else if (*left >= seconds) {
                return std::nullopt;  // a body that takes no time runs once a frame
            }
            seconds = *left;
        }
        return seconds;
    });
}

}  // namespace

Action Sequence(std::vector<Action> steps) {
    return Action([steps = std::move(steps), next = size_t{0}](const Action::Context& context,
                                                               float seconds) mutable -> Leftover {
        // The place in the list is kept between frames. A frame of 0.25 seconds on a delay of 0.1
        // passes 0.15 to the next step. A step that stops the action keeps the later ones from
        // running.
        for (; next < steps.size() && !context.stopped; ++next) {
            const Leftover left = steps[next].Advance(context, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    });
}

Action Repeat(Action body, int times) { return Loop(std::move(body), times); }

Action RepeatForever(Action body) { return Loop(std::move(body), std::nullopt); }

Action Delay(float seconds) {
    return Over(seconds, [](Node&, float) {});
}

Action Call(std::function<void()> call) {
    return Action([call = std::move(call)](const Action::Context&, float seconds) -> Leftover {
        if (call) call();
        return seconds;
    });
}

Action FadeIn(float seconds) { return Fade(seconds, 0, kOpaque); }

Action FadeOut(float seconds) { return Fade(seconds, kOpaque, 0); }

Action FadeTo(float seconds, uint8_t opacity) { return Fade(seconds, std::nullopt, opacity); }

Action ScaleTo(float seconds, float scale) {
    return Over(seconds, [scale, started = false, from = Vec2()](Node& node, float progress) mutable {
        // Only the first step reads the starting scale; later ones would read what this action has
        // set.
        if (!std::exchange(started, true)) from = {node.ScaleX(), node.ScaleY()};
        node.SetScale(std::lerp(from.x, scale, progress), std::lerp(from.y, scale, progress));
    });
}

Action Animate(std::vector<TexturePtr> frames, float secondsPerFrame) {
    const float duration = secondsPerFrame * frames.size();
    return Over(duration, [frames = std::move(frames)](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty()) return;
        // With 4 frames, a progress of 0.5 shows index 2; a progress of 1 would give 4, which is
        // held to 3.
        sprite->SetPicture(frames[std::min(frames.size() - 1, static_cast<size_t>(progress * frames.size()))]);
    });
}

}  // namespace engine::action
