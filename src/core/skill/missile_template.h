// The rows of the missile table, from which skills make their missiles.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/npc/graphics/sprite_animation.h"
#include "scene/paint_records.h"

class KTabFile;

// The size of the missile pool and of the template table; neither uses entry 0.
inline constexpr int MAX_MISSLE = 500;

constexpr bool IsMissleIndex(int index) { return index > 0 && index < MAX_MISSLE; }

enum eMissleStatus : uint8_t { MS_WAIT, MS_FLY, MS_VANISH, MS_COLLISION, MS_COUNT };

// A missile of any other kind does not move.
enum eMissleMoveKind : int {
    MOVE_STAND = 0,
    MOVE_LINE = 1,
    MOVE_CIRCLE = 3,
    MOVE_SPIRAL = 4,
    MOVE_HOMING = 5,
    MOVE_PARABOLA = 7,
    MOVE_SINGLE_LINE = 8,
    MOVE_ROLL_BACK = 100,
};

// What one state of a missile looks and sounds like. The interval is that of a single frame.
struct KMissleStateLook {
    SpriteAnimation animation;
    std::string sound;  // the file that the audio engine plays
};

using KMissleLook = std::array<KMissleStateLook, MS_COUNT>;

struct KMissleLooping {
    bool loopPlay = false;
    // After its opening frames, the flight repeats those from subStart up to subStop.
    bool subLoop = false;
    int subStart = 0;
    int subStop = 0;
};

// The values that a missile takes from its template, and that its skill and its flight may then change.
struct KMissleSettings {
    eMissleMoveKind moveKind = MOVE_STAND;
    int speed = 0;  // map units a step
    int lifeTime = 0;
    int heightAcceleration = 0;  // 1/1024 map units
    int collideRange = 0;        // cells
    uint16_t lightRadius = 50;
    bool staysOnLauncher = false;
    bool autoExplode = false;

    int param1 = 0;  // circle, spiral: turns toward growing directions
    int param2 = 0;  // circle, spiral: stays where it was launched
    int param3 = 0;  // homing: steps between two aims
    int height = 0;  // these two in 1/1024 map units
    int heightSpeed = 0;

    int damageRange = 0;  // cells
    int damageInterval = 0;
    bool vanishOnCollision = false;
    bool hitFollowsTarget = true;
    KRColor light = {255, 255, 255};
};

struct KMissleTemplate {
    // Also puts the row's sounds where the audio engine finds them.
    bool GetInfoFromTabFile(const KTabFile& table, int row);

    KMissleSettings settings;
    KMissleLooping looping;
    // With multiShow, each launch takes one of the two looks at random.
    bool multiShow = false;
    std::array<KMissleLook, 2> looks;
};

// By missile id.
extern std::array<KMissleTemplate, MAX_MISSLE> g_MisslesLib;
