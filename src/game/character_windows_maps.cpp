// The maps and the options of the character's family of windows.
#include "game/character_windows.h"

#include "game/game_world.h"
#include "game/paint/map_view.h"
#include "ui/misc/area_map.h"
#include "ui/misc/options.h"
#include "ui/misc/world_map.h"

void CharacterWindows::OpenOptions() {
    if (!m_Windows.Find(WindowTag::Options)) m_Windows.Open<KuiOptions>(WindowTag::Options, m_Shell, m_World);
}

void CharacterWindows::maxmapCallBackFunc() {
    // An open map is closed before the picture is asked about, so it can be closed even where the
    // current map has none.
    if (m_Windows.Find(WindowTag::MaxMap)) return m_Windows.Remove(WindowTag::MaxMap);
    if (m_World.Map().MiniMap().IsPictureShown()) m_Windows.Open<KuiMaxMap>(WindowTag::MaxMap, m_Shell);
}

void CharacterWindows::worldmapCallback() {
    // The same toggle as for the area map, but opening it has no condition.
    if (m_Windows.Find(WindowTag::WorldMap)) return m_Windows.Remove(WindowTag::WorldMap);
    m_Windows.Open<KuiWorldMap>(WindowTag::WorldMap);
}
