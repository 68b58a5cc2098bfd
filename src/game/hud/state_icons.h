// The row of the player's timed states under the role-state panel, each icon with the time that it has left.
#pragma once

#include <optional>

#include "base/game_text.h"
#include "engine/node.h"
#include "engine/texture.h"

class KNpc;

namespace engine {
class Sprite;
}

// What is left of a state, from logic steps: "2s", "3m", "1h", "2d".
DisplayText StateTimeText(int steps);

class StateIcons final : public engine::Node {
public:
    // Icons are keyed by their skill id; this marker, shown when more states are in force than fit, is not.
    static constexpr int kShownIcons = 5;

    StateIcons();

    void Show(const KNpc& player);

    struct Hit {
        int skillId;
        engine::Rect icon;  // in screen units
    };
    // The state whose icon lies under a point of the screen.
    std::optional<Hit> IconAt(engine::Vec2 point) const;

private:
    engine::Sprite& IconOf(int skillId, const engine::Picture& picture);

    engine::Sprite* m_pExpandStateSprite = nullptr;
};
