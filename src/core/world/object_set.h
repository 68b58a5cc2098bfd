// Owns the pool of ground objects: makes them from the object table, finds them and frees them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "base/link_array.h"
#include "base/tab_file.h"
#include "core/world/object.h"

class KObjSet {
public:
    // False when the object table is missing.
    bool Init();

    // These give a pool index, or 0.
    int FindFree() const;
    // Server ids begin at 1000.
    int FindID(int serverId) const;
    // The object that can be touched under a view point, less than `range` from the line of sight.
    int SearchObjAt(int viewX, int viewY, int range) const;
    // Walks the used slots; starts and ends with 0.
    int GetNextIdx(int index) const;

    // Puts an object on the map and gives its index; -1 for an unknown data id, a full pool or a point outside the
    // loaded regions. A negative state or direction keeps the table's.
    int ClientAdd(int serverId, int dataId, int state, int direction, int frame, int mapX, int mapY,
                  const KObjItemInfo& info);
    // Adds those objects of a region's object list that the server does not manage.
    bool ClientAddRegionObj(std::span<const uint8_t> list);
    // The same from the region's own object file, as older maps have it.
    bool ClientLoadRegionObj(std::string_view mapFolder, int regionX, int regionY);
    // Takes an object out of its region and frees its slot. KObj::Remove also takes it off the screen.
    void Remove(int index);

    std::optional<ObjectKind> GetDataIDKind(int dataId) const;
    // Whether objects of this kind come from the map and not from the server.
    static bool CheckClientKind(ObjectKind kind);
    // As 0x00BBGGRR. A quality outside the table has the colour of quality 0.
    uint32_t GetNameColor(int quality) const;
    KRColor GetNameRgb(int quality) const;

private:
    static constexpr int kNameColorCount = 16;

    bool HasData(int dataId) const;
    int AddData(int dataId, const RegionPosition& place);
    void SetWorldID(int index, int serverId);
    void LoadNameColors();

    KTabFile m_ObjectTable;
    std::array<KRColor, kNameColorCount> m_NameColors;
    KLinkArray m_UseIdx;
    KLinkArray m_FreeIdx;
    std::unordered_map<int, int> m_IndexOfId;
};

extern KObjSet ObjSet;
