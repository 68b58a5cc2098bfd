// The hand picker of a rock-paper-scissors wager, inside the trade window: three hand buttons, a slot for the player's
// hand and one for the partner's, both names and the outcome. It decides nothing; the server settles the stakes.
#pragma once

#include <functional>

#include "base/game_text.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/widgets/button.h"

class iCoreShell;

// Hands are numbered alike in the buttons' tags, the pictures, what the core is sent and what comes back.
enum WagerHand { HAND_NONE = -1, HAND_ROCK = 0, HAND_PAPER = 1, HAND_SCISSORS = 2 };

class KuiPlayerFolk final : public engine::Node {
public:
    static constexpr int kOwnSlotTag = 2001;
    static constexpr int kPartnerSlotTag = 2002;
    // The outcome stays this long before both slots are emptied.
    static constexpr float kOutcomeSeconds = 2;

    // `onChoose` gets each hand that the player picks while it may.
    KuiPlayerFolk(iCoreShell& shell, const GameText& partnerName, std::function<void(int hand)> onChoose);

    // Shows a hand, or none, in the own slot or the partner's, with or without the highlight.
    void setChoise(int hand, bool ownSide, bool highlight);
    // A tap on a hand button; nothing unless the own side is locked and has not played yet.
    void onSelect(int hand);
    // With a hand of the partner's: shows it and, when the player has picked one, the outcome for a while. Without one:
    // shows the player's own hand again.
    void setDestFolk(int partnerHand, bool highlight);
    void resetGame();

    int OwnHand() const { return m_nOwnHand; }
    bool IsOutcomeShown() const { return m_Result.IsVisible(); }
    const engine::Sprite& Result() const { return m_Result; }

private:
    iCoreShell& m_Shell;
    std::function<void(int hand)> m_OnChoose;
    engine::Sprite& m_Result;
    engine::Node& m_ResultCaption;
    int m_nOwnHand = HAND_NONE;
};
