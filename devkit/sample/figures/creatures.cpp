/*
 * Builds the model of a creature for one shot, that is, one direction, motion and frame. Nothing
 * is kept between calls, so the same shot gives the same model. Parts hang on joints: the root
 * carries the lunge, the bounce and the fall, and the head is placed relative to it, so a change
 * to the root moves the whole body. Along a joint, x runs sideways, y forwards and z up. The
 * animals share the helpers for root, legs, head and eyes, while the golem takes its pose from the
 * skeleton.
 */
#include "sample/figures/creatures.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

using namespace palette;

constexpr Color kEyeColor = 0x2C2028;
// Multiplies x to mirror a part from left to right; for the legs it also tells the hind end, -1,
// from the front end, 1.
constexpr double kSides[] = {-1, 1};

bool AreEyesShut(const Shot& shot) { return shot.motion == Motion::Hurt || shot.motion == Motion::Death; }

// From 0 to 1 through a death, which is over before its last frame.
double Fallen(const Shot& shot) { return shot.motion == Motion::Death ? std::min(shot.Time() * 1.5, 1.0) : 0; }

// How far a creature has drawn back (below 0) or sprung forward (up to 1).
double Lunge(const Shot& shot) {
    // Indexed by the frame, so an attack may have no more than six frames. It draws back furthest
    // on the second and strikes on the fourth.
    constexpr double kAttack[] = {-0.2, -0.5, 0.4, 1, 0.7, 0.2};
    if (shot.motion == Motion::Attack) return kAttack[shot.frame];
    // A hurt creature is thrown back at once and recovers with time: -0.8 at time 0, -0.3 at 0.5.
    return shot.motion == Motion::Hurt ? shot.Time() - 0.8 : 0;
}

// Under the middle of an animal, which rolls onto its side when it dies.
Joint AnimalRoot(const Shot& shot, double backHeight, double girth) {
    // The shift makes up for the roll. A wolf's back is 30 high and would swing about 30 to the
    // side; moving the root by -30 keeps the body over its spot, and raising it by the girth of 15
    // rests its flank on the ground.
    const double fallen = Fallen(shot);
    return Joint::Facing(shot.direction)
        .Moved({-backHeight * fallen, 20 * Lunge(shot), GallopBounce(shot) + girth * fallen})
        .Rolled(88 * fallen);
}

// Eyes are given as directions from the centre of a head of this radius. A larger value of apart
// turns them outwards: 0.36 looks ahead, as on the wisp, and 0.95 sits well to the sides, as on
// the horse.
void PaintEyes(Model& model, const Shot& shot, const Joint& head, double radius, double apart, Color iris = kEyeColor) {
    const double size = radius / 6;
    for (const double side : kSides) {
        const Vec3 eye = {apart * side, 1, 0.34};
        if (AreEyesShut(shot)) {
            // Shut eyes are flat dark lines, without iris or glint.
            model.Spot(head, radius, eye, size * 1.3, size / 3, kEyeColor);
        } else {
            // Iris, pupil and glint are laid over each other in this order. With the default iris
            // the first two have one colour and merge into a plain dark eye.
            model.Spot(head, radius, eye, size * 1.1, size * 1.35, iris)
                .Spot(head, radius, eye, size * 0.6, size, kEyeColor);
            // The shift is not mirrored, so both glints sit on the same side, as from one light.
            model.Spot(head, radius, eye + Vec3{0.04, 0, 0.1}, size / 3, size / 3, kWhite);
        }
    }
}

struct Build {
    double halfLength, backHeight, girth, legRadius;
    Color coat, paws;
};

