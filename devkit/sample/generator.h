// Turns the sample world's sources into the files of an output folder. Failures throw std::runtime_error.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/byte_reader.h"

namespace sample {

class World;

struct Output {
    std::map<std::string, Bytes> files;  // by their paths in the output folder
    std::vector<std::string> warnings;
};

// Adds every file under the folder, converted as README.md describes.
void AddDataFolder(World& world, const std::string& folder);

// Loads the font for captions and adds it as an asset. Comes before anything is drawn.
void AddFont(World& world, const std::string& path);

// Finishes the world and sorts its files into assets and packs, with the list of those packs.
Output Assemble(World& world);

// Replaces the files that differ, each in one step, so that a running client never sees half of one. Of the other
// files in the folder it removes only those that an earlier run wrote.
void WriteOutput(const Output& output, const std::string& folder);

}  // namespace sample
