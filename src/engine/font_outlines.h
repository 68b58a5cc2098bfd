// The outlines of a font's letters, for programs that draw text themselves.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_text.h"

namespace engine {

// In ems from the start of the baseline, with y growing up.
struct TextOutline {
    struct Point {
        double x = 0, y = 0;
    };
    // A cubic curve to points[2], or the start of a contour there.
    struct Segment {
        bool startsContour = false;
        std::array<Point, 3> points;
    };

    std::vector<Segment> segments;
    double width = 0;
};

class FontOutlines {
public:
    // Nothing when the file is no scalable font.
    static std::optional<FontOutlines> Open(const std::string& path);

    // One line of UTF-8 text; nothing when the font lacks one of its characters. Any thread may call this.
    std::optional<TextOutline> Trace(DisplayView text) const;

private:
    struct Face;

    std::shared_ptr<Face> m_face;
};

}  // namespace engine
