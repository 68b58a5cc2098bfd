// The sprites of the sample world's missiles, casts and states.
#pragma once

#include <string>
#include <string_view>

namespace sample {

// Where the effect of this name lies in the packs.
inline std::string EffectPath(std::string_view name) { return "\\spr\\skill\\" + std::string(name) + ".spr"; }

}  // namespace sample
