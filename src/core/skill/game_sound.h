// Plays the sounds that the skill, missile and character tables name.
#pragma once

#include <string>
#include <string_view>

// The file to play for a table's sound path (GBK): the app's own recording when it has one, else the sound itself,
// copied from the packs into the writable directory on first use. Empty for a path that leads out of its folder.
const std::string& ResolveSoundFile(std::string_view tablePath);

// Silent for an empty name and while the effects volume is 0.
void PlaySoundFile(std::string_view file);
