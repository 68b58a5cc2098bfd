// The items and shops of the sample world, as the sandbox and the tests name them. Texts are UTF-8.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/item/item_kinds.h"
#include "core/magic_attrib.h"
#include "sample/player_ids.h"

namespace sample {

// The numbers that a server sends for an item, apart from its seed and magic levels.
struct ItemKind {
    int genre = 0, detail = 0, particular = 0, level = 0;
    int nature = NATURE_PLAIN;

    bool operator==(const ItemKind&) const = default;
};

// ---- Equipment

// The particular kinds of equipment. Every detail kind has the first. Those up to the horse also have one for each
// class, which alone get random attributes; the five pieces of the suite have the last.
enum GearStyle : int { kGearCommon, kGearWarrior, kGearMage, kGearShaman, kGearSuite, kGearStyleCount };

inline constexpr int kGearLevelCount = 10;  // hoods and coats have only level 1
inline constexpr int kGearDurability = 60;

constexpr ItemKind Gear(EquipDetail detail, GearStyle style = kGearCommon, int level = 1) {
    return {GENRE_EQUIPMENT, detail, style, level, style == kGearSuite ? NATURE_SUITE : NATURE_PLAIN};
}
constexpr GearStyle GearOfClass(int playerClass) { return static_cast<GearStyle>(kGearWarrior + playerClass); }
// The character level that an item level asks for.
constexpr int GearRequiredLevel(int level) { return (level - 1) * 5 + 1; }

struct GearInfo {
    std::string_view name;
    int perLevel;  // of its main attribute
};

// By detail kind. A melee weapon's name is that of its style's below.
inline constexpr std::array<GearInfo, EQUIP_DETAIL_COUNT> kGear = {{
    {"Rìu", 8},
    {"Cung", 7},
    {"Giáp", 12},
    {"Dây Chuyền", 20},
    {"Nhẫn", 10},
    {"Giày", 4},
    {"Đai", 20},
    {"Mũ", 6},
    {"Bao Tay", 3},
    {"Túi Thơm", 2},
    {"Ngựa", 20},
    {"Thần ấn", 3},
    {"Ngọc Bội", 2},
    {"Lệnh Bài", 3},
    {"Phi Phong", 60},
    {"Lễ Phục", 5},
}};
// A class's gear bears the class's name.
inline constexpr std::array<std::string_view, kGearStyleCount> kGearStyleNames = {
    "Lữ Khách", kClassNames[0], kClassNames[1], kClassNames[2], "Trúc Nguyệt"};
// By style: what the figure holds. The suite has no weapon.
inline constexpr std::array<std::string_view, kGearSuite> kMeleeWeaponNames = {"Rìu", "Kiếm", "Trượng", "Quạt"};

constexpr std::string_view GearName(int detail, int style) {
    return detail == EQUIP_MELEE_WEAPON && style < kGearSuite ? kMeleeWeaponNames.at(style) : kGear.at(detail).name;
}

// The least value of the main attribute: a weapon's damage, armour's defence, a belt's life and so on.
constexpr int GearValue(int detail, int level) { return kGear.at(detail).perLevel * level; }

// By detail kind: the main attribute, whose least value is GearValue.
inline constexpr std::array<magic::Id, EQUIP_DETAIL_COUNT> kGearAttribs = {magic::weapondamagemin_v,
                                                                           magic::weapondamagemin_v,
                                                                           magic::armordefense_v,
                                                                           magic::manamax_v,
                                                                           magic::attackratingenhance_v,
                                                                           magic::armordefense_v,
                                                                           magic::lifemax_v,
                                                                           magic::armordefense_v,
                                                                           magic::armordefense_v,
                                                                           magic::lifereplenish_v,
                                                                           magic::fastwalkrun_p,
                                                                           magic::energy_v,
                                                                           magic::allres_p,
                                                                           magic::strength_v,
                                                                           magic::lifemax_v,
                                                                           magic::lucky_v};

// What the equipment table gives, from which the client rolls each value, one draw a slot, empty ones too.
struct AttribRange {
    int id = magic::none, min = 0, max = 0;
};
using AttribRanges = std::array<AttribRange, kItemBaseAttribCount>;

constexpr AttribRanges GearBaseAttribs(int detail, int level) {
    const int value = GearValue(detail, level);
    AttribRanges ranges{};
    size_t slot = 0;
    ranges[slot++] = {kGearAttribs.at(detail), value, value + value / 4};
    if (detail <= EQUIP_RANGE_WEAPON) ranges[slot++] = {magic::weapondamagemax_v, 2 * value, 2 * value + level};
    if (detail < EQUIP_HORSE) ranges[slot++] = {magic::durability_v, kGearDurability, kGearDurability};
    return ranges;
}
// The suite's pieces alone have magic attributes of their own.
constexpr AttribRanges GearMagicAttribs(int style, int level) {
    AttribRanges ranges{};
    if (style == kGearSuite) ranges[0] = {magic::vitality_v, level, level + 2};
    return ranges;
}

inline constexpr int kSuiteId = 1;
inline constexpr std::array kSuitePieces = {EQUIP_HELM, EQUIP_ARMOR, EQUIP_BELT, EQUIP_BOOTS, EQUIP_PENDANT};

// Sent in place of luck for an item of NATURE_ORANGE, which must also come with magic levels.
enum OrangeId : int { kOrangeBlazing = 1, kOrangeEverlasting = 2 };

enum EnhanceKind : int { kEnhanceWeapon = 1, kEnhanceArmor = 2 };

// ---- Medicines and other goods

struct MedicineInfo {
    ItemKind kind;  // its particular kind is also its reuse timer
    std::string_view name;
    int price;
    int life, mana;  // restored
};

inline constexpr ItemKind kLifePotion{GENRE_MEDICINE, 0, 0, 1};
inline constexpr ItemKind kManaPotion{GENRE_MEDICINE, 1, 1, 1};
inline constexpr ItemKind kMixedPotion{GENRE_MEDICINE, 2, 2, 1};
inline constexpr ItemKind kLargeLifePotion{GENRE_MEDICINE, 3, 0, 2};
inline constexpr ItemKind kLargeManaPotion{GENRE_MEDICINE, 4, 1, 2};
inline constexpr int kMedicineStack = 50;

// By detail kind.
inline constexpr std::array<MedicineInfo, 5> kMedicines = {{
    {kLifePotion, "Thuốc Hồi Lực", 40, 150, 0},
    {kManaPotion, "Thuốc Hồi Khí", 40, 0, 120},
    {kMixedPotion, "Song Hồi Đan", 120, 150, 120},
    {kLargeLifePotion, "Thuốc Hồi Lực Lớn", 160, 600, 0},
    {kLargeManaPotion, "Thuốc Hồi Khí Lớn", 160, 0, 480},
}};

inline constexpr ItemKind kWhetstone{3, 0, 0};
inline constexpr ItemKind kArmorRivet{3, 1, 0};
inline constexpr ItemKind kWolfPelt{3, 2, 0};
inline constexpr ItemKind kWildHerb{3, 3, 0};
inline constexpr ItemKind kElderLetter{4, 0, 0};  // can be neither dropped nor traded
inline constexpr ItemKind kMallCoin{4, 47, 0};    // the item mall's currency
inline constexpr ItemKind kTownPortal{5, 0, 0};
inline constexpr ItemKind kDoubleExpCharm{6, 0, 0};
inline constexpr ItemKind kDoubleSkillCharm{6, 1, 0};
inline constexpr ItemKind kGiftBox{6, 2, 0};  // described by a script
inline constexpr ItemKind kLantern{6, 3, 0};
inline constexpr ItemKind kDisguiseCharm{6, 4, 0};

struct OtherItemInfo {
    ItemKind kind;
    std::string_view name;
    int price;
    int maxStack;
};

inline constexpr std::array<OtherItemInfo, 12> kOtherItems = {{
    {kWhetstone, "Đá Mài", 200, 50},
    {kArmorRivet, "Đinh Tán", 200, 50},
    {kWolfPelt, "Da Sói", 60, 50},
    {kWildHerb, "Cỏ Thuốc", 20, 50},
    {kElderLetter, "Thư Của Trưởng Làng", 0, 1},
    {kMallCoin, "Xu", 0, 999},
    {kTownPortal, "Bùa Về Làng", 100, 20},
    {kDoubleExpCharm, "Bùa Kinh Nghiệm", 2000, 20},
    {kDoubleSkillCharm, "Bùa Luyện Công", 2000, 20},
    {kGiftBox, "Hộp Quà", 800, 1},
    {kLantern, "Đèn Hội", 300, 20},
    {kDisguiseCharm, "Bùa Hóa Thân", 1200, 20},
}};

// The price in the tables; a shop pays a quarter of it.
constexpr int ItemPrice(const ItemKind& kind) {
    if (kind.genre == GENRE_EQUIPMENT) return (kind.particular == kGearCommon ? 200 : 600) * kind.level * kind.level;
    if (kind.genre == GENRE_MEDICINE) return kMedicines.at(kind.detail).price;
    for (const OtherItemInfo& item : kOtherItems) {
        if (item.kind.genre == kind.genre && item.kind.detail == kind.detail) return item.price;
    }
    return 0;
}

constexpr int ItemMaxStack(const ItemKind& kind) {
    if (kind.genre == GENRE_MEDICINE) return kMedicineStack;
    for (const OtherItemInfo& item : kOtherItems) {
        if (item.kind.genre == kind.genre && item.kind.detail == kind.detail) return item.maxStack;
    }
    return 1;
}

inline std::string ItemName(const ItemKind& kind) {
    if (kind.genre == GENRE_EQUIPMENT) {
        const std::string name = std::string(GearName(kind.detail, kind.particular)) + ' ' +
                                 std::string(kGearStyleNames.at(kind.particular));
        return kind.level > 1 ? name + ' ' + std::to_string(kind.level) : name;
    }
    if (kind.genre == GENRE_MEDICINE) return std::string(kMedicines.at(kind.detail).name);
    for (const OtherItemInfo& item : kOtherItems) {
        if (item.kind.genre == kind.genre && item.kind.detail == kind.detail) return std::string(item.name);
    }
    return {};
}

// ---- Shops

struct Goods {
    ItemKind kind;
    int shopPrice = 0;  // 0 for the price in the tables
    int days = 0;       // for which a bought item lasts; 0 for ever
    int scriptParam = 0;