void AddLegsAndBarrel(Model& model, const Shot& shot, const Joint& root, const Build& build) {
    const double stride = shot.motion == Motion::Run ? build.backHeight * 0.45 : 0;
    for (const double end : kSides) {
        for (const double side : kSides) {
            // Gives each leg its own point in the stride: front and hind are 0.44 apart, left and
            // right 0.14, so the feet do not move together.
            const double phase = end * 0.22 + side * 0.07;
            const Vec3 top = {side * build.girth * 0.55, end * build.halfLength, build.backHeight - build.girth * 0.3};
            // A lunge spreads the legs, the front feet 8 forwards and the hind feet 8 back at its
            // peak. The lift is cut off at 0, so a foot never sinks below its resting height.
            const Vec3 foot = {top.x, top.y + stride * shot.Wave(phase) + end * 8 * Lunge(shot),
                               build.legRadius + stride * 0.6 * std::max(shot.Wave(phase + 0.25), 0.0)};
            model.Limb(root, top, foot, build.legRadius * 1.45, build.legRadius, build.coat.Darker(0.08))
                .Nearer(-build.halfLength);
            // The paw gets a higher bias than its leg, by a third of the back height: -7 against
            // -17 for the dogs.
            model.Ball(root, foot + Vec3{0, 1, 0}, build.legRadius * 1.1, build.paws)
                .Nearer(build.backHeight / 3 - build.halfLength);
        }
    }
    // Only the front end of the barrel swells, and only while the animal stands.
    const double breath = shot.motion == Motion::Stand ? 0.6 * shot.Wave() : 0;
    model.Limb(root, {0, -build.halfLength, build.backHeight}, {0, build.halfLength, build.backHeight + 1},
               build.girth * 0.92, build.girth + breath, build.coat);
}

// The head nods in every motion and ducks as the body springs: placed at 50, it drops to 44 at the
// peak of a lunge, apart from the nod.
Joint HeadOf(const Shot& shot, const Joint& root, Vec3 at) {
    return root.Moved(at + Vec3{0, 0, shot.Wave() - 6 * Lunge(shot)}).Presented(10);
}

// Wolf and hound differ only in the colours and in the collar, which is the chest ball painted
// red.
Model MakeDog(const Shot& shot, Color coat, Color eyes, bool collar) {
    constexpr double kHeadRadius = 17;
    const Color pale = coat.Lighter(0.75);
    const Build build = {17, 30, 15, 4.2, coat, pale};
    const Joint root = AnimalRoot(shot, build.backHeight, build.girth);
    Model model;
    AddLegsAndBarrel(model, shot, root, build);

    const Vec3 tip = {9 * shot.Wave(), -50, shot.motion == Motion::Run ? 42.0 : 52.0};
    model.Limb(root, {0, -29, 37}, tip + Vec3{0, 5, -4}, 4, 8, coat).Limb(root, tip, tip + Vec3{0, -5, 5}, 6, 2, pale);
    model.Ball(root, {0, 24, 37}, 13.5, collar ? kRed : pale);

    const Joint head = HeadOf(shot, root, {0, 33, 50});
    model.Ball(head, {}, kHeadRadius, coat).Patch(head, kHeadRadius, {0, 0.8, -0.8}, 52, pale);
    PaintEyes(model, shot, head, kHeadRadius, 0.5, eyes);
    // The jaw opens only on the way forward. At the peak its tip drops from -9 to -18 and it turns
    // red; drawn back or at rest it stays shut.
    const double gape = 9 * std::max(Lunge(shot), 0.0);
    model.Limb(head, {0, 11, -9}, {0, 21, -9 - gape}, 5, 3, gape > 0 ? kRed : pale);
    model.Limb(head, {0, 14, -4}, {0, 24, -5}, 7, 4.8, pale).Ball(head, {0, 28, -3}, 2.6, kEyeColor);
    for (const double side : kSides)
        model.Limb(head, {10 * side, -3, 13}, {14 * side, -4, 28}, 6.5, 1, coat.Darker(0.2)).Nearer(-8);
    return model;
}

}  // namespace

Model MakeWolf(const Shot& shot) { return MakeDog(shot, 0x8E9AA8, kYellow, false); }

Model MakeHound(const Shot& shot) { return MakeDog(shot, 0xE3A354, kEyeColor, true); }

