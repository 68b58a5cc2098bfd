// The sample world's one palette: parchment and lacquer with gold trim, and a few hues for everything else.
#pragma once

#include <cstdint>

namespace sample {

struct Color {
    constexpr Color() = default;
    constexpr Color(uint32_t rgb, double opacity = 1)
        : red((rgb >> 16 & 0xFF) / 255.0),
          green((rgb >> 8 & 0xFF) / 255.0),
          blue((rgb & 0xFF) / 255.0),
          alpha(opacity) {}

    // Amounts run from 0, which changes nothing, to 1.
    constexpr Color Mixed(Color other, double amount) const {
        Color mixed = *this;
        mixed.red += (other.red - red) * amount;
        mixed.green += (other.green - green) * amount;
        mixed.blue += (other.blue - blue) * amount;
        return mixed;
    }
    constexpr Color Lighter(double amount) const { return Mixed(0xFFFBEE, amount); }
    constexpr Color Darker(double amount) const { return Mixed(0x0B0F14, amount); }

    constexpr Color WithAlpha(double opacity) const {
        Color color = *this;
        color.alpha = opacity;
        return color;
    }

    double red = 0, green = 0, blue = 0, alpha = 0;
};

namespace palette {

constexpr Color kClear{0, 0};
constexpr Color kWhite{0xFFFBEE};
constexpr Color kBlack{0x0B0F14};

// Surfaces. Dark text goes on the first two, light text on the others.
constexpr Color kPaper{0xEFE3C6};
constexpr Color kSand{0xD9C69C};
constexpr Color kSlate{0x33494F};
constexpr Color kLacquer{0x1F2F35};
constexpr Color kNight{0x131D22};

constexpr Color kInk{0x4D4230};    // text on paper
constexpr Color kIvory{0xF0E8D4};  // text on lacquer
constexpr Color kGold{0xE0B85C};
constexpr Color kBronze{0x94703A};

constexpr Color kRed{0xCC4A3E};
constexpr Color kOrange{0xE5893A};
constexpr Color kYellow{0xF2D250};
constexpr Color kGreen{0x62AB55};
constexpr Color kJade{0x3AA58D};
constexpr Color kCyan{0x6CCBDD};
constexpr Color kBlue{0x4582C8};
constexpr Color kPurple{0x8D62C0};
constexpr Color kPink{0xE283A6};
constexpr Color kGrey{0x8C9294};

// The land and what lives on it.
constexpr Color kGrass{0x7FA65A};
constexpr Color kLeaf{0x41784A};
constexpr Color kEarth{0xBFA06C};
constexpr Color kWood{0x7A5435};
constexpr Color kStone{0xA5A396};
constexpr Color kWater{0x4E94AE};
constexpr Color kRoof{0xA3503C};
constexpr Color kSteel{0xC5CFD6};
constexpr Color kSkin{0xEDC39A};

}  // namespace palette
}  // namespace sample
