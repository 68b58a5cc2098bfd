// Opens and feeds NPC talk, task offers, the quest book, confirmation boxes, messages, the news tickers and the puzzle.
#pragma once

#include <optional>
#include <vector>

#include "game/window_family.h"
#include "ui/misc/information.h"

class DialogueWindows final : public WindowFamily {
public:
    DialogueWindows(KGameWorld& world, WindowStack& windows);

    // Pages to read in the talk window, in place of an open one. Nothing without pages. The client's own notices keep
    // their line feeds.
    void CreatNpcTalk(std::vector<KUiInformationParam> pages, bool keepLineFeeds = false);

    // Opens, hides or shows the quest book.
    void ToggleTaskInfo();
    // Each reaches the quest book, shown or hidden, if there is one.
    void UpdateTaskIndex(const KTaskIndex& task);
    void UpdateTaskInfo(const KTaskInfo& entry);
    void ReloadCurTask();

    // The confirmation box, in place of an open one. `kind` is a SystemMessageSubKind, or kPlainInformation for a box
    // whose button leaves the game.
    void OpenInformation(const GameText& text, int kind, const std::optional<KUiPlayerItem>& player = {});
    // Takes the confirmation box away if it is of this kind.
    void CloseInformation(int kind);
    // Adds a line, already rid of control codes, to the system message strip, and shows the strip.
    void ShowSysMessage(const GameText& text);
    void ShowTopMessage(const GameText& text);

    void DrawPrimitives_Custom(FigureView view, const KRUImage& record, PartGroup group, int part, int order) override;

private:
    void AddNewsTickers();
    void showCaptchaView(int pictureId);
};
