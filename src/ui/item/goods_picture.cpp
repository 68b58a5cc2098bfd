/*
 * Tries an item's own picture before the default one, and reads the player's sex through the
 * global core shell.
 */
#include "ui/item/goods_picture.h"

#include "core/core_shell.h"
#include "core/item/item.h"
#include "ui/base/vocabulary.h"

engine::Picture GoodsPicture(const KItem& item) {
    if (auto picture = SprPicture(item.m_szImageName)) return picture;
    return SprPicture(kDefaultItemImage);
}

// Without a core shell the result is 1, and nothing is read through the null pointer.
int DescFigureOfPlayer() { return g_pCoreShell && g_pCoreShell->GetGameData(GD_NPC_IS_MALE, kOwnCharacter) ? 2 : 1; }
