// The life bar over a character, with its level at the left end. Its origin is the middle of the frame.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

class KNpc;

class LifeBar : public engine::Node {
public:
    // The frame, and the level of anyone but a player, stay as they are now.
    explicit LifeBar(const KNpc& npc);

    void Refresh(const KNpc& npc);

private:
    engine::ProgressBar* m_pBar;
    engine::Label* m_pLevel;
    int m_nLevel;
    int m_nStyle = -1;
    int m_nColor = -1;
};
