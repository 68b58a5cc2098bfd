// The confirmation box: answers an invitation, chooses how to come back after death, or just tells something.
#pragma once

#include <string_view>

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

// The kind of a box that only tells something. Every other kind is a SystemMessageSubKind.
inline constexpr int kPlainInformation = -1;

// It sends the player's answer to the core itself.
class KuiInformation final : public KuiWindow {
public:
    // The text is a game text. `player` is whoever waits for the answer.
    KuiInformation(iCoreShell& shell, std::string_view text, int kind, KUiPlayerItem player = {});

    int Kind() const { return m_nKind; }

private:
    void AddChoice(std::string_view title, float x, int request, bool accept);
    void Reply(int request, bool accept) const;

    iCoreShell& m_Shell;
    engine::Sprite& m_Box;
    int m_nKind;
    KUiPlayerItem m_Player;
};
