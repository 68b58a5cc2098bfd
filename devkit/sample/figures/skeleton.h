// The poses of a two-legged figure, frame by frame.
#pragma once

#include <array>

#include "sample/figures/model.h"

namespace sample {

enum class Motion { Stand, Run, Sit, Attack, Cast, Hurt, Death, Jump };

int FrameCount(Motion motion);

// One frame of a figure.
struct Shot {
    // From 0 up to 1 through the motion.
    double Time() const { return static_cast<double>(frame) / FrameCount(motion); }
    // A wave with one period in the motion, shifted by a share of it.
    double Wave(double shift = 0) const;

    Motion motion = Motion::Stand;
    int direction = 0;
    int frame = 0;
};

// Pairs are left, then right.
struct Skeleton {
    struct Leg {
        Vec3 hip, knee, foot;  // in the axes of `root`
        bool hidden = false;   // behind the horse
    };
    struct Arm {
        Vec3 shoulder, elbow, hand;  // in the axes of `torso`
    };

    Joint root;
    Joint torso;  // at the hips
    Joint head;   // at its middle
    Joint grip;   // in the right hand; up is along the weapon
    std::array<Leg, 2> legs;
    std::array<Arm, 2> arms;
    bool seated = false;
    bool eyesShut = false;
    double breeze = 0;  // how far hair and cloth stream behind, from 0 to 1
};

Skeleton MakeSkeleton(const Shot& shot, bool riding = false, double scale = 1);

// The same figure seen in a mirror: what it held in its right hand it holds in its left.
Skeleton Mirrored(Skeleton body);

// How far a galloping back is above its place at rest.
double GallopBounce(const Shot& shot);

}  // namespace sample
