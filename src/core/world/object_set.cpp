/*
 * Hands out the slots of Object and finds objects by server id or by touch. AddData and Remove
 * move an index between the free list and the used list. ClientAdd is the full way in: it takes a
 * slot, loads the table row, applies the id, direction, state and item details, and then enters
 * the object in its region. Objects from region files take the same path with id 0. Init must come
 * first, since it fills the free list and loads the table that objects are built from.
 */
#include "core/world/object_set.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/byte_reader.h"
#include "base/ini_file.h"
#include "base/pak_file.h"
#include "core/world/object_format.h"
#include "core/world/sub_world.h"
#include "scene/region_files.h"

KObjSet ObjSet;

namespace {

// Smaller ids are stored in the object but not in the id map, so FindID does not find them.
constexpr int kFirstServerId = 1000;
constexpr int kSightHeight = 120;  // of the second point on the line of sight
constexpr int kTouchMargin = 40;   // map units above an object's height that still pick it

bool CanBeTouched(const KObj& object) {
    const ObjectKind kind = object.GetKind();
    return object.IsPickable() || kind == OBJ_BOX || kind == OBJ_DOOR || kind == OBJ_PROP;
}

}  // namespace

// Only the object table decides the result; without the colour file every name colour stays white.
bool KObjSet::Init() {
    m_UseIdx.Init(MAX_OBJECT);
    m_FreeIdx.InitFull(MAX_OBJECT);
    m_IndexOfId.clear();
    LoadNameColors();
    return m_ObjectTable.Load("\\settings\\obj\\ObjData.txt");
}

void KObjSet::LoadNameColors() {
    m_NameColors.fill({255, 255, 255});
    KIniFile ini;
    if (!ini.Load("\\settings\\obj\\ObjNameColor.ini")) return;
    const int count = std::min(ini.GetInteger("List", "Count"), kNameColorCount);
    for (int i = 0; i < count; ++i) {
        const auto component = [&](const char* key) {
            return static_cast<uint8_t>(ini.GetInteger(std::to_string(i), key));
        };
        m_NameColors[i] = {component("R"), component("G"), component("B")};
    }
}

KRColor KObjSet::GetNameRgb(int quality) const {
    // A quality outside the table takes the colour of quality 0.
    return m_NameColors[quality >= 0 && quality < kNameColorCount ? quality : 0];
}

uint32_t KObjSet::GetNameColor(int quality) const {
    const KRColor color = GetNameRgb(quality);
    // Red goes in the lowest byte: {255, 128, 0} gives 0x0080FF.
    return static_cast<uint32_t>(color.r | color.g << 8 | color.b << 16);
}

int KObjSet::FindFree() const { return m_FreeIdx.GetFirst(); }

int KObjSet::FindID(int serverId) const {
    const auto found = m_IndexOfId.find(serverId);
    return found == m_IndexOfId.end() ? 0 : found->second;
}

int KObjSet::GetNextIdx(int index) const { return m_UseIdx.GetNext(index); }

