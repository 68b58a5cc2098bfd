// What the scene place reads of the world it draws, and the one order it passes on. The core supplies it, so that the
// scene lies below the core and knows none of its characters, players or options.
#pragma once

#include <optional>
#include <string>

#include "scene/geometry.h"
#include "scene/paint_records.h"
#include "scene/scene_place.h"

// A character as the minimap shows it.
struct SceneCharacter {
    enum class Kind { Other, Fighter, Dialoguer, Player };

    int index = 0;               // in the core's pool, as the render bridge knows it too
    std::optional<MapPoint> at;  // nothing while it is off the map
    int direction = 0;           // of the 64
    Kind kind = Kind::Other;
    bool own = false;       // the player's own character
    bool unseen = false;    // invisible, or of the hidden camp and not the player's own
    bool grouped = false;   // it and the player's own character both belong to a group
    bool ally = false;      // the player's ally; only asked where the dot's colour depends on it
    bool teamMate = false;  // a player of the own team
};

class ISceneWorld {
public:
    virtual ~ISceneWorld() = default;

    // The sizes of the pools of characters and missiles: the draw order keeps a place for every index of each.
    virtual int CharacterSlots() const = 0;
    virtual int MissileSlots() const = 0;

    // The name of the map that the world is in, a game text.
    virtual std::string PlaceName() const = 0;

    // The world's view follows the scene's focus, in map units.
    virtual void LookAt(KRPosition2 focus) = 0;

    // Paints a character or a missile at its place in the draw order, a map point.
    virtual void DrawObject(SceneObjectKind kind, int index, int x, int y, int z) = 0;

    // The player's own character: only its index, point and direction are filled in.
    virtual SceneCharacter Player() const = 0;
    // Walks the characters of the world, the own one among them, in the pool's order; 0 starts and ends the walk.
    virtual int NextCharacter(int index) const = 0;
    virtual SceneCharacter Character(int index) const = 0;

    virtual bool ShowsScenery() const = 0;
    // Whether buildings and trees move through their frames.
    virtual bool AnimatesScenery() const = 0;

    // Starts the player's automatic walk to a point in map-picture pixels: x in 16 map units, y in 32.
    virtual void WalkTo(int x, int y) = 0;
    // The map point under a point of the view, z units above the ground.
    virtual MapPoint ViewToMap(int x, int y, int z) const = 0;
};
