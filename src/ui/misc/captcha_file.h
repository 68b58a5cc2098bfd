// The file that holds the puzzle's pictures back to back.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view kCaptchaFile = "gamedata.dat";
inline constexpr int kCaptchaPictureCount = 28;

// Picture p, counted from 1, lies between entries p and p + 1.
inline constexpr std::array<uint32_t, kCaptchaPictureCount + 2> FILE_OFFSET = {
    0,       65536,   285957,  449512,  871563,  1420157, 1799669, 2043073, 2290881, 2638133,
    2936610, 3297816, 3584657, 3849495, 4229412, 4587117, 4870989, 5217384, 5477616, 5885702,
    6165801, 6551512, 6804942, 7084803, 7384423, 7693388, 7951012, 8394182, 8687200, 8976092,
};
