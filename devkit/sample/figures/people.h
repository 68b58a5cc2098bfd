// What a person is made of. Each piece is built on its own, since a player's pieces are separate sprites.
#pragma once

#include <optional>

#include "sample/figures/skeleton.h"

namespace sample {

enum class Hair { Short, Topknot, Ponytail, Buns, Long, Wild };
enum class Hat { None, Straw, Iron, Plumed, Turban };
enum class Tool { None, Sword, Spear, Axe, Staff, Fan, Hammer, Cane, Basket };

struct Face {
    Hair hair = Hair::Short;
    Color hairColor = 0x3A2C30;
    Color ribbon = palette::kRed;
    bool female = false;
    bool beard = false;
    bool masked = false;
    bool warPaint = false;
};

struct Outfit {
    Color coat, trim, trousers;
    double hem = 10;  // how far the coat hangs below the hips
    bool wideSleeves = false;
    std::optional<Color> shoulders;
};

void AddHead(Model& model, const Skeleton& body, const Face& face);
void AddHat(Model& model, const Skeleton& body, Hat hat);
void AddBody(Model& model, const Skeleton& body, const Outfit& outfit);
void AddTool(Model& model, const Skeleton& body, Tool tool);
void AddCape(Model& model, const Skeleton& body, Color color);

}  // namespace sample
