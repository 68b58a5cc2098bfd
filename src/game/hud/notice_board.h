// What waits for the player's attention: the server's standing notice with its countdown, and the icon of requests.
#pragma once

#include <cstdint>

#include "base/game_text.h"
#include "engine/node.h"

class KGameWorld;

namespace engine {
class Label;
}

class NoticeBoard final : public engine::Node {
public:
    explicit NoticeBoard(KGameWorld& world);

    // Shows a text that is not yet encoded. The countdown starts from `seconds`; 0 ends it, and less leaves it alone.
    void UpdateImmediaText(const GameText& text, int seconds);
    void Refresh();

private:
    KGameWorld& m_World;
    engine::Label& m_TimerLabel;
    engine::Label& m_ImmediateText;
    engine::Node* m_pNoticeItem = nullptr;
    engine::Label* m_pNoticeCount = nullptr;
    int64_t m_nTimerStart = 0;  // wall-clock seconds
    int64_t m_nTimerEnd = 0;
};
