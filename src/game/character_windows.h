// Opens and feeds the character sheet, state descriptions, the skill window, the maps and the options.
#pragma once

#include "game/window_family.h"

class CharacterWindows final : public WindowFamily {
public:
    CharacterWindows(KGameWorld& world, WindowStack& windows);

    // Each does nothing while its window is open.
    void OpenRoleSheet();
    void OpenSkills();
    void OpenOptions();
    // Describes one of the timed states of the player, in place of an open description. `icon` is in screen units.
    void OpenStateDesc(int skillId, const engine::Rect& icon);
    // A tap on the minimap: closes the area map or, if the map has a picture, opens it.
    void maxmapCallBackFunc();
    // The world map's button: closes the world map or opens it.
    void worldmapCallback();

private:
    // character_windows_sheet.cpp
    void SubscribeSheets();
};
