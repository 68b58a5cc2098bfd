// The fixed point to fight around and the round of patrol points, on the page "Khác".
#include <string>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/world/sub_world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "ui/autoplay/auto_play.h"
#include "ui/autoplay/auto_play_fields.h"

using namespace autoplay_fields;
using namespace autoplay_tag;

namespace {

constexpr float kRowHeight = 25;
// The button inside keeps its height of 25 and is centred, which leaves 2.5 free above and below
// it.
constexpr float kRowPitch = 30;  // every entry but the first stands in a taller box
constexpr size_t kMaxMapName = 63;

// "19/17[Name]": a point's place in the units of the world map, and its map.
DisplayText PointLabel(const MapSpot& point, const GameText& mapName) {
    // A position of x = 4864 and y = 8704 reads 19/17, since the two axes are divided by different
    // units.
    return DisplayFormat("%d/%d[%s]", point.at.x / 256, point.at.y / 512, tcvn2utf8(mapName));
}

// The key is built from the id, so map 7 is looked up as "7_name".
GameText MapName(const KIniFile& mapList, int mapId) {
    return mapList.GetString("List", Format("%d_name", mapId), {}, kMaxMapName);
}

}  // namespace

void KuiAutoPlay::TakeStayPoint() {
    const int mapId = m_Shell.GetWorld().m_nMapId;
    // Stored before the title is refreshed, because ShowStayPoint reads the point back from the
    // settings. On a map id of 0 or less the point is stored but the title stays as it was.
    AI(m_Shell).m_nStayPoint = {mapId, m_Shell.GetPlayerNpc().GetMpsPos()};
    if (mapId > 0) ShowStayPoint();
}

void KuiAutoPlay::ShowStayPoint() {
    auto* button = dynamic_cast<engine::Button*>(_getWidgetByTag(kTakePoint));
    if (!button) return;
    const MapSpot& point = AI(m_Shell).m_nStayPoint;
    GameText name;
    const KSubWorld& world = m_Shell.GetWorld();
    // The current map's name is already in memory; the map list is loaded only for a point on
    // another map.
    if (point.mapId == world.m_nMapId) {
        name = world.m_strName;
    } else {
        KIniFile mapList;
        mapList.Load(kMapListFile);
        name = MapName(mapList, point.mapId);
    }
    button->SetTitle(PointLabel(point, name));
}

// `index` is the place in m_nPatrolPoint, taken from the row's tag. The entry is emptied where it
// stands and the others don't move up, so their indexes stay valid.
void KuiAutoPlay::selectedMoveMpsItemEvent(int index) {
    if (index < 0 || index >= AutoPlaySettings::kListSize) return;
    AI(m_Shell).m_nPatrolPoint[index].mapId = 0;
    LoadMapPosTable();
}

void KuiAutoPlay::LoadMapPosTable() {
    auto* list = dynamic_cast<engine::ListView*>(_getWidgetByTag(kPatrolList));
    if (!list) return;
    KIniFile mapList;
    // Loaded once per rebuild and shared by all the rows.
    mapList.Load(kMapListFile);
    m_nPatrolCount = 0;
    list->RemoveAllItems();

    const float width = list->Width();
    for (int i = 0; i < AutoPlaySettings::kListSize; ++i) {
        const MapSpot& point = AI(m_Shell).m_nPatrolPoint[i];
        if (!point.IsSet()) continue;
        // The shorter box goes by the entry's index, not the row's position: if entry 0 is empty,
        // all rows are 30 high.
        auto& row = list->AddItem<engine::Layout>(Size{width, i == 0 ? kRowHeight : kRowPitch});
        // Keeps the link to the entry, since skipped entries make row positions and indexes
        // differ.
        row.SetTag(i);
        auto& button = row.Add<engine::Button>({.at = row.GetSize().Center(), .anchor = kCenter},
                                               engine::ButtonPictures{"ui/textbg_1.png"});
        button.SetSize({width, kRowHeight});
        button.SetTitle(PointLabel(point, MapName(mapList, point.mapId)), TextLook{16, kTitleColor}.Style());
        ++m_nPatrolCount;
    }
    list->LayOutItems();
    list->ScrollToBottom();
}