    constexpr int Price() const { return shopPrice ? shopPrice : ItemPrice(kind); }
};

// Only equipment that the equipment page has a box for: it has none for amulets, cuffs, signets, hoods and coats.
inline constexpr Goods kGeneralStoreGoods[] = {{kLifePotion},
                                               {kManaPotion},
                                               {kMixedPotion},
                                               {kLargeLifePotion},
                                               {kLargeManaPotion},
                                               {kTownPortal},
                                               {kWildHerb},
                                               {kWhetstone},
                                               {kArmorRivet},
                                               {kLantern},
                                               {Gear(EQUIP_RING)},
                                               {Gear(EQUIP_PENDANT)},
                                               {Gear(EQUIP_INSTRUMENT)},
                                               {kGiftBox, 0, 0, 3}};
inline constexpr Goods kSmithyGoods[] = {{Gear(EQUIP_MELEE_WEAPON)},
                                         {Gear(EQUIP_RANGE_WEAPON)},
                                         {Gear(EQUIP_HELM)},
                                         {Gear(EQUIP_ARMOR)},
                                         {Gear(EQUIP_BELT)},
                                         {Gear(EQUIP_BOOTS)},
                                         {Gear(EQUIP_HORSE)},
                                         {Gear(EQUIP_MELEE_WEAPON, kGearWarrior, 2)},
                                         {Gear(EQUIP_MELEE_WEAPON, kGearMage, 2)},
                                         {Gear(EQUIP_MELEE_WEAPON, kGearShaman, 2)},
                                         {Gear(EQUIP_ARMOR, kGearCommon, 9)}};
inline constexpr Goods kMallFeaturedGoods[] = {
    {Gear(EQUIP_HELM, kGearSuite), 20},     {Gear(EQUIP_ARMOR, kGearSuite), 30},
    {Gear(EQUIP_BELT, kGearSuite), 20},     {Gear(EQUIP_BOOTS, kGearSuite), 20},
    {Gear(EQUIP_PENDANT, kGearSuite), 20},  {Gear(EQUIP_HORSE, kGearCommon, 3), 40, 30},
    {Gear(EQUIP_RING, kGearCommon, 3), 25}, {Gear(EQUIP_INSTRUMENT), 25},
    {Gear(EQUIP_JADE_PENDANT), 25},         {Gear(EQUIP_RANGE_WEAPON, kGearCommon, 3), 30}};
inline constexpr Goods kMallSundryGoods[] = {{kWhetstone, 2}, {kArmorRivet, 2}, {kTownPortal, 1}};
inline constexpr Goods kMallMedicineGoods[] = {{kLargeLifePotion, 1}, {kLargeManaPotion, 1}, {kMixedPotion, 1}};
inline constexpr Goods kMallCharmGoods[] = {{kDoubleExpCharm, 8}, {kDoubleSkillCharm, 8}, {kDisguiseCharm, 5, 7}};
inline constexpr Goods kMallGiftGoods[] = {{kGiftBox, 10, 0, 5}, {kLantern, 3}};

// Rows of the shop table. The item mall's tab n is kShopMallFeatured + n.
enum ShopId : int {
    kShopGeneralStore,
    kShopSmithy,
    kShopMallFeatured,
    kShopMallSundries,
    kShopMallMedicines,
    kShopMallCharms,
    kShopMallGifts,
    kShopCount,
};

// By shop, then by slot.
inline constexpr std::array<std::span<const Goods>, kShopCount> kShops = {
    kGeneralStoreGoods, kSmithyGoods,    kMallFeaturedGoods, kMallSundryGoods,
    kMallMedicineGoods, kMallCharmGoods, kMallGiftGoods};

// ---- Recipes

// Rows of the recipe table.
enum RecipeId : int {
    kRecipeSharpen,    // a common melee weapon and a whetstone: one level of kEnhanceWeapon
    kRecipeReinforce,  // common armour and two rivets: one level of kEnhanceArmor
    kRecipeBrew,       // a life potion and three herbs: a large life potion
};

// Brewing always costs what level 0 does.
constexpr int RecipePrice(int enhanceLevel) { return 100 * (enhanceLevel + 1); }

}  // namespace sample
