#include "game/dialogue_windows.h"

DialogueWindows::DialogueWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {}

void DialogueWindows::ToggleTaskInfo() {}
void DialogueWindows::OpenInformation(const GameText&, int, const std::optional<KUiPlayerItem>&) {}
void DialogueWindows::ShowSysMessage(const GameText&) {}
void DialogueWindows::ShowTopMessage(const GameText&) {}
