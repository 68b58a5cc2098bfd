// The tables of equipment, medicines, other goods, shops and recipes, and the items' icons.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/format.h"
#include "core/item/item.h"
#include "sample/item_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

constexpr int kIconSize = 44;

// The caller gives the extension too, so "potion.txt" becomes \settings\item\potion.txt.
std::string ItemTablePath(std::string_view file) { return "\\settings\\item\\" + std::string(file); }

constexpr int kSmallIconSize = 28;

void AddIcon(World& world, const std::string& path, Glyph glyph, Color color, int size = kIconSize) {
    Canvas canvas(size, size);
    DrawStyle(canvas, canvas.Bounds().Inset(2), Style::Icon, {.glyph = glyph, .color = color});
    world.AddPicture(path, canvas);
}

// The item card looks for the other figure's small picture of every item, for its inset; an item that looks the same
// on either figure has both, as its icon.
void AddItemPictures(World& world, const std::string& stem, Glyph glyph, Color color) {
    AddIcon(world, stem + ".spr", glyph, color);
    for (const char* sex : {"male", "female"}) {
        AddIcon(world, stem + "_small_" + sex + ".spr", glyph, color, kSmallIconSize);
    }
}

// ---- Equipment

struct GearType {
    std::string_view file;
    std::string_view intro;
    Glyph glyph;
    int weight;
};

// By detail kind.
constexpr std::array<GearType, EQUIP_DETAIL_COUNT> kGearTypes = {{
    {"MeleeWeapon", "Lưỡi rìu dày, bổ mạnh ở tầm gần.", Glyph::Axe, 6},
    {"RangeWeapon", "Cánh cung bằng tre già, bắn được rất xa.", Glyph::Bow, 5},
    {"Armor", "Nhiều lớp da thuộc che kín ngực và vai.", Glyph::Armor, 9},
    {"Amulet", "Mặt đá mát lạnh giúp tĩnh tâm.", Glyph::Amulet, 1},
    {"Ring", "Đeo vào thấy tay vững hơn.", Glyph::Ring, 1},
    {"Boot", "Đế dày, đi đường núi không mỏi.", Glyph::Boot, 3},
    {"Belt", "Thắt chặt để giữ sức.", Glyph::Belt, 2},
    {"Helm", "Che được cả nắng lẫn đòn.", Glyph::Helmet, 4},
    {"Cuff", "Bảo vệ cổ tay khi đỡ đòn.", Glyph::Fist, 2},
    {"Pendant", "Hương thảo mộc xua tan mệt nhọc.", Glyph::Bag, 1},
    {"Horse", "Bạn đường dai sức và hiền lành.", Glyph::Horse, 0},
    {"Instrument", "Con dấu đá khắc chữ cổ, giữ tâm trí vững vàng.", Glyph::Seal, 2},
    {"JadePendant", "Ngọc xanh chống lại tà khí.", Glyph::Gem, 1},
    {"Signet", "Tín vật của người được làng tin cậy.", Glyph::Shield, 1},
    {"Hoods", "Tấm choàng dài cho ngày gió lớn.", Glyph::Cloak, 2},
    {"Coat", "Chỉ mặc vào những ngày hội.", Glyph::Mask, 2},
}};

// Indexed by style, so the colours must keep the order of GearStyle. A kind with a single style
// uses the first.
constexpr std::array<Color, kGearStyleCount> kStyleColors = {kWood, kRed, kBlue, kPurple, kJade};

struct WeaponLook {
    std::string_view intro;
    Glyph glyph;
};

// A melee weapon of each style is what the figure holds, by the order of kMeleeWeaponNames.
constexpr std::array<WeaponLook, kGearSuite> kMeleeWeaponLooks = {{
    {kGearTypes[EQUIP_MELEE_WEAPON].intro, kGearTypes[EQUIP_MELEE_WEAPON].glyph},
    {"Lưỡi thép mỏng, hợp với lối đánh gần.", Glyph::Sword},
    {"Gậy gỗ mun khắc bùa, dẫn phép đi thật xa.", Glyph::Staff},
    {"Nan tre bọc lụa, phẩy lên là gió nổi theo.", Glyph::Fan},
}};

