#include "game/character_windows.h"

CharacterWindows::CharacterWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {}

void CharacterWindows::OpenRoleSheet() {}
void CharacterWindows::OpenSkills() {}
void CharacterWindows::OpenStateDesc(int, const engine::Rect&) {}
