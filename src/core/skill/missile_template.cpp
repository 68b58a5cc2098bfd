/*
 * Turns a row of the missile table into a template: flight settings, looping and two looks with an
 * animation and a sound per state. Frame counts come from the table cell if it is filled, else
 * from the header of the image file. GetInfoFromTabFile replaces all of these fields, so reading a
 * row again leaves nothing of the old one.
 */
#include "core/skill/missile_template.h"

#include <algorithm>

#include "base/format.h"
#include "base/image_store.h"
#include "base/tab_file.h"
#include "core/skill/game_sound.h"
#include "scene/geometry.h"

// Live missiles keep pointers to the looks in here, so reading a row again also changes missiles
// already in flight.
std::array<KMissleTemplate, MAX_MISSLE> g_MisslesLib;

namespace {

constexpr int kMillisecondsPerSecond = 1000;

SpriteAnimation ReadAnimation(std::string_view file, std::string_view counts) {
    SpriteAnimation animation = {.file = file};
    if (!counts.empty()) {
        // Starting values, set before ParseCounts reads the cell.
        animation = {.file = file, .frames = 100, .directions = 16, .interval = 1};
        animation.ParseCounts(counts);
    } else if (const auto header = file.empty() ? std::nullopt : m_ImageStore.GetImageParam(file)) {
        animation.frames = header->frames;
        animation.directions = header->directions;
        // Turns milliseconds into logic steps. Multiplying first keeps the precision, and an
        // interval shorter than one step is raised to 1.
        animation.interval = std::max(header->interval * kStepsPerSecond / kMillisecondsPerSecond, 1);
    }
    return animation;
}

// The names of a look's columns, each with a place for the number of the state.
struct LookColumns {
    std::string_view file, counts, sound;
};

constexpr LookColumns kLookColumns[] = {
    {"AnimFile%d", "AnimFileInfo%d", "SndFile%d"},
    {"AnimFileB%d", "AnimFileInfoB%d", "SndFileB%d"},
};

KMissleLook ReadLook(const KTabFile& table, int row, const LookColumns& columns) {
    KMissleLook look;
    for (int status = 0; status < MS_COUNT; ++status) {
        // Columns are numbered from 1 and states from 0, so MS_WAIT reads AnimFile1 and
        // MS_COLLISION reads AnimFile4.
        const auto cell = [&](std::string_view column) { return table.GetValue(row, t_sprintf(column, status + 1)); };
        look[status] = {ReadAnimation(cell(columns.file), cell(columns.counts)), ResolveSoundFile(cell(columns.sound))};
    }
    return look;
}

}  // namespace

bool KMissleTemplate::GetInfoFromTabFile(const KTabFile& table, int row) {
    // A refused row leaves the template untouched.
    if (row < 1) return false;

    const auto number = [&](const char* column) { return table.GetInteger(row, column); };
    const auto flag = [&](const char* column) { return number(column) != 0; };
    // A colour falls back to 255, full strength. The cast keeps the low byte, so 256 would become
    // 0.
    const auto light = [&](const char* column) { return static_cast<uint8_t>(table.GetInteger(row, column, 255)); };
    // The initialisers must follow the order in which KMissleSettings declares its members.
    // MissleHeight is given in whole map units and shifted to the finer scale, while Zspeed and
    // Zacc are taken as they stand.
    settings = {
        .moveKind = eMissleMoveKind{number("MoveKind")},
        .speed = number("Speed"),
        .lifeTime = number("LifeTime"),
        .heightAcceleration = number("Zacc"),
        .collideRange = number("CollidRange"),
        .lightRadius = static_cast<uint16_t>(table.GetInteger(row, "LightRadius", KMissleSettings().lightRadius)),
        .staysOnLauncher = flag("CanColFriend"),
        .autoExplode = flag("AutoExplode"),
        .param1 = number("Param1"),
        .param2 = number("Param2"),
        .param3 = number("Param3"),
        .height = number("MissleHeight") << kOffsetShift,
        .heightSpeed = number("Zspeed"),
        .damageRange = number("DmgRange"),
        .damageInterval = number("DmgInterval"),
        .vanishOnCollision = flag("ColVanish"),
        .hitFollowsTarget = flag("ColFollowTarget"),
        .light = {light("RedLum"), light("GreenLum"), light("BlueLum")},
    };
    looping = {flag("LoopPlay"), flag("SubLoop"), number("SubStart"), number("SubStop")};
    multiShow = flag("MultiShow");
    // Both looks are read even without multiShow, in which case KMissleRes::Init uses the first.
    for (size_t look = 0; look < looks.size(); ++look) looks[look] = ReadLook(table, row, kLookColumns[look]);
    return true;
}
