// The pictograms from which icons and buttons are made.
#pragma once

#include "sample/kit/canvas.h"

namespace sample {

// clang-format off
enum class Glyph {
    None,
    // Controls
    Close, Check, Plus, Minus, Left, Right, Up, Down, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Back, Swap, Refresh,
    Menu, Grid, Play, Pause, Search, Gear, Lock, Unlock, Trash, Pen, Eye, Exit, Question, Warning, Info, Speaker, Music,
    Signal, Battery, Clock, Send, Ban,
    // People and places
    Person, Team, Chat, Mail, Smile, Flag, Crown, Trophy, Map, Pin, Compass, House, Shop, Horse, Paw, Pelt, Boot, Skull,
    // Things
    Bag, Chest, Gift, Coin, Ingot, Gem, Key, Book, Scroll, Potion, Pill, Herb, Hammer, Dice, Wheel, Scales, Seal,
    // Arms and dress
    Sword, Swords, Axe, Spear, Staff, Fan, Bow, Shield, Helmet, StrawHat, Armor, Belt, Ring, Amulet, Cloak, Mask,
    // Forces and signs
    Flame, Drop, Snow, Bolt, Wind, Mountain, Sun, Moon, Star, Sparkle, Heart, Target, Swirl, Fist, Palm, Scissors,
    Count
};
// clang-format on

// Draws the glyph as large as fits, centred in the box. The outline makes it readable on any ground.
void DrawGlyph(Canvas& canvas, Glyph glyph, Box box, Color color, Color outline = palette::kClear);

}  // namespace sample
