// Opens and feeds NPC talk, task offers, the quest book, confirmation boxes, messages, the news tickers and the puzzle.
#pragma once

#include <optional>

#include "game/window_family.h"

// The kind of a confirmation box that only tells something.
inline constexpr int kPlainInformation = -1;

class DialogueWindows final : public WindowFamily {
public:
    DialogueWindows(KGameWorld& world, WindowStack& windows);

    // Opens, hides or shows the quest book.
    void ToggleTaskInfo();
    // Has the quest book, if there is one, ask again for the task that it shows.
    void ReloadCurTask();
    // Takes the confirmation box away if it is of this kind.
    void CloseInformation(int kind);
    // The confirmation box, in place of an open one. `kind` is a SystemMessageSubKind or kPlainInformation.
    void OpenInformation(const GameText& text, int kind, const std::optional<KUiPlayerItem>& player = {});
    // Adds a line, already rid of control codes, to the system message strip, and shows the strip.
    void ShowSysMessage(const GameText& text);
    void ShowTopMessage(const GameText& text);
};
