// A one-line banner near the top of the screen that removes itself after a second.
#pragma once

#include <string_view>

#include "engine/layer.h"

class KuiTopMessage final : public engine::Layer {
public:
    // A game text, which is shortened to fit the frame.
    explicit KuiTopMessage(std::string_view text);
};
