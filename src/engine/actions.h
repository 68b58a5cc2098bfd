// Changes that a node makes over time:
//
//     using namespace engine::action;
//     icon.RunAction(RepeatForever(Sequence({FadeTo(0.5f, 88), FadeIn(1)})));
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/texture.h"

namespace engine {

class Node;

// A value: copies run independently, so one action can be given to many nodes.
class Action {
public:
    struct Context {
        Node& node;
        const bool& stopped;  // set as soon as the action is stopped, even from inside itself
    };
    // Advances by `seconds`. When that finishes the action, gives the seconds left over.
    using Step = std::function<std::optional<float>(const Context& context, float seconds)>;

    explicit Action(Step step) : m_step(std::move(step)) {}

    std::optional<float> Advance(const Context& context, float seconds) { return m_step(context, seconds); }

private:
    Step m_step;
};

namespace action {

Action Sequence(std::vector<Action> steps);
Action Repeat(Action body, int times);
Action RepeatForever(Action body);
Action Delay(float seconds);
Action Call(std::function<void()> call);

// FadeIn starts from transparent and FadeOut from opaque; the others start from what the node has.
Action FadeIn(float seconds);
Action FadeOut(float seconds);
Action FadeTo(float seconds, uint8_t opacity);
Action ScaleTo(float seconds, float scale);

// Shows the frames in turn on a Sprite.
Action Animate(std::vector<TexturePtr> frames, float secondsPerFrame);

}  // namespace action
}  // namespace engine
