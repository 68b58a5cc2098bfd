// A ground object: scenery, a corpse, a chest, a door, a trap, or a dropped item or money.
#pragma once

#include <array>
#include <cstdint>

#include "base/game_text.h"
#include "core/npc/graphics/spr_control.h"
#include "scene/geometry.h"
#include "scene/paint_records.h"

class KTabFile;

inline constexpr int MAX_OBJECT = 256;  // slots of the pool; slot 0 means "no object"

constexpr bool IsObjectIndex(int index) { return index > 0 && index < MAX_OBJECT; }

enum ObjectKind : int {
    OBJ_MAP_OBJECT = 0,
    OBJ_BODY = 1,
    OBJ_BOX = 2,
    OBJ_ITEM = 3,
    OBJ_MONEY = 4,
    OBJ_LOOP_SOUND = 5,
    OBJ_RAND_SOUND = 6,
    OBJ_LIGHT = 7,
    OBJ_DOOR = 8,
    OBJ_TRAP = 9,
    OBJ_PROP = 10,
    OBJ_OBSTACLE = 11,
};

// An open prop is used up, and not drawn.
enum ObjectState : int { OBJ_STATE_CLOSED = 0, OBJ_STATE_OPEN = 1 };

// What the server tells about a dropped item or money.
struct KObjItemInfo {
    int itemId = 0;
    int amount = 0;  // of money
    int width = 0;   // bag cells
    int height = 0;
    int quality = 0;  // picks the colour of the name
    int genre = 0;
    int detail = 0;
    bool dropping = false;  // plays the drop animation
    uint32_t owner = 0;     // server id
    GameText name{};        // replaces the table's unless empty
};

class KObj {
public:
    void Release() { *this = KObj(); }

    // False for the current direction and for one outside 0..63.
    bool SetDir(int direction);
    // Negative states are ignored.
    void SetState(int state);

    // The server's id: 0 for an object of the region's file, -1 in a free slot. Set by KObjSet::SetWorldID.
    int GetID() const { return m_nID; }
    ObjectKind GetKind() const { return m_nKind; }
    bool IsPickable() const { return m_nKind == OBJ_ITEM || m_nKind == OBJ_MONEY; }
    MapPoint GetMpsPos() const;
    // To a character, in map units.
    int GetDistanceSquare(int npc) const;

    // One logic step; the object may remove itself.
    void Activate();
    void Draw() const;
    // Takes it off the screen and out of its region, and frees its slot.
    void Remove();

    int m_nIndex = 0;  // own slot in Object; 0 while the slot is free
    int m_nDataID = 0;
    ObjectKind m_nKind = OBJ_MAP_OBJECT;
    int m_nRegionId = kNoRegion;
    RegionPosition m_Place;
    int m_nDir = 0;
    int m_nState = OBJ_STATE_CLOSED;
    int m_nLifeTime = 0;  // steps left to a corpse, an item or money
    int m_nHeight = 0;    // as drawn, for picking it by touch
    int m_nObstacle = 0;  // the obstacle kind that it puts on its cell, when positive
    GameText m_strName;
    KRColor m_NameColor{255, 255, 255};
    KObjItemInfo m_ItemInfo;

private:
    friend class KObjSet;

    static constexpr size_t kMaxNameLength = 79;

    enum class ItemMotion { Idle, Dropping, Shimmering };

    void LoadFromTable(const KTabFile& table, int row);
    void Animate();
    void AnimateItem();
    bool OutlivesStep();

    int m_nID = -1;
    KSprControl m_Image;
    KSprControl m_DropImage;
    ItemMotion m_ItemMotion = ItemMotion::Idle;
    bool m_bAlwaysShimmers = false;
    bool m_bHidden = false;
};

extern std::array<KObj, MAX_OBJECT> Object;