// Melee weapons alone change their text with the style. Their array has kGearSuite entries, and
// at() throws for a style beyond them, where plain indexing would read past the end.
constexpr std::string_view GearIntro(EquipDetail detail, int style) {
    return detail == EQUIP_MELEE_WEAPON ? kMeleeWeaponLooks.at(style).intro : kGearTypes[detail].intro;
}
// The traveller's hat is worn as a straw cone, the others as helmets.
constexpr Glyph GearGlyph(EquipDetail detail, int style) {
    if (detail == EQUIP_HELM && style == kGearCommon) return Glyph::StrawHat;
    return detail == EQUIP_MELEE_WEAPON ? kMeleeWeaponLooks.at(style).glyph : kGearTypes[detail].glyph;
}

// A number before a name places that column, counted from one, and the names after it follow on:
// Intro is 9, Suite 10, Price 11 and Level 12. The constants below repeat numbers from this text,
// so a column moved here must be moved there too.
constexpr std::string_view kGearColumns =
    "Name | Genre | Detail | Particular | Image | DisplayKind | 9:Intro | Suite | Price | Level | 14:Weight | "
    "15:BaseAttribs | 30:MagicAttribs | 45:Requirements | 58:SexSpecific | 60:CanDrop | CanTrade | 71:Code";
// Base attributes may fill columns 15 to 29 and magic ones 30 to 44, room for five triples each. A
// sixth would run into the next group.
constexpr int kBaseAttribColumn = 15;
constexpr int kMagicAttribColumn = 30;
constexpr int kRequirementColumn = 45;
constexpr int kMeleeDisplayKind = 9;  // the ranged one follows

// Writes the values side by side into the row added last, so it has to follow AddRow. Three values
// from column 15 go to 15, 16 and 17; an empty list changes nothing.
void SetCells(Table& table, int firstColumn, const std::vector<int>& values) {
    for (const int value : values) table.Set({firstColumn++, value});
}

// Kinds after the horse come in one style. The others have the styles below kGearSuite, and the
// pieces of the suite go on to kGearStyleCount, which takes in the suite's own style.
int StyleCount(EquipDetail detail) {
    if (detail > EQUIP_HORSE) return 1;
    return std::ranges::count(kSuitePieces, detail) ? kGearStyleCount : kGearSuite;
}

// As triples of id, minimum and maximum.
std::vector<int> Cells(const AttribRanges& ranges) {
    std::vector<int> cells;
    for (const AttribRange& range : ranges) {
        // Unused entries are dropped without a gap, so later triples close up: a used range, an
        // empty one and another used one give six cells, not nine.
        if (range.id != magic::none) cells.insert(cells.end(), {range.id, range.min, range.max});
    }
    return cells;
}

// AddRow comes first because the attributes and requirements are then written into that same row
// by column number. DisplayKind is 9 for the melee weapon, detail 0, and 10 for the ranged one,
// detail 1; other kinds have 0.
void AddGearRow(Table& table, EquipDetail detail, GearStyle style, int level, const std::string& image) {
    const GearType& type = kGearTypes[detail];
    table.AddRow({{"Name", ItemName(Gear(detail, style, level))},
                  {"Genre", GENRE_EQUIPMENT},
                  {"Detail", detail},
                  {"Particular", style},
                  {"Image", image},
                  {"DisplayKind", detail <= EQUIP_RANGE_WEAPON ? kMeleeDisplayKind + detail : 0},
                  {"Intro", GearIntro(detail, style)},
                  {"Suite", style == kGearSuite ? kSuiteId : 0},
                  {"Price", ItemPrice(Gear(detail, style, level))},
                  {"Level", level},
                  {"Weight", type.weight},
                  {"SexSpecific", detail == EQUIP_COAT},
                  {"CanDrop", 1},
                  {"CanTrade", 1}});
    // Base attributes depend on the kind and level alone, so all styles of a piece share them. The
    // magic ones below depend on the style and level, so they are the same for all kinds.
    SetCells(table, kBaseAttribColumn, Cells(GearBaseAttribs(detail, level)));

    std::vector<int> requirements = {magic::requirelevel, GearRequiredLevel(level)};
    SetCells(table, kMagicAttribColumn, Cells(GearMagicAttribs(style, level)));
    // Common gear and the suite carry no series requirement. For the styles between, subtracting
    // kGearWarrior numbers the series from 0, so the warrior's gear asks for series 0 and the next
    // style for 1.
    if (style != kGearCommon && style != kGearSuite) {
        requirements.insert(requirements.end(), {magic::requireseries, style - kGearWarrior});
    }
    SetCells(table, kRequirementColumn, requirements);
}