Model MakeBoar(const Shot& shot) {
    constexpr double kHeadRadius = 19;
    const Build build = {14, 32, 23, 5, 0x96694A, kEyeColor.Lighter(0.15)};
    const Joint root = AnimalRoot(shot, build.backHeight, build.girth);
    Model model;
    AddLegsAndBarrel(model, shot, root, build);
    // Bristles along the spine, leaning backwards. They start at 53, just inside the top of the
    // barrel at about 55, so no gap shows.
    for (const double along : {-16.0, -4.0, 8.0, 19.0}) {
        model.Limb(root, {0, along, 53}, {0, along - 6, 64}, 6, 1, build.coat.Darker(0.45)).Nearer(4);
    }
    model.Limb(root, {0, -35, 38}, {5 * shot.Wave(), -43, 45}, 2, 3, build.coat.Darker(0.3));

    // The boar tosses its head up by 25 degrees at the peak of its charge and lowers it while
    // drawing back.
    const Joint head = HeadOf(shot, root, {0, 33, 33}).Pitched(-25 * Lunge(shot));
    model.Ball(head, {}, kHeadRadius, build.coat.Lighter(0.1));
    PaintEyes(model, shot, head, kHeadRadius, 0.55);
    // The snout ends at this joint with radius 8, and the nostrils are spots on a ball of the same
    // radius, so the two numbers must change together.
    const Joint snout = head.Moved({0, 21, -5});
    model.Limb(snout, {0, -4, 0}, {}, 8.5, 8, kPink.Mixed(kSkin, 0.5));
    for (const double side : kSides) model.Spot(snout, 8, {0.38 * side, 1, 0.1}, 1.5, 2.2, kWood);
    for (const double side : kSides) {
        model.Limb(head, {11 * side, 15, -9}, {16 * side, 24, 3}, 3.2, 0.8, kWhite);
        model.Limb(head, {13 * side, -2, 12}, {21 * side, 0, 23}, 6, 1.5, build.coat.Darker(0.25)).Nearer(-6);
    }
    return model;
}

Model MakeHen(const Shot& shot) {
    constexpr double kHeadRadius = 8.5;
    constexpr Color kFeathers = 0xF7EBD2;
    const Joint root = AnimalRoot(shot, 18, 11);
    const bool running = shot.motion == Motion::Run;
    Model model;
    for (const double side : kSides) {
        // Running feet swing in opposite directions, because side also turns the sign of the wave.
        model.Limb(root, {4 * side, 0, 10}, {4 * side, running ? 6 * side * shot.Wave() : 1, 1}, 1.2, 1.6, kOrange);
        model.Limb(root, {11 * side, 2, 20}, {(running ? 16 : 12) * side, -8, 19}, 5.5, 3, kSand);
    }
    model.Limb(root, {0, -4, 20}, {0, 3, 19}, 10, 12, kFeathers).Limb(root, {0, -11, 24}, {0, -19, 35}, 6, 3.5, kRoof);

    // Pecks in every motion but running. The negative half of the wave is cut off, which keeps the
    // head up between pecks; at the full peck it has moved 7 forwards and 14 down.
    const double peck = running ? 0 : std::max(shot.Wave(0.5), 0.0);
    const Joint head = root.Moved({0, 10 + 7 * peck, 35 - 14 * peck}).Pitched(45 * peck);
    model.Ball(head, {}, kHeadRadius, kFeathers);
    PaintEyes(model, shot, head, kHeadRadius, 0.85);
    model.Limb(head, {0, 8, -1}, {0, 14, -2}, 2.6, 0.5, kYellow).Limb(head, {0, 3, 9}, {0, -3, 10}, 3, 3.5, kRed);
    return model;
}

