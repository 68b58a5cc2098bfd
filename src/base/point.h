// Integer points and rectangles.
#pragma once

// Plain values that start at zero and compare equal member by member.
struct POINT {
    int x = 0, y = 0;

    bool operator==(const POINT&) const = default;
};

struct RECT {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const RECT&) const = default;
};