// The equipment page shows a coat as it looks on its wearer, and the item card adds the other sex's in an inset.
void AddCoatPictures(World& world, const std::string& stem, Color color) {
    // The plain icon keeps the style's colour, while the pictures of the two figures are blue and
    // pink whatever the style.
    AddIcon(world, stem + ".spr", kGearTypes[EQUIP_COAT].glyph, color);
    for (const auto& [sex, sexColor] : {std::pair{"male", kBlue}, std::pair{"female", kPink}}) {
        AddIcon(world, stem + "_big_" + sex + ".spr", kGearTypes[EQUIP_COAT].glyph, sexColor, 50);
        AddIcon(world, stem + "_small_" + sex + ".spr", kGearTypes[EQUIP_COAT].glyph, sexColor, kSmallIconSize);
    }
}

// Builds one table per kind, with the levels of a style in consecutive rows and the styles one
// after another. Pictures are made outside the level loop, so all levels of a style refer to the
// same icon.
void AddGear(World& world, EquipDetail detail) {
    const GearType& type = kGearTypes[detail];
    Table table(kGearColumns);
    for (int style = 0; style < StyleCount(detail); ++style) {
        // Kind 2 in style 1 gives \spr\item\gear02_1. Both numbers are in the stem, so different
        // gear cannot overwrite each other's pictures.
        const std::string stem = Format("\\spr\\item\\gear%02d_%d", detail, style);
        if (detail == EQUIP_COAT) {
            AddCoatPictures(world, stem, kStyleColors[style]);
        } else {
            AddItemPictures(world, stem, GearGlyph(detail, style), kStyleColors[style]);
        }
        // Kinds from EQUIP_HOODS on have a single level and also a single style, so their tables
        // hold one row.
        for (int level = 1; level <= (detail < EQUIP_HOODS ? kGearLevelCount : 1); ++level) {
            AddGearRow(table, detail, static_cast<GearStyle>(style), level, stem + ".spr");
        }
    }
    world.AddTable(ItemTablePath(type.file) + ".txt", table);
}

struct RandomAttrib {
    magic::Id id;
    int level;
    int min, max;
    int weight;  // out of 100
};

constexpr RandomAttrib kRandomAttribs[] = {
    {magic::lifemax_v, 1, 10, 40, 100},     {magic::manamax_v, 1, 10, 30, 100},
    {magic::strength_v, 1, 1, 5, 100},      {magic::dexterity_v, 1, 1, 5, 100},
    {magic::energy_v, 1, 1, 5, 100},        {magic::fireres_p, 2, 3, 10, 80},
    {magic::coldres_p, 2, 3, 10, 80},       {magic::lightingres_p, 2, 3, 10, 80},
    {magic::earthres_p, 2, 3, 10, 80},      {magic::addphysicsdamage_v, 3, 2, 12, 70},
    {magic::addfiredamage_v, 3, 2, 12, 60}, {magic::lifereplenish_v, 4, 1, 6, 60},
    {magic::attackspeed_v, 5, 5, 15, 40},   {magic::deadlystrikeenhance_p, 6, 1, 5, 30},
    {magic::allres_p, 8, 2, 8, 20},
};

void AddRandomAttribs(World& world) {
    // Starting at 22, 33 weights end in column 54, the LastWeight of the header, so the three
    // numbers have to change together.
    constexpr int kFirstWeightColumn = 22;
    constexpr int kWeightCount = 33;  // three series of eleven detail kinds
    Table table("Name | 4:Level | Attrib | Min | Max | Series0 | Series1 | Series2 | 22:Weights | 54:LastWeight");
    table.AddRow({{"Name", "none"}});  // the first row is never drawn
    for (const RandomAttrib& attrib : kRandomAttribs) {
        table.AddRow({{"Name", Format("attrib%d", attrib.id)},
                      {"Level", attrib.level},
                      {"Attrib", attrib.id},
                      {"Min", attrib.min},
                      {"Max", attrib.max},
                      {"Series0", 1},
                      {"Series1", 1},
                      {"Series2", 1}});
        // The parentheses make 33 copies of the weight; braces would make a list of just the two
        // numbers. Fire resistance thus gets 80 in all columns from 22 to 54, the same for every
        // series and kind.
        SetCells(table, kFirstWeightColumn, std::vector(kWeightCount, attrib.weight));
    }
    world.AddTable(ItemTablePath("magicattrib_0.txt"), table);
}

// ---- Medicines and other goods

struct ItemLook {
    Glyph glyph;
    Color color;
    std::string_view intro;
};

