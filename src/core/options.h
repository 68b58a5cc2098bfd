// The options that the core and the windows share. Their numbers are their keys in the common settings file.
#pragma once

enum CoreOption {
    OPTION_MUSIC_VOLUME = 0,    // percent
    OPTION_EFFECTS_VOLUME = 1,  // percent
    OPTION_UNIFORM_PLAYERS = 2,
    OPTION_HIDE_PLAYERS = 3,
    OPTION_UNIFORM_SKILLS = 4,
    OPTION_HIDE_SKILLS = 5,
    OPTION_HIDE_SCENERY = 6,
    OPTION_HIDE_NPCS = 7,
    OPTION_DISPLAY_RATE = 8,  // frames a second beyond 20
    OPTION_UNUSED = 9,
    OPTION_HIDE_TITLES = 10,
    OPTION_PLAYERS_SHOWN = 11,  // ten times the number; below 10 there is no limit
    OPTION_MAP_ZOOM = 12,
    OPTION_ANIMATED_SCENERY = 13,
    OPTION_COMPARE_EQUIPMENT = 14,
    OPTION_SHOW_ATTACK_RANGE = 15,
    OPTION_SKILL_DRAG_RADIUS = 16,  // added to the skill buttons' own
};

inline constexpr int kCoreOptionCount = 17;
inline constexpr int kChatOptionCount = 8;

// Every option starts at 0. An index out of range reads as 0 and is not stored.
void SetCoreOption(int index, int value);
int GetCoreOption(int index);

// Whether the chat list shows the lines of each chat room.
void SetChatSettingOption(int room, int value);
int GetChatSettingOption(int room);
