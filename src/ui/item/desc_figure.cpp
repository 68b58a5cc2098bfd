#include "ui/item/desc_figure.h"

#include "core/core_shell.h"

int DescFigureOfPlayer() { return g_pCoreShell && g_pCoreShell->GetGameData(GD_NPC_IS_MALE, kOwnCharacter) ? 2 : 1; }