Model MakeWisp(const Shot& shot) {
    constexpr double kRadius = 21;
    constexpr Color kFlame = 0x9C86EC;
    // A dying wisp does not roll over but shrinks, down to 0.15 of its size.
    const double left = 1 - 0.85 * Fallen(shot);
    const double drift = shot.motion == Motion::Run ? -16 : -3;
    const Joint body = Joint::Facing(shot.direction, left * (1 + 0.15 * Lunge(shot)))
                           .Moved({0, 14 * Lunge(shot), 50 + 4 * shot.Wave()})
                           .Presented(16);
    Model model;
    for (const double side : kSides) {
        const Vec3 tip = {side * (19 + 3 * shot.Wave(side / 4)), drift, 30 + 5 * shot.Wave(side / 3)};
        model.Limb(body, {9 * side, 0, 6}, tip, 11, 1, kFlame.Darker(0.12)).Nearer(-30);
        // The two sparks sit opposite each other, so half a turn puts each in the other's place
        // and the animation can repeat without a jump.
        model.Ball(body.Turned(180 * shot.Time()), {32 * side, 0, -12 + 5 * shot.Wave()}, 4, kCyan.Lighter(0.4));
    }
    model.Limb(body, {}, {7 * shot.Wave(0.2), drift, 47}, kRadius, 1, kFlame).Nearer(-12);
    model.Patch(body, kRadius, {0, 1, 0.15}, 54, kFlame.Lighter(0.72));
    PaintEyes(model, shot, body, kRadius, 0.36);
    // The mouth opens with the size of the lunge in either direction, so also while drawing back
    // or hurt.
    model.Spot(body, kRadius, {0, 1, -0.1}, 2.6, 2 + 3 * std::abs(Lunge(shot)), kPurple.Darker(0.4));
    return model;
}

Model MakeGolem(const Shot& shot) {
    constexpr double kHeadRadius = 14;
    constexpr Color kRock = 0xA7A59B;
    const Skeleton body = MakeSkeleton(shot, false, 1.5);
    const Joint& torso = body.torso;
    Model model;
    // Fourteen points make a rough ball: six near the axes, set slightly off to look uneven, and
    // eight corners about 1.07 r from the centre. The model is returned so that a call to Nearer
    // can follow.
    const auto boulder = [&model](const Joint& joint, Vec3 at, double r, Color color) -> Model& {
        const double s = r * 0.62;
        return model.Block(joint.Moved(at),
                           {{-r, 0, s / 3},
                            {r, 0, -s / 4},
                            {0, r, 0},
                            {0, -r, s / 2},
                            {s / 3, 0, r},
                            {-s / 3, 0, -r},
                            {s, s, s},
                            {-s, s, s},
                            {s, -s, s},
                            {-s, -s, s},
                            {s, s, -s},
                            {-s, s, -s},
                            {s, -s, -s},
                            {-s, -s, -s}},
                           color);
    };
    for (const auto& leg : body.legs) {
        // Pushes the stones outwards by half the hip's distance, to make room for their bulk; the
        // sign of x keeps each leg on its own side.
        const Vec3 out = {leg.hip.x / 2, 0, 0};
        boulder(body.root, leg.knee + out, 10, kRock.Darker(0.2));
        boulder(body.root, leg.foot + out + Vec3{0, 2, 3}, 11, kRock.Darker(0.08)).Nearer(10);
    }
    boulder(torso, {0, 0, 3}, 16, kRock.Darker(0.15));
    boulder(torso, {0, 0, 27}, 27, kRock);
    const Joint chest = torso.Moved({0, 0, 27});
    // The radius of 23 is smaller than the boulder's 27, as the flat faces of the stone lie
    // further in than its corners.
    model.Spot(chest, 23, {0, 1, 0.1}, 6, 7, kJade.Darker(0.3))
        .Spot(chest, 23, {0, 1, 0.1}, 3.6, 4.6, kCyan.Lighter(0.4));
    model.Spot(chest, 21, {0.3, -0.7, 0.8}, 11, 7, kGreen);
    for (const auto& arm : body.arms) {
        const Vec3 out = {arm.shoulder.x * 0.85, 0, 0};
        boulder(torso, arm.shoulder + out + Vec3{0, 0, 4}, 13, kRock.Lighter(0.1));
        model.Spot(torso.Moved(arm.shoulder + out + Vec3{0, 0, 4}), 10, {0, 0.1, 1}, 7, 6, kGreen);
        boulder(torso, arm.elbow + out, 9, kRock.Darker(0.2));
        boulder(torso, arm.hand + out + Vec3{0, 2, -5}, 13, kRock).Nearer(14);
    }
    const Joint head = body.head.Moved({0, 7, -6});
    boulder(head, {}, kHeadRadius + 1, kRock.Lighter(0.15));
    for (const double side : kSides) {
        model.Spot(head, kHeadRadius - 2, {0.45 * side, 1, 0}, 3.4, body.eyesShut ? 0.8 : 3, kEyeColor);
        // The glow goes out when the eyes shut, leaving only a dark slit.
        if (!body.eyesShut) model.Spot(head, kHeadRadius - 2, {0.45 * side, 1, 0}, 2.2, 1.8, kCyan.Lighter(0.5));
    }
    model.Limb(head, {2, 0, 14}, {6, 0, 22}, 1, 3, kGreen);
    return model;
}

