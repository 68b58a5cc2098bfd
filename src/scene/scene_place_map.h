// The minimap of the current map: its picture, the dots of the characters and the server's flag markers.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "scene/paint_records.h"

class ISceneWorld;
class KIniFile;
struct SceneCharacter;

// Map units to one pixel of a map picture.
inline constexpr int kMapPictureUnitsX = 16;
inline constexpr int kMapPictureUnitsY = 32;

// What the minimap shows. Characters need both of their bits.
inline constexpr uint32_t kMiniMapPicture = 1;
inline constexpr uint32_t kMiniMapCharacters = 2;
inline constexpr uint32_t kMiniMapTeam = 4;
inline constexpr uint32_t kMiniMapEverything = kMiniMapPicture | kMiniMapCharacters | kMiniMapTeam;

// A marker that the server placed on the map.
struct KMapFlag {
    static constexpr int kText = 1;
    static constexpr int kPicture = 2;

    int nId = 0;
    int nKind = 0;
    std::string szName;  // a game text, or the path of a sprite file
    int nX = 0;          // pixels of the map picture
    int nY = 0;
};

extern std::list<KMapFlag> m_mapFlagMap;

// The picture path and the rectangle, in regions, of the map whose minimap was painted last.
extern std::string maxMapPicPath;
extern RECT maxMapRc;

class KScenePlaceMapC {
public:
    void Load(const KIniFile& worldFile, const std::string& folder);
    // Also lets go of every sprite image, which the next map reads anew.
    void Free();

    void SetFocusPosition(int x, int y, bool recentre);
    void SetSize(int width, int height);
    void SetShowElemsFlag(uint32_t flags);

    // The point is the minimap's top-left corner, in screen units from the top left.
    void PaintMap(int x, int y, const ISceneWorld& world) const;

    // "id,kind,x,y,name" with the point in cells. Id -1 always adds a marker, and id -2 removes them all.
    void SetFlagMap(std::string_view text) const;

private:
    void LoadPicture(const std::string& folder);
    void Recentre();
    void SetFocusMax();
    void PaintCharacters(KRPosition2 corner, const ISceneWorld& world) const;
    void PaintPlayerArrow(KRPosition2 corner, const ISceneWorld& world) const;
    std::optional<KRPosition2> MarkerPosition(const SceneCharacter& character, KRPosition2 corner) const;

    bool m_bValid = false;
    std::string m_szPicture;
    KRPosition2 m_PicSize;    // pixels
    KRPosition2 m_Size;       // pixels
    KRPosition2 m_Focus;      // map units, as are the next three
    KRPosition2 m_PicOrigin;  // moves with the focus; the greatest focus is worked out again when it does
    KRPosition2 m_FocusMin;
    KRPosition2 m_FocusMax;
    uint32_t m_nShowFlags = 0;
    RECT m_View;     // the shown part of the map, in picture pixels from the map origin
    RECT m_MapRect;  // regions
};