// In the order of kMedicines.
constexpr std::array<ItemLook, kMedicines.size()> kMedicineLooks = {{
    {Glyph::Potion, kRed, "Vị đắng, uống vào vết thương mau lành."},
    {Glyph::Potion, kBlue, "Vị mát, giúp lấy lại nội lực."},
    {Glyph::Pill, kPurple, "Một viên bồi bổ cả thân lẫn khí."},
    {Glyph::Heart, kRed, "Sắc đặc từ ba phần cỏ thuốc."},
    {Glyph::Drop, kBlue, "Cất từ sương sớm trên đỉnh núi."},
}};

// In the order of kOtherItems.
constexpr std::array<ItemLook, kOtherItems.size()> kOtherLooks = {{
    {Glyph::Mountain, kGrey, "Thợ rèn dùng để mài sắc vũ khí."},
    {Glyph::Hammer, kSlate, "Thợ rèn dùng để gia cố giáp."},
    {Glyph::Pelt, kBronze, "Bộ da dày, bán được giá."},
    {Glyph::Herb, kGreen, "Mọc ven suối, dùng để sắc thuốc."},
    {Glyph::Mail, kOrange, "Phong thư còn nguyên dấu sáp."},
    {Glyph::Coin, kGold, "Dùng để mua hàng quý."},
    {Glyph::Scroll, kJade, "Đưa bạn về làng trong chớp mắt."},
    {Glyph::Star, kOrange, "Nhân đôi kinh nghiệm trong một giờ."},
    {Glyph::Book, kCyan, "Nhân đôi kinh nghiệm kỹ năng trong một giờ."},
    {Glyph::Gift, kPink, "Buộc nơ đỏ, lắc nghe lách cách."},
    {Glyph::Flame, kRed, "Thắp lên trong đêm hội làng."},
    {Glyph::Swirl, kPurple, "Mượn hình dạng khác trong chốc lát."},
}};

// Adds the item's icon, and a row with the columns that medicines and other goods share.
void AddItemRow(World& world, Table& table, const ItemKind& kind, std::string_view name, const ItemLook& look) {
    // Genre 1 and detail 3 give goods1_03. The particular is not part of the name, so goods that
    // are to look different must differ in genre or detail.
    const std::string stem = Format("\\spr\\item\\goods%d_%02d", kind.genre, kind.detail);
    AddItemPictures(world, stem, look.glyph, look.color);
    const std::string image = stem + ".spr";
    // Both callers' tables have these columns, but not at the same places: Price is column 11 for
    // medicines and 10 for other goods, so the cells are set by name. The row stays the last one,
    // for the callers to complete.
    table.AddRow({{"Name", name},
                  {"Genre", kind.genre},
                  {"Detail", kind.detail},
                  {"Particular", kind.particular},
                  {"Image", image},
                  {"Intro", look.intro},
                  {"Price", ItemPrice(kind)},
                  {"MaxStack", ItemMaxStack(kind)}});
}

void AddMedicines(World& world) {
    constexpr int kEffectColumn = 15;
    Table table(
        "Name | Genre | Detail | Particular | Image | 9:Intro | 11:Price | Level | MaxStack | Weight | "
        "Effect1 | 18:Effect2 | 20:LastValue");
    for (size_t i = 0; i < kMedicines.size(); ++i) {
        const MedicineInfo& medicine = kMedicines[i];
        AddItemRow(world, table, medicine.kind, medicine.name, kMedicineLooks[i]);
        table.Set({"Level", medicine.kind.level}).Set({"Weight", 1});

        // Effects are triples of id, amount and 0. Life 50 with mana 30 would fill columns 15 to
        // 17 and 18 to 20; a medicine for mana alone starts at 15, as a zero amount adds no
        // triple.
        std::vector<int> effects;
        if (medicine.life) effects.insert(effects.end(), {magic::lifepotion_v, medicine.life, 0});
        if (medicine.mana) effects.insert(effects.end(), {magic::manapotion_v, medicine.mana, 0});
        SetCells(table, kEffectColumn, effects);
    }
    world.AddTable(ItemTablePath("potion.txt"), table);
}

void AddOtherItems(World& world) {
    Table table(
        "Name | Genre | Detail | Particular | Image | 9:Intro | Price | MaxStack | 13:Script | NoDrop | NoTrade");
    for (size_t i = 0; i < kOtherItems.size(); ++i) {
        const OtherItemInfo& item = kOtherItems[i];
        AddItemRow(world, table, item.kind, item.name, kOtherLooks[i]);
        // For goods other than the gift box and the elder's letter, Script, NoDrop and NoTrade
        // stay unset.
        if (item.kind == kGiftBox) table.Set({"Script", "\\script\\item\\gift_box.lua"});
        if (item.kind == kElderLetter) table.Set({"NoDrop", 1}).Set({"NoTrade", 1});
    }
    world.AddTable(ItemTablePath("General.txt"), table);
}

