#include "sample/figures/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace sample {
namespace {

constexpr double kHipHeight = 34;
constexpr double kSaddleLift = 38;
constexpr double kLegLength = 31;
constexpr double kArmLength = 27;
constexpr int kRunFrames = 8;

// Angles are in degrees. Feet are placed from the ground, hands from the hips.
struct Pose {
    double lift = 0, lean = 0, twist = 0, fall = 0;
    Vec3 leftFoot = {-8, 1, 4}, rightFoot = {8, -1, 4};
    Vec3 leftHand = {-22, 3, 9}, rightHand = {23, 9, 12};
    double weaponPitch = 38, weaponRoll = 24;
    double breeze = 0;
    bool eyesShut = false;
};

constexpr Vec3 kFrontFoot = {-9, 14, 4};
constexpr Vec3 kBackFoot = {9, -12, 4};

constexpr Pose kStand[] = {
    {},
    {.lift = -1, .breeze = 0.05},
    {.lift = -2, .leftHand = {-23, 3, 10}, .rightHand = {24, 9, 13}, .breeze = 0.1},
    {.lift = -1, .breeze = 0.05},
};

constexpr Pose kSit[] = {
    {.lift = -12, .lean = 12, .leftFoot = {-9, 8, 4}, .rightFoot = {9, 8, 4}},
    {-26, 0, 0, 0, {3, 14, 4}, {-3, 17, 4}, {-18, 14, 10}, {18, 14, 10}, 70, 75, 0, true},
};

// The blow lands in the fourth frame.
constexpr Pose kAttack[] = {
    {-1, -3, -12, 0, {-8, 5, 4}, {8, -4, 4}, {-20, 10, 16}, {28, 2, 32}, 0, 24},
    {0, -9, -32, 0, {-9, 9, 6}, kBackFoot, {-16, 18, 24}, {29, -4, 48}, -55, 20},
    {1, -2, -14, 0, kFrontFoot, kBackFoot, {-20, 12, 20}, {29, 10, 48}, -5, 14, 0.2},
    {-5, 15, 24, 0, kFrontFoot, kBackFoot, {-23, -8, 16}, {17, 26, 28}, 72, 10, 0.7},
    {-6, 18, 38, 0, kFrontFoot, kBackFoot, {-22, -12, 18}, {4, 23, 16}, 108, -8, 0.5},
    {-2, 6, 12, 0, {-8, 7, 4}, {8, -6, 4}, {-22, 0, 11}, {20, 15, 13}, 62, 14, 0.2},
};

constexpr Pose kCast[] = {
    {.lift = -2, .leftHand = {-8, 18, 22}, .rightHand = {14, 18, 20}, .weaponPitch = 15, .eyesShut = true},
    {.lean = -5, .leftHand = {-30, 6, 36}, .rightHand = {31, 6, 38}, .weaponPitch = 0, .breeze = 0.3, .eyesShut = true},
    {2, -8, 0, 0, {-8, 5, 6}, {8, -4, 4}, {-31, 6, 48}, {31, 6, 50}, -12, 12, 0.5},
    {-4, 12, 10, 0, kFrontFoot, kBackFoot, {-13, 26, 30}, {15, 27, 32}, 48, 8, 0.9},
    {-2, 6, 4, 0, kFrontFoot, kBackFoot, {-17, 18, 20}, {19, 20, 22}, 40, 14, 0.4},
};

constexpr Pose kHurt[] = {
    {-2, -18, 8, 0, {-8, 9, 8}, {8, -6, 4}, {-29, 10, 26}, {29, 12, 26}, 25, 40, 0, true},
    {-3, -8, 4, 0, {-8, 4, 4}, {8, -6, 4}, {-25, 8, 16}, {26, 10, 18}, 32, 32, 0, true},
};

constexpr Pose kDeath[] = {
    kHurt[0],
    {-3, -14, 0, 14, {-8, 8, 8}, {8, 0, 4}, {-30, 12, 32}, {30, 12, 32}, 20, 50, 0, true},
    {-2, -6, 0, 42, {-8, 12, 8}, {8, 4, 4}, {-30, 16, 36}, {30, 16, 36}, 15, 60, 0, true},
    {0, 4, 0, 80, {-10, 16, 6}, {10, 10, 4}, {-34, 12, 34}, {34, 12, 34}, 10, 70, 0, true},
    {0, 8, 0, 88, {-12, 6, 4}, {12, 3, 4}, {-37, 0, 28}, {37, 0, 26}, 0, 110, 0, true},
    {0, 7, 0, 90, {-13, 0, 4}, {13, 0, 4}, {-37, -5, 22}, {37, -5, 20}, 0, 130, 0, true},
};

constexpr Pose kJump[] = {
    {2, 14, 0, 0, {-8, 10, 16}, {8, -14, 8}, {-25, -12, 18}, {25, -10, 18}, 100, 40, 1},
    {4, 10, 0, 0, {-8, 10, 22}, {8, -8, 20}, {-35, 0, 34}, {35, 2, 34}, 40, 50, 0.8},
    {2, -4, 0, 0, {-8, 12, 8}, {8, 2, 14}, {-31, 6, 42}, {31, 8, 40}, 20, 40, 0.6},
};

std::span<const Pose> PosesOf(Motion motion) {
    switch (motion) {
        case Motion::Sit: return kSit;
        case Motion::Attack: return kAttack;
        case Motion::Cast: return kCast;
        case Motion::Hurt: return kHurt;
        case Motion::Death: return kDeath;
        case Motion::Jump: return kJump;
        default: return kStand;
    }
}

Pose RunningPose(const Shot& shot) {
    const double stride = shot.Wave();
    const double swing = shot.Wave(0.25);
    return {.lift = 4 * std::abs(stride) - 3,
            .lean = 10,
            .twist = 10 * stride,
            .leftFoot = {-7, 18 * stride, 5 + 12 * std::max(swing, 0.0) + 5 * std::max(-stride, 0.0)},
            .rightFoot = {7, -18 * stride, 5 + 12 * std::max(-swing, 0.0) + 5 * std::max(stride, 0.0)},
            .leftHand = {-21, 3 - 14 * stride, 15},
            .rightHand = {23, 7 + 10 * stride, 15},
            .weaponPitch = 48 - 10 * stride,
            .breeze = 0.8 + 0.2 * swing};
}

Pose RidingPose(const Shot& shot) {
    const Pose atReins = {.lean = 12, .leftHand = {-10, 21, 16}, .breeze = 0.8 + 0.2 * shot.Wave()};
    Pose pose = shot.motion == Motion::Run ? atReins : PosesOf(shot.motion)[shot.frame];
    pose.lift = kSaddleLift + GallopBounce(shot);
    pose.leftFoot = {-21, 8, pose.lift + 12};
    pose.rightFoot = {21, 8, pose.lift + 12};
    return pose;
}

// The middle of a limb, which gives way toward `bend` when its ends are closer than its length.
Vec3 BentMiddle(Vec3 from, Vec3 to, double length, Vec3 bend) {
    const double span = (to - from).Length();
    return (from + to) * 0.5 + bend * (std::sqrt(std::max(length * length - span * span, 0.0)) / 2);
}

}  // namespace