// The horse comes in two halves so that a rider can go between them. Legs, barrel, saddle cloth
// and tail are in the far half; neck and head join whichever half suits the direction.
Model MakeHorse(const Shot& shot, Color coat, Color mane, HorseHalf half) {
    constexpr double kHeadRadius = 14;
    const Build build = {25, 50, 20, 4.8, coat, kEyeColor.Lighter(0.2)};
    // The horse takes no part in its rider's blows.
    const Shot gait =
        shot.motion == Motion::Run || shot.motion == Motion::Stand ? shot : Shot{.direction = shot.direction};
    const Joint root = AnimalRoot(gait, build.backHeight, build.girth);
    Model model;
    if (half == HorseHalf::Far) {
        AddLegsAndBarrel(model, gait, root, build);
        model.Patch(root.Moved({0, 0, build.backHeight}), build.girth, {0, 0, 1}, 88, kGold);
        // The smaller red patch covers the gold one except for its edge, which remains as a trim.
        model.Patch(root.Moved({0, 0, build.backHeight}), build.girth, {0, 0, 1}, 74, kRed);
        const bool running = gait.motion == Motion::Run;
        model.Limb(root, {0, -43, 60}, {5 * gait.Wave(), running ? -68.0 : -54.0, running ? 50.0 : 30.0}, 4, 8, mane);
    }

    const bool facesViewer = root.ahead.y > -0.1;
    // Facing the viewer, the head goes into the near half; facing away, into the far half, and the
    // near half is then an empty model. The limit just below 0 counts a sideways horse as facing
    // the viewer.
    if (facesViewer != (half == HorseHalf::Near)) return model;
    const Joint head = HeadOf(gait, root, {0, 52, 86});
    model.Limb(root, {0, 27, 70}, {0, 41, 93}, 6, 7, mane)
        .Nearer(-6)
        .Limb(root, {0, 33, 60}, {0, 47, 82}, 13, 10, coat);
    model.Ball(head, {}, kHeadRadius, coat).Spot(head, kHeadRadius, {0, 0.6, 1}, 5, 7, mane);
    PaintEyes(model, gait, head, kHeadRadius, 0.95);
    const Joint muzzle = head.Moved({0, 19, -10});
    model.Limb(muzzle, {0, -6, 3}, {}, 9.5, 8.5, coat.Mixed(kSand, 0.6)).Nearer(2);
    for (const double side : kSides) model.Spot(muzzle, 8.5, {0.5 * side, 1, 0.2}, 1.3, 1.8, kEyeColor);
    for (const double side : kSides) model.Limb(head, {7 * side, -4, 11}, {9 * side, -6, 23}, 4, 1, coat).Nearer(-6);
    return model;
}

}  // namespace sample