int KObjSet::SearchObjAt(int viewX, int viewY, int range) const {
    const MapPoint ground = CurrentWorld().GetMpsByLocalPosition(viewX, viewY);
    const MapPoint raised = CurrentWorld().GetMpsByLocalPosition(viewX, viewY, kSightHeight);

    int nearest = 0;
    // Starting from the range means that a hit must be nearer than it. Of equal distances the
    // first one met is kept.
    int64_t best = range;
    for (const int index : m_UseIdx) {
        const KObj& object = Object[index];
        if (object.m_Place.region == kNoRegion || !CanBeTouched(object)) continue;
        const MapPoint at = object.GetMpsPos();
        // The touched ground point must lie between the object's base and its height plus the
        // margin above it: with y 1000 and height 60, from 900 to 1000.
        if (ground.y > at.y || ground.y < int64_t{at.y} - object.m_nHeight - kTouchMargin) continue;

        const int64_t drift = int64_t{ground.x - raised.x} * (ground.y - at.y) / (ground.y - raised.y);
        const int64_t distance = std::abs(ground.x - at.x + drift);
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

// Data ids start at 1 and sit one row further down, so a table of 11 rows holds ids 1 to 10.
bool KObjSet::HasData(int dataId) const { return dataId > 0 && dataId < m_ObjectTable.GetHeight(); }

// Needs the whole word, unlike LoadFromTable, which goes by the first four letters. A row with a
// shortened word has no kind here.
std::optional<ObjectKind> KObjSet::GetDataIDKind(int dataId) const {
    if (!HasData(dataId)) return std::nullopt;
    const auto found = std::ranges::find(kObjectKindNames, m_ObjectTable.GetValue(dataId + 1, OBJ_COLUMN_KIND));
    if (found == kObjectKindNames.end()) return std::nullopt;
    return static_cast<ObjectKind>(found - kObjectKindNames.begin());
}

// The kinds that ClientAddRegionObj takes from a region's list; it passes over the rest.
bool KObjSet::CheckClientKind(ObjectKind kind) {
    return kind == OBJ_MAP_OBJECT || kind == OBJ_BODY || kind == OBJ_LOOP_SOUND || kind == OBJ_RAND_SOUND ||
           kind == OBJ_LIGHT;
}

int KObjSet::AddData(int dataId, const RegionPosition& place) {
    const int index = FindFree();
    // All is checked before the slot is taken, so a failure leaves both lists as they were.
    if (!HasData(dataId) || place.region == kNoRegion || index == 0) return -1;
    m_FreeIdx.Remove(index);
    m_UseIdx.Insert(index);

    KObj& object = Object[index];
    // Clears what LoadFromTable does not set, such as the state and the item motion. It also
    // zeroes m_nIndex, which is why that is written later.
    object.Release();
    object.LoadFromTable(m_ObjectTable, dataId + 1);
    object.m_nIndex = index;
    object.m_nDataID = dataId;
    object.m_Place = place;
    object.m_nRegionId = CurrentWorld().m_Region[place.region].m_nRegionId;
    return index;
}

void KObjSet::SetWorldID(int index, int serverId) {
    Object[index].m_nID = std::max(serverId, 0);
    if (serverId >= kFirstServerId) m_IndexOfId[serverId] = index;
}

int KObjSet::ClientAdd(int serverId, int dataId, int state, int direction, int frame, int mapX, int mapY,
                       const KObjItemInfo& info) {
    const int index = AddData(dataId, CurrentWorld().Mps2Map(mapX, mapY));
    if (index < 0) return -1;

    KObj& object = Object[index];
    SetWorldID(index, serverId);
    // A direction outside 0..63 is refused, and the one from the table stays.
    object.SetDir(direction);
    object.SetState(state);
    if (object.m_nKind == OBJ_ITEM && info.dropping) {
        object.m_ItemMotion = KObj::ItemMotion::Dropping;
        // A frame above 0 joins a drop that is already under way.
        if (frame > 0) object.m_DropImage.SetCurFrame(frame);
    }
    object.m_ItemInfo = info;
    object.m_NameColor = GetNameRgb(info.quality);
    if (!info.name.empty()) object.m_strName = info.name.substr(0, KObj::kMaxNameLength);

    CurrentWorld().m_Region[object.m_Place.region].AddObj(index);
    return index;
}

bool KObjSet::ClientAddRegionObj(std::span<const uint8_t> list) {
    ByteReader reader(list);
    const auto head = reader.Read<RegionObjectsHead>();
    if (!head) return false;

    for (uint32_t i = 0; i < head->count; ++i) {
        const auto record = reader.Read<RegionObjectRecord>();
        // The first record that is cut short ends the list, even if the count promises more.
        // Objects added before it stay, and the result is still true.
        if (!record || !reader.Skip(record->nameLength)) break;
        const auto kind = GetDataIDKind(record->dataId);
        if (kind && CheckClientKind(*kind)) {
            ClientAdd(0, record->dataId, record->state, record->direction, 0, record->x, record->y, {});
        }
    }
    return true;
}

bool KObjSet::ClientLoadRegionObj(std::string_view mapFolder, int regionX, int regionY) {
    const auto file = ReadGameFile(RegionFilePath(mapFolder, {regionX, regionY}, kRegionObjectFileName));
    return file && ClientAddRegionObj(*file);
}

void KObjSet::Remove(int index) {
    if (!m_UseIdx.Contains(index)) return;
    // The region and the id map are dealt with first, while the object still has its place and id;
    // Release wipes both.
    KRegion::RemoveObj(index);
    // The id may have passed to a newer object: if 5000 was given to slot 7 and then to slot 9,
    // removing slot 7 must leave the entry for 9.
    if (FindID(Object[index].m_nID) == index) m_IndexOfId.erase(Object[index].m_nID);
    Object[index].Release();
    m_UseIdx.Remove(index);
    m_FreeIdx.Insert(index);
}
