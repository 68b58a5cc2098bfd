// Where the figures' sprites and tables lie in the packs, and how the tables name the client's actions.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "core/npc/graphics/body_part.h"
#include "sample/figures/skeleton.h"

namespace sample {

inline constexpr std::string_view kFigureFolder = "\\spr\\figure";
inline constexpr std::string_view kSmallShadow = "shadow_small.spr";
inline constexpr std::string_view kMediumShadow = "shadow_medium.spr";
inline constexpr std::string_view kLargeShadow = "shadow_large.spr";

// By CLIENTACTION. Columns are found by the beginning of their names, so none begins another.
inline constexpr std::string_view kClientActionNames[ACTION_LAST + 1] = {
    "Default", "Sit",    "Stand",   "Move",    "Attack",  "Hurt", "Death", "Jump",
    "Spare8",  "Spare9", "Spare10", "Spare11", "Spare12", "Cast", "None",  "Spare15"};

constexpr Motion MotionOfAction(int action) {
    switch (action) {
        case ACTION_SIT: return Motion::Sit;
        case ACTION_MOVE: return Motion::Run;
        case ACTION_ATTACK: return Motion::Attack;
        case ACTION_HURT: return Motion::Hurt;
        case ACTION_DEATH: return Motion::Death;
        case ACTION_JUMP: return Motion::Jump;
        case ACTION_CAST: return Motion::Cast;
        default: return Motion::Stand;
    }
}

inline std::string FigurePath(std::string_view file) { return t_sprintf("%s\\%s", kFigureFolder, file); }
inline std::string FigureTablePath(std::string_view file) { return t_sprintf("\\settings\\npcres\\%s", file); }

// "frames,directions,interval", as the tables give them.
inline std::string FigureCounts(Motion motion) {
    constexpr int kCycleSteps = 16;
    return Format("%d,%d,%d", FrameCount(motion) * kFigureDirections, kFigureDirections, kCycleSteps);
}

// A table with one column for each CLIENTACTION.
inline std::string ClientActionColumns(std::string_view first) {
    std::string columns(first);
    for (const std::string_view name : kClientActionNames) columns.append(" | ").append(name);
    return columns;
}

}  // namespace sample
