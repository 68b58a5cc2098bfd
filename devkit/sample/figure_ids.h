// The looks that the sample world's player bodies can wear, as the server sends them.
#pragma once

namespace sample {

// The tables repeat each list up to this look, so a server may send any look up to it.
inline constexpr int kLastLook = 18;

enum HelmLook : int { kHelmNone, kHelmStrawHat, kHelmIron, kHelmPlumed, kHelmLookCount };
// The first is the dress of the wearer's class.
enum ArmorLook : int { kArmorOfClass, kArmorLeather, kArmorPlate, kArmorLookCount };
enum WeaponLook : int {
    kWeaponNone,
    kWeaponSword,
    kWeaponSpear,
    kWeaponAxe,
    kWeaponStaff,
    kWeaponFan,
    kWeaponLookCount
};
// -1 is none, for these two.
enum CapeLook : int { kCapeRed, kCapeLookCount };
enum HorseLook : int { kHorseBay, kHorseWhite, kHorseLookCount };

inline constexpr WeaponLook kWeaponLookOfClass[] = {kWeaponSword, kWeaponStaff, kWeaponFan};

}  // namespace sample