int FrameCount(Motion motion) { return motion == Motion::Run ? kRunFrames : static_cast<int>(PosesOf(motion).size()); }

double Shot::Wave(double shift) const { return std::sin((Time() + shift) * 2 * std::numbers::pi); }

double GallopBounce(const Shot& shot) { return shot.motion == Motion::Run ? 2 + 3 * shot.Wave() : 0; }

Skeleton MakeSkeleton(const Shot& shot, bool riding, double scale) {
    const Pose pose = riding                       ? RidingPose(shot)
                      : shot.motion == Motion::Run ? RunningPose(shot)
                                                   : PosesOf(shot.motion)[shot.frame];
    Skeleton body = {.seated = riding || shot.motion == Motion::Sit, .eyesShut = pose.eyesShut, .breeze = pose.breeze};

    // The feet slide ahead in a fall, so that the body comes to lie on its own spot.
    const double fallen = pose.fall / 90;
    body.root = Joint::Facing(shot.direction, scale).Moved({0, 52 * fallen, 12 * fallen}).Pitched(-pose.fall);
    const double hips = kHipHeight + pose.lift;
    body.torso = body.root.Moved({0, 0, hips}).Pitched(pose.lean).Turned(pose.twist);
    body.head =
        body.torso.Moved({0, 1, 63}).Turned(-0.8 * pose.twist).Pitched(-0.6 * pose.lean).Presented(16 * (1 - fallen));
    body.grip = body.torso.Moved(pose.rightHand).Pitched(pose.weaponPitch).Rolled(pose.weaponRoll);

    for (size_t side = 0; side < 2; ++side) {
        const double out = side == 0 ? -1 : 1;
        const Vec3 hip = {7 * out, 0, hips};
        const Vec3 foot = side == 0 ? pose.leftFoot : pose.rightFoot;
        const Vec3 kneeBend = body.seated ? Vec3{0.9 * out, 0.5, 0.2} : Vec3{0, 1, 0};
        const bool farSide = body.root.Along({out, 0, 0}).y < -0.3;
        body.legs[side] = {hip, BentMiddle(hip, foot, kLegLength + (body.seated ? 6 : 0), kneeBend), foot,
                           riding && farSide};

        const Vec3 shoulder = {15 * out, 0, 33};
        const Vec3 hand = side == 0 ? pose.leftHand : pose.rightHand;
        body.arms[side] = {shoulder, BentMiddle(shoulder, hand, kArmLength, {0.6 * out, -0.6, -0.5}), hand};
    }
    return body;
}

Skeleton Mirrored(Skeleton body) {
    for (Joint* joint : {&body.root, &body.torso, &body.head, &body.grip}) {
        for (Vec3* vector : {&joint->origin, &joint->right, &joint->ahead, &joint->up}) vector->x = -vector->x;
    }
    return body;
}

}  // namespace sample
