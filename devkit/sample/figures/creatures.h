// The figures that are not people.
#pragma once

#include "sample/figures/skeleton.h"

namespace sample {

Model MakeWolf(const Shot& shot);
Model MakeHound(const Shot& shot);
Model MakeBoar(const Shot& shot);
Model MakeHen(const Shot& shot);
Model MakeWisp(const Shot& shot);
Model MakeGolem(const Shot& shot);

// A horse is two sprites, with the rider between them. The near one is its neck and head, when they face the viewer.
enum class HorseHalf { Far, Near };
Model MakeHorse(const Shot& shot, Color coat, Color mane, HorseHalf half);

}  // namespace sample
