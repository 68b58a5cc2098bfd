// The game's random generators. All of them belong to the render thread.
#pragma once

#include <cstdint>
#include <optional>

// Ordinary chance: 0 to n - 1, or 0 when n is 0. It draws from the C library's generator, which core creation starts
// from the session's seed.
int g_Random(uint32_t n);
// Starts ordinary chance again from a seed, for a run that must repeat.
void g_RandomStart(uint32_t seed);
// Keeps a seed that no generator reads.
void g_RandomSeed(uint32_t seed);

// A seed that differs from one session to the next: the time of day in seconds. A test pins it, so its runs repeat,
// and lets it go with nullopt.
uint32_t g_SessionSeed();
void g_PinSessionSeed(std::optional<uint32_t> seed);

// The generator of item attributes, whose draws must match the server's. A draw with n = 0 leaves the seed alone.
int g_RandomGen(uint32_t n);
void g_RandomGenSeed(uint32_t seed);
uint32_t g_GetRandomGenSeed();
