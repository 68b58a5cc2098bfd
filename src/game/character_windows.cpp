/*
 * Builds the family, then subscribes its handler for skill changes.
 */
#include "game/character_windows.h"

CharacterWindows::CharacterWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    SubscribeSheets();
}
