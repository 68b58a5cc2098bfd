#include "sample/figures/people.h"

namespace sample {
namespace {

using namespace palette;

constexpr double kHeadRadius = 26;
constexpr double kHandRadius = 4.8;
constexpr Color kFaceColor = 0xF8D6B0;
constexpr Color kEyeColor = 0x2C2028;
constexpr Color kBootColor = 0x54403A;

void PaintFace(Model& model, const Skeleton& body, const Face& face) {
    const Joint& head = body.head;
    model.Patch(head, kHeadRadius, {0, 1, -0.42}, 66, kFaceColor);
    for (const double side : {-1.0, 1.0}) {
        const Vec3 eye = {0.38 * side, 1, -0.1};
        const Color cheek = face.warPaint ? face.ribbon : kPink.WithAlpha(face.female ? 0.75 : 0.35);
        model.Spot(head, kHeadRadius - 1, {0.66 * side, 1, -0.42}, 4.2, face.warPaint ? 1.5 : 2.5, cheek);
        if (body.eyesShut) {
            model.Spot(head, kHeadRadius - 1, eye, 4.4, 1.1, kEyeColor);
        } else {
            model.Spot(head, kHeadRadius - 1, eye, 3.2, face.female ? 5 : 4.3, kEyeColor);
            model.Spot(head, kHeadRadius - 1, eye + Vec3{0.04, 0, 0.07}, 1.2, 1.4, kWhite);
        }
    }
    model.Spot(head, kHeadRadius, {0, 1, -0.42}, 2.6, 1.2, kRoof);
    if (face.masked) model.Patch(head, kHeadRadius, {0, 0.62, -1}, 44, face.ribbon);

    // The fringe, parted to one side.
    model.Patch(head, kHeadRadius, {-0.42, 0.7, 0.8}, 36, face.hairColor);
    model.Patch(head, kHeadRadius, {0.62, 0.6, 0.72}, 32, face.hairColor);
    model.Spot(head, kHeadRadius - 1, {-0.3, 0.55, 0.9}, 6, 2, face.hairColor.Lighter(0.25));
}

void AddHair(Model& model, const Skeleton& body, const Face& face) {
    const Joint& head = body.head;
    const Color hair = face.hairColor;
    const Joint tail = head.Moved({0, -25, 8}).Pitched(12 + 45 * body.breeze);
    switch (face.hair) {
        case Hair::Short: break;
        case Hair::Topknot:
            model.Ball(head, {0, -15, 26}, 8, hair).Nearer(-6);
            model.Limb(tail, {2, -1, 8}, {5, -5, -10}, 1.5, 3, face.ribbon);
            break;
        case Hair::Ponytail:
            model.Limb(tail, {0, -7, 2}, {0, -9, -32}, 9, 3, hair).Ball(tail, {0, -2, 6}, 5.5, face.ribbon).Nearer(4);
            break;
        case Hair::Buns:
            for (const double side : {-1.0, 1.0}) {
                model.Ball(head, {26 * side, -9, 6}, 9, hair);
                model.Limb(head, {28 * side, -9, -3}, {30 * side, -11 - 12 * body.breeze, -20}, 1.5, 3, face.ribbon);
            }
            break;
        case Hair::Long:
            model.Limb(tail, {0, 7, -16}, {0, 2, -42}, 17, 9, hair).Nearer(8);
            model.Ball(head, {22, 10, 11}, 5, face.ribbon).Nearer(4);
            break;
        case Hair::Wild:
            for (const double side : {-1.0, 0.0, 1.0}) {
                model.Limb(head, {14 * side, -14, 10}, {27 * side, -27, 24 - 8 * side * side}, 10, 1.5, hair)
                    .Nearer(-8);
            }
            model.Limb(head, {23, 4, 8}, {34, -4, 27}, 2, 4.5, face.ribbon);
            break;
    }
}

void AddLeg(Model& model, const Joint& root, const Skeleton::Leg& leg, const Outfit& outfit, double nearer) {
    model.Limb(root, leg.hip, leg.knee, 7, 6.2, outfit.trousers).Nearer(nearer);
    model.Limb(root, leg.knee, leg.foot + Vec3{0, 0, 3}, 6.2, 4.6, outfit.trousers).Nearer(nearer + 6);
    model.Limb(root, leg.foot + Vec3{0, -1, 1}, leg.foot + Vec3{0, 6, 0}, 5.2, 4.4, kBootColor).Nearer(nearer + 9);
}

void AddArm(Model& model, const Joint& torso, const Skeleton::Arm& arm, const Outfit& outfit) {
    const Vec3 wrist = arm.hand + (arm.elbow - arm.hand) * 0.25;
    model.Limb(torso, arm.shoulder, arm.elbow, 6, 5.4, outfit.coat).Nearer(2);
    model
        .Limb(torso, arm.elbow, wrist, 5.4, outfit.wideSleeves ? 7.5 : 4.8,
              outfit.wideSleeves ? outfit.coat : outfit.trim)
        .Nearer(8);
    model.Ball(torso, arm.hand, kHandRadius, kFaceColor).Nearer(12);
    if (outfit.shoulders)
        model.Ball(torso, arm.shoulder + Vec3{arm.shoulder.x / 8, 0, 1}, 8.5, *outfit.shoulders).Nearer(3);
}

void AddHaft(Model& model, const Joint& grip, double from, double to, Color color) {
    model.Limb(grip, {0, 0, from}, {0, 0, to}, 1.9, 1.9, color).Nearer(-6);
}

}  // namespace

void AddHead(Model& model, const Skeleton& body, const Face& face) {
    model.Ball(body.head, {}, kHeadRadius, face.hairColor);
    PaintFace(model, body, face);
    if (face.beard) model.Limb(body.head, {0, 19, -20}, {0, 24, -36}, 7.5, 2, face.hairColor).Nearer(2);
    AddHair(model, body, face);
}

// Hats lie over everything else, as they do when they are a sprite of their own.
void AddHat(Model& model, const Skeleton& body, Hat hat) {
    constexpr double kOnTop = 40;
    constexpr double kRadius = kHeadRadius + 2.5;
    constexpr Vec3 kCrown = {0, -0.3, 1};
    const Joint& head = body.head;
    switch (hat) {
        case Hat::None: break;
        case Hat::Straw:
            model.Cone(head, {0, -3, 15}, {0, -8, 42}, 39, 0, 0xEBD391).Nearer(kOnTop);
            model.Cone(head, {0, -6.3, 33}, {0, -8, 42}, 13, 0, 0xCDAE66).Nearer(kOnTop);
            break;
        case Hat::Turban:
            model.Dome(head, kRadius, kCrown, 76, kSlate)
                .Nearer(kOnTop)
                .Patch(head, kRadius, kCrown, 50, kSlate.Lighter(0.2));
            break;
        case Hat::Iron:
        case Hat::Plumed: {
            const bool plumed = hat == Hat::Plumed;
            const Color metal = plumed ? kGold : kSteel;
            model.Dome(head, kRadius, kCrown, 84, plumed ? kRed : kGrey).Nearer(kOnTop);
            model.Patch(head, kRadius, kCrown, 70, metal)
                .Spot(head, kRadius, {0, 1, 0.55}, 4, 4, plumed ? kJade : kBronze);
            model.Limb(head, {0, -7, 27}, {0, -9, 37}, 4, 1.5, metal).Nearer(kOnTop);
            if (plumed) model.Limb(head, {0, -10, 39}, {0, -27 - 8 * body.breeze, 35}, 3.5, 7, kRed).Nearer(kOnTop);
            break;
        }
    }
}

void AddBody(Model& model, const Skeleton& body, const Outfit& outfit) {
    const Joint& torso = body.torso;
    for (const auto& leg : body.legs) {
        // The coat hangs over the legs, unless they stick out from under it.
        if (!leg.hidden) AddLeg(model, body.root, leg, outfit, body.seated ? 0 : -30);
    }

    const double hem = body.seated ? 4 : outfit.hem;
    const double flare = 16 + hem / 4;
    const Vec3 bottom = {0, -hem * body.breeze / 4, -hem};
    model.Cone(torso, {0, 0, 8}, bottom, 13.5, flare, outfit.trim).Nearer(hem / 4);
    model.Cone(torso, {0, 0, 8}, bottom + Vec3{0, 0, 4}, 13.5, flare - 0.8, outfit.coat).Nearer(hem / 4 + 1);
    model.Cone(torso, {0, 0, 6}, {0, 0, 12}, 14.6, 14.4, outfit.trim).Nearer(2);
    model.Limb(torso, {0, 0, 21}, {0, 0, 27}, 13.6, 14.5, outfit.coat).Nearer(-2);

    const Joint chest = torso.Moved({0, 0, 25});
    model.Patch(chest, 14, {0, 1, 0.75}, 42, outfit.trim).Spot(chest, 14, {0, 1, -0.25}, 2, 2, outfit.trim);
    for (const auto& arm : body.arms) AddArm(model, torso, arm, outfit);
}

void AddTool(Model& model, const Skeleton& body, Tool tool) {
    const Joint& grip = body.grip;
    switch (tool) {
        case Tool::None: return;
        case Tool::Sword:
            AddHaft(model, grip, -9, 6, kWood);
            model.Block(grip,
                        {{-3.5, 0, 7},
                         {3.5, 0, 7},
                         {0, 4, 7},
                         {0, -4, 7},
                         {-3.5, 0, 50},
                         {3.5, 0, 50},
                         {0, 4, 50},
                         {0, -4, 50},
                         {0, 0, 61}},
                        kSteel.Lighter(0.45));
            model.Cone(grip, {0, 0, 5}, {0, 0, 8}, 7, 7.5, kGold);
            break;
        case Tool::Spear:
            AddHaft(model, grip, -18, 68, kWood);
            model.Cone(grip, {0, 0, 68}, {0, 0, 92}, 5, 0, kSteel.Lighter(0.45))
                .Limb(grip, {0, 0, 66}, {0, -3, 58}, 3, 5, kRed);
            break;
        case Tool::Axe:
            AddHaft(model, grip, -10, 48, kWood);
            model.Block(grip, {{0, -4, 36}, {0, -4, 44}, {7, 16, 26}, {9, 21, 40}, {7, 16, 54}, {3, 0, 40}}, kSteel);
            break;
        case Tool::Staff:
            AddHaft(model, grip, -18, 56, kWood);
            model.Cone(grip, {0, 0, 50}, {0, 0, 59}, 2, 7, kGold).Ball(grip, {0, 0, 66}, 8, kCyan).Nearer(4);
            model.Spot(grip.Moved({0, 0, 66}), 8, {0, 0.3, 1}, 2.5, 2.5, kWhite);
            break;
        case Tool::Fan: {
            const Joint fan = grip.Turned(40);
            model.Block(fan, {{0, 0, 2}, {-21, 0, 24}, {-12, 0, 32}, {0, 0, 35}, {12, 0, 32}, {21, 0, 24}, {0, 3, 28}},
                        kJade.Lighter(0.2));
            model.Block(fan, {{0, 0, 2}, {-11, 0, 14}, {0, 0, 19}, {11, 0, 14}}, kPaper).Nearer(12);
            break;
        }
        case Tool::Hammer:
            AddHaft(model, grip, -8, 32, kWood);
            model.Cone(grip, {-6, -8, 34}, {6, 8, 34}, 8, 8, kGrey).Nearer(4);
            break;
        case Tool::Cane:
            model.Limb(body.torso.Moved(body.arms[1].hand), {3, 5, -44}, {1, 1, 26}, 1.8, 2.6, kWood);
            model.Ball(body.torso.Moved(body.arms[1].hand), {1, 1, 29}, 5, kOrange);
            break;
        case Tool::Basket: {
            const Joint basket = body.torso.Moved(body.arms[1].hand + Vec3{3, 4, -8});
            model.Cone(basket, {0, 0, -11}, {}, 8, 12, kEarth).Nearer(16);
            model.Ball(basket, {-4, 0, 3}, 5, kOrange).Nearer(16).Ball(basket, {4, 2, 3}, 5, kGreen).Nearer(16);
            return;
        }
    }
    model.Ball(grip, {}, kHandRadius, kFaceColor).Nearer(14);
}

void AddCape(Model& model, const Skeleton& body, Color color) {
    const Joint neck = body.torso.Moved({0, -12, 36}).Pitched(8 + 40 * body.breeze);
    const double length = body.seated ? 38 : 54;
    model.Block(neck,
                {{-14, 3, 0},
                 {14, 3, 0},
                 {0, -3, 1},
                 {-24, 2, -length},
                 {24, 2, -length},
                 {-11, -7, -length},
                 {11, -7, -length}},
                color);
}

}  // namespace sample
