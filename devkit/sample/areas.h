// The areas of the sample world that are written in C++.
#pragma once

namespace sample {

class World;

void AddAreas(World& world);

}  // namespace sample
