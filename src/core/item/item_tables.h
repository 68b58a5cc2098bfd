// The read-only property tables from which every item is built.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/game_text.h"
#include "core/item/item_kinds.h"

// The columns that all kinds of item start with.
struct KBASICPROP_COMMON {
    GameText name;
    int genre = 0;
    int detail = 0;
    int particular = 0;
    std::string imageName;
    int displayKind = 0;
    GameText intro;
    int price = 0;
};

struct KAttribRange {
    int id = 0;
    int min = 0;
    int max = 0;
};
using KEQCP_BASIC = KAttribRange;
using KEQCP_MA = KAttribRange;

struct KAttribValue {
    int id = 0;
    int value = 0;
};
using KEQCP_REQ = KAttribValue;

struct KBASICPROP_EQUIPMENT : KBASICPROP_COMMON {
    int suiteId = 0;
    int level = 0;
    int weight = 0;
    std::array<KEQCP_BASIC, kItemBaseAttribCount> baseAttribs;
    std::array<KEQCP_MA, kItemMagicAttribCount> magicAttribs;
    std::array<KEQCP_REQ, kItemRequirementCount> requirements;
    bool sexSpecific = false;
    bool canDrop = false;
    bool canTrade = false;
    int tableCode = 0;
};

struct KBASICPROP_MEDICINE : KBASICPROP_COMMON {
    struct Effect {
        int id = 0;
        int value1 = 0;
        int value2 = 0;
    };

    int code = 0;
    int level = 0;
    int maxStack = 0;
    int weight = 0;
    std::array<Effect, 2> effects;
};

struct KBASICPROP_OTHER : KBASICPROP_COMMON {
    int maxStack = 0;
    std::string script;
    bool noDrop = false;
    bool noTrade = false;
};

// One attribute that equipment can get by chance.
struct KMAGICATTRIB_TABFILE {
    static constexpr int kSeriesCount = 3;
    static constexpr int kDetailCount = EQUIP_HORSE + 1;  // later kinds of equipment get no random attributes
    static constexpr int kLevelCount = 10;

    struct Value {
        int min = 0;
        int max = 0;
        std::array<int, kSeriesCount> multiplier{};
    };

    int level = 0;
    int id = 0;
    std::array<Value, 3> values;
    std::array<std::array<int, kDetailCount>, kSeriesCount> weight{};
};

struct KORANGEATTRIB_TABFILE {
    int id = 0;
    GameText namePrefix;
    std::array<KAttribRange, kItemMagicAttribCount> attribs;  // an id of 0 ends the list
};

struct KSUITEATTRIB_TABFILE {
    GameText name;
    int suiteId = 0;
    std::array<KAttribValue, kSuiteAttribCount> attribs;
};

struct KENHANCEATTRIB_TABFILE {
    int kind = 0;
    int attribId = 0;
    std::array<int, kMaxEnhanceLevel> increase{};  // [n] is what level n + 1 adds
    GameText name;
};

// An enchasing recipe.
struct KCOMPOUND_TABFILE {
    struct Ingredient {
        int genre = 0;
        int detail = 0;
        int particular = 0;
        int count = 0;
        std::vector<int> enhanceLevels;  // empty allows any
        std::vector<int> itemLevels;     // empty allows any
    };

    int allowedEnhanceKind = 0;           // an enhanced main item must be of this kind; 0 allows any
    int requiredEnhanceKind = 0;          // the main item must already be of this kind; 0 allows any
    std::vector<Ingredient> ingredients;  // the first is the main item
    GameText name;
    int kind = 0;
    std::array<int, kMaxEnhanceLevel> prices{};  // by the main item's enhancement level
};

// Look-ups give null for a row or key that the table lacks, and the first match in file order otherwise.
class KLibOfBPT {
public:
    // False when a table other than an equipment table is missing or empty.
    bool Init();

    const KBASICPROP_EQUIPMENT* GetEquipmentRecord(int detail, int row) const;
    const KBASICPROP_MEDICINE* GetMedicineRecord(int row) const;
    const KBASICPROP_OTHER* FindOtherRecord(int genre, int detail, int particular) const;
    const KMAGICATTRIB_TABFILE* GetMARecord(int row) const;
    const KORANGEATTRIB_TABFILE* FindOARecord(int id) const;
    const KSUITEATTRIB_TABFILE* FindSuiteAttribRecord(int suiteId) const;
    const KENHANCEATTRIB_TABFILE* GetEnhanceAttribRecord(int row) const;
    const KCOMPOUND_TABFILE* GetCompoundRecord(int row) const;

    // Rows of the magic attribute table, in file order.
    using KBPT_ClassMAIT = std::vector<int>;
    // The attributes that this kind of equipment can get at this magic level.
    const KBPT_ClassMAIT* GetCMIT(int detail, int series, int level) const;

private:
    void InitMAIT();

    std::array<std::vector<KBASICPROP_EQUIPMENT>, EQUIP_DETAIL_COUNT> m_Equipment;
    std::vector<KBASICPROP_MEDICINE> m_Medicines;
    std::vector<KBASICPROP_OTHER> m_Others;
    std::vector<KMAGICATTRIB_TABFILE> m_MagicAttribs;
    std::vector<KORANGEATTRIB_TABFILE> m_OrangeAttribs;
    std::vector<KSUITEATTRIB_TABFILE> m_Suites;
    std::vector<KENHANCEATTRIB_TABFILE> m_Enhancements;
    std::vector<KCOMPOUND_TABFILE> m_Compounds;
    std::array<std::array<KBPT_ClassMAIT, KMAGICATTRIB_TABFILE::kLevelCount>, KMAGICATTRIB_TABFILE::kDetailCount>
        m_ClassIndex;
};
