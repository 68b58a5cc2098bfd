// The view interface through which the core and the scene place paint. Render thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "scene/paint_records.h"

// The things that MoveObject keeps a container for.
enum class ContainerKind { Missile = 3, Character = 4, GroundObject = 6 };

// A character's container 0 holds its body; containers 1 to kAfterImageCount hold its after-images.
inline constexpr int kAfterImageCount = 7;

// A body part is drawn only when it is handed over with its own group.
enum class PartGroup { None = 0, Helm = 1, Armor = 2, Weapon = 3, Horse = 4, ArmorVariant = 5 };

constexpr PartGroup GroupOfBodyPart(int part) {
    constexpr PartGroup kGroups[] = {PartGroup::Helm, PartGroup::Armor, PartGroup::Weapon, PartGroup::ArmorVariant,
                                     PartGroup::Horse};
    return part >= 0 && part < 15 ? kGroups[part / 3] : PartGroup::None;
}

// Where a state effect lies relative to the body.
enum class StatePlace { Head = 1, BeforeBody = 2, BehindBody = 3, Feet = 4 };

// The windows that show a character's figure.
enum class FigureView { Dialogue = 1, ItemWindow = 2 };

enum class MarkerKind { Dot = 0, NamedDot = 1, Name = 2, Picture = 3 };

// The slot for which DrawPrimitives_NpcBlood removes all of a character's flying numbers.
inline constexpr int kAllFlyingNumbers = -1;

// Indices are pool indices, and one out of range is ignored. No call reports failure.
class IRenderBridge {
public:
    virtual ~IRenderBridge() = default;

    // Creates, places or removes the container of a thing at a map point. A character or missile is drawn in the
    // frames in which its container is placed, in the order of these calls.
    virtual void MoveObject(ContainerKind kind, int index, int part, bool remove, int x, int y, int z) = 0;
    // Removes every map sprite but the skill specials and the minimap markers.
    virtual void FreeAllSprite() = 0;
    // Removes the ground, the buildings and the above-head images; the next paint makes them again.
    virtual void FreeScenery() = 0;

    // Characters. All but the overlay and the flying numbers need the character's container.

    // One body part, at place `order` of the draw order. A null record hides the whole container.
    virtual void DrawPrimitives_NpcRes(int npc, int container, const KRUImage* record, PartGroup group, int part,
                                       int order) = 0;
    virtual void DrawPrimitives_Shadow(int npc, const KRUImage& record) = 0;
    virtual void DrawPrimitives_SpecialSpr(int npc, const KRUImage& record) = 0;
    virtual void DrawPrimitives_State(int npc, int state, const KRUImage& record, StatePlace place) = 0;
    virtual void RemoveSpriteByIdx(int npc, int state) = 0;
    virtual void DrawPrimitives_MenuState(int npc, int slot, const KRUImage& record) = 0;
    virtual void RemoveMenuByIdx(int npc, int slot) = 0;
    // The overlay: name, title, life bar and bubbles.
    virtual void DrawPrimitives_NpcOther(int npc, int kind, bool remove) = 0;
    // One digit of a flying number, under a slot of the caller's choice.
    virtual void DrawPrimitives_NpcBlood(int npc, int slot, const KRUImage* record, bool remove) = 0;
    // Hands one part of a figure to the open window of that kind.
    virtual void DrawPrimitives_Custom(FigureView view, const KRUImage& record, PartGroup group, int part,
                                       int order) = 0;

    // Missiles, skill specials and ground objects.

    virtual void DrawPrimitives_Miss(int missile, const KRUImage& record) = 0;
    virtual void DrawPrimitives_SkillSpecial(int special, int sub, const KRUImage* record, bool remove) = 0;
    // The name is a game text; an empty one leaves the label as it is.
    virtual void DrawPrimitives_Obj(int object, const KRUImage& record, KRColor nameColor, std::string_view name) = 0;

    // The minimap. A marker's point is in screen units from the top left; the name is a game text.

    virtual void DrawPrimitives_RolePoint(const KRUImage& record, MarkerKind kind, int index, int z,
                                          std::string_view name = {}) = 0;
    virtual void HideRolePoint(int index) = 0;
    // The view is the part of the map that the markers were placed in, in picture pixels from the map origin; the
    // picture shows that part.
    virtual void DrawPrimitives_MiniMap(const RECT& mapRegions, const std::string& picturePath, const RECT& view) = 0;

    // The scene place's pass. What is not painted between its beginning and its end is not shown.

    virtual void BeginMapPass() = 0;
    virtual void EndMapPass() = 0;
    virtual void DrawPrimitives_MapBackground(const std::string& picturePath, KRPosition2 position) = 0;
    // The whole ground of a region; it is drawn again only when there are more records than before.
    virtual void DrawPrimitives_Map(KRPosition2 region, std::span<const KRUGroundImage> records) = 0;
    virtual void DrawPrimitives_BigMap(const KRUImage4& building) = 0;
    virtual void DrawAboveHead(const KRUImage4& image) = 0;
};

// The installed view; while it is null nothing is painted.
inline IRenderBridge* g_pRenderBridge = nullptr;

// The map zoom; 1 when not zoomed.
inline float g_nMapScale = 1.0f;
