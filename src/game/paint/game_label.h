// A label that is given a game text in every frame, and converts it only when it changes.
#pragma once

#include <string_view>

#include "base/game_text.h"
#include "engine/label.h"

class GameLabel : public engine::Label {
public:
    explicit GameLabel(float size) : Label({}, {.size = size}) {}

    void Show(std::string_view text, engine::Color color) {
        SetColor(color);
        if (text == m_Text) return;
        m_Text = text;
        SetText(tcvn2utf8(text));
    }

private:
    GameText m_Text;
};