// ---- Shops and recipes

void AddShops(World& world) {
    // The longest shop decides how many slot columns there are, so it is found before the header
    // is built. A width of 3 gives "Slot0 | Slot1 | Slot2".
    size_t width = 0;
    for (const auto& shop : kShops) width = std::max(width, shop.size());
    std::string slotColumns = "Slot0";
    for (size_t slot = 1; slot < width; ++slot) slotColumns += " | Slot" + std::to_string(slot);

    Table shops(slotColumns);
    Table goods("Number | Nature | Genre | Detail | Particular | Level | Price | ScriptParam | Days | TimeLimit");
    // Goods are numbered from 1 through all shops without restarting, and a slot holds that number
    // to refer to its row in goods. If the first shop sells three things, the second one's slots
    // begin with 4.
    int number = 0;
    for (const auto& shop : kShops) {
        // Added even for a shop without goods, so that the row's position stays the shop's
        // position in kShops.
        shops.AddRow();
        int column = 0;
        for (const auto& [kind, price, days, scriptParam] : shop) {
            goods.AddRow({{"Number", ++number},
                          {"Nature", kind.nature},
                          {"Genre", kind.genre},
                          {"Detail", kind.detail},
                          {"Particular", kind.particular},
                          {"Level", kind.level},
                          {"Price", price},
                          {"ScriptParam", scriptParam},
                          {"Days", days}});
            shops.Set({++column, number});
        }
    }
    world.AddTable("\\settings\\buysell.txt", shops);
    world.AddTable("\\settings\\goods.txt", goods);
}

void AddRecipes(World& world) {
    constexpr int kPriceColumn = 19;
    constexpr int kEnhancing = 1, kCrafting = 2;
    Table table("Id | EnhanceKind | Count | Main | Second | 14:Name | 16:Kind | 19:Prices | 30:LastPrice");
    // An enhanceKind of 0 marks a crafting recipe and any other value an enhancing one; it decides
    // both Kind and the list of levels.
    const auto add = [&](RecipeId id, std::string_view name, int enhanceKind, ItemKind main, ItemKind second,
                         int count) {
        const auto ingredient = [](const ItemKind& kind, int pieces) {
            return Format("%d.%d.%d.%d", kind.genre, kind.detail, kind.particular, pieces);
        };
        // Only the main item of an enhancing recipe gets this list. It is plain text, so it has to
        // be kept in step with kMaxEnhanceLevel by hand.
        const std::string belowTopLevel = enhanceKind ? "(0,1,2,3,4,5,6,7,8,9,10,11)" : "";
        table.AddRow({{"Id", id},
                      {"EnhanceKind", enhanceKind},
                      {"Count", 2},
                      {"Main", ingredient(main, 1) + belowTopLevel},
                      {"Second", ingredient(second, count)},
                      {"Name", name},
                      {"Kind", enhanceKind ? kEnhancing : kCrafting}});
        // The price depends on the level alone, so all recipes, brewing included, get the same
        // prices from column 19 on.
        for (int level = 0; level < kMaxEnhanceLevel; ++level) table.Set({kPriceColumn + level, RecipePrice(level)});
    };
    add(kRecipeSharpen, "Mài rìu", kEnhanceWeapon, Gear(EQUIP_MELEE_WEAPON), kWhetstone, 1);
    add(kRecipeReinforce, "Gia cố giáp", kEnhanceArmor, Gear(EQUIP_ARMOR), kArmorRivet, 2);
    add(kRecipeBrew, "Sắc thuốc", 0, kLifePotion, kWildHerb, 3);
    world.AddTable(ItemTablePath("Compound.txt"), table);
}

}  // namespace

// Each step makes its own tables or icons and hands them to the world, and none reads what another
// has added.
void AddItems(World& world) {
    for (int detail = 0; detail < EQUIP_DETAIL_COUNT; ++detail) AddGear(world, static_cast<EquipDetail>(detail));
    AddRandomAttribs(world);
    AddMedicines(world);
    AddOtherItems(world);
    AddShops(world);
    AddRecipes(world);
    AddIcon(world, kDefaultItemImage, Glyph::Question, kGrey);
}

}  // namespace sample
