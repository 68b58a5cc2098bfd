// The game's two random generators. Both belong to the render thread.
#pragma once

#include <cstdint>

// Ordinary chance: 0 to n - 1, or 0 when n is 0. It draws from the C library's generator, which g_RandomSeed seeds.
int g_Random(uint32_t n);
void g_RandomSeed(uint32_t seed);

// The generator of item attributes, whose draws must match the server's. A draw with n = 0 leaves the seed alone.
int g_RandomGen(uint32_t n);
void g_RandomGenSeed(uint32_t seed);
uint32_t g_GetRandomGenSeed();
