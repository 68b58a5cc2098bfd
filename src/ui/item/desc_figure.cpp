/*
 * Turns the core's answer about the sex of the player's own character into a figure constant.
 */
#include "ui/item/desc_figure.h"

#include "core/core_shell.h"
#include "ui/item/item_desc_rows.h"

int DescFigureOfPlayer(iCoreShell& shell) {
    return shell.GetGameData(GD_NPC_IS_MALE, kOwnCharacter) ? FIGURE_MALE : FIGURE_FEMALE;
}
