/*
 * Loads the item tables from tab files into vectors of records and answers look-ups with pointers
 * into them. LoadTable makes one record per row and lets the record type choose the LoadRecord
 * overload, which reads through a RowReader. Since the reader only moves forward, the order of
 * statements in a LoadRecord is the column layout of the file. Init then has InitMAIT build lists
 * of attribute rows by equipment kind and level, which GetCMIT hands out. Pointers from look-ups
 * hold only until the next Init, which refills the vectors.
 */
#include "core/item/item_tables.h"

#include <algorithm>
#include <string_view>

#include "base/file_path.h"
#include "base/string_util.h"
#include "base/tab_file.h"

namespace {

// The position is the detail number, which also selects the vector in m_Equipment.
constexpr std::array<const char*, EQUIP_DETAIL_COUNT> TABFILE_EQUIPMENT = {
    "MeleeWeapon.txt", "RangeWeapon.txt", "Armor.txt", "Amulet.txt",  "Ring.txt",  "Boot.txt",
    "Belt.txt",        "Helm.txt",        "Cuff.txt",  "Pendant.txt", "Horse.txt", "Instrument.txt",
    "JadePendant.txt", "Signet.txt",      "Hoods.txt", "Coat.txt"};

// The longest texts, in bytes.
constexpr size_t kIntroLength = 511;
constexpr size_t kScriptPathLength = 259;
constexpr size_t kEnhanceNameLength = 31;
constexpr size_t kRecipeTextLength = 63;

// A recipe row has this many ingredient columns, whether they are used or not.
constexpr int kMaxIngredients = 10;

// Reads the cells of one row from left to right.
class RowReader {
public:
    RowReader(const KTabFile& table, int row) : m_Table(table), m_nRow(row) {}

    int Integer() { return m_Table.GetInteger(m_nRow, m_nColumn++); }
    GameText Text(size_t maxLength) { return m_Table.GetString(m_nRow, m_nColumn++, {}, maxLength); }
    void Skip(int columns) { m_nColumn += columns; }

    template <size_t N>
    void Integers(std::array<int, N>& values) {
        for (int& value : values) value = Integer();
    }
    // Braces evaluate their contents from left to right, so the columns land in id, min and max in
    // that order. Arguments in an ordinary function call would have no such guarantee.
    KAttribRange Range() { return {Integer(), Integer(), Integer()}; }
    KAttribValue Value() { return {Integer(), Integer()}; }

private:
    const KTabFile& m_Table;
    int m_nRow;
    int m_nColumn = 1;
};

// Takes the reader by reference, so the caller goes on at column 10. The price is left to the
// callers because its column differs: 11 for equipment and medicine, 10 for other items.
void ReadCommon(RowReader& row, KBASICPROP_COMMON& record) {
    record.name = row.Text(kItemNameLength);
    record.genre = row.Integer();
    record.detail = row.Integer();
    record.particular = row.Integer();
    record.imageName = row.Text(kItemNameLength);
    record.displayKind = row.Integer();
    row.Skip(2);
    record.intro = row.Text(kIntroLength);
}

void LoadRecord(RowReader row, KBASICPROP_EQUIPMENT& record) {
    ReadCommon(row, record);
    record.suiteId = row.Integer();
    record.price = row.Integer();
    record.level = row.Integer();
    row.Skip(1);
    record.weight = row.Integer();
    for (auto& range : record.baseAttribs) range = row.Range();
    for (auto& range : record.magicAttribs) range = row.Range();
    for (auto& requirement : record.requirements) requirement = row.Value();
    row.Skip(1);
    record.sexSpecific = row.Integer() != 0;
    row.Skip(1);
    record.canDrop = row.Integer() != 0;
    record.canTrade = row.Integer() != 0;
    row.Skip(9);
    record.tableCode = row.Integer();
}

void LoadRecord(RowReader row, KBASICPROP_MEDICINE& record) {
    ReadCommon(row, record);
    record.code = row.Integer();
    record.price = row.Integer();
    record.level = row.Integer();
    record.maxStack = row.Integer();
    record.weight = row.Integer();
    for (auto& effect : record.effects) effect = {row.Integer(), row.Integer(), row.Integer()};
}

void LoadRecord(RowReader row, KBASICPROP_OTHER& record) {
    ReadCommon(row, record);
    record.price = row.Integer();
    record.maxStack = row.Integer();
    row.Skip(1);
    record.script = row.Text(kScriptPathLength);
    record.noDrop = row.Integer() != 0;
    record.noTrade = row.Integer() != 0;
}

void LoadRecord(RowReader row, KMAGICATTRIB_TABFILE& record) {
    row.Skip(3);
    record.level = row.Integer();
    record.id = row.Integer();
    for (auto& value : record.values) {
        value.min = row.Integer();
        value.max = row.Integer();
        row.Integers(value.multiplier);
    }
    row.Skip(1);
    // The weights are stored series by series: the columns for all equipment kinds of the first
    // series come first, then those of the second.
    for (auto& weights : record.weight) row.Integers(weights);
}

void LoadRecord(RowReader row, KORANGEATTRIB_TABFILE& record) {
    record.id = row.Integer();
    record.namePrefix = row.Text(kItemNameLength);
    // An attribute takes five columns, of which the first two are passed over.
    for (auto& range : record.attribs) {
        row.Skip(2);
        range = row.Range();
    }
}

void LoadRecord(RowReader row, KSUITEATTRIB_TABFILE& record) {
    record.name = row.Text(kItemNameLength);
    record.suiteId = row.Integer();
    for (auto& attrib : record.attribs) attrib = row.Value();
}

void LoadRecord(RowReader row, KENHANCEATTRIB_TABFILE& record) {
    record.kind = row.Integer();
    record.attribId = row.Integer();
    row.Integers(record.increase);
    record.name = row.Text(kEnhanceNameLength);
}

// The comma-separated numbers between two brackets.
std::vector<int> ParseList(std::string_view text, char open, char close) {
    const size_t first = text.find(open);
    const size_t last = text.find(close, first);
    std::vector<int> numbers;
    // This one test covers both brackets: without an opening one, the second search starts at npos
    // and finds nothing either. No brackets and empty brackets both give an empty list, which a
    // recipe takes as no limit.
    if (last == std::string_view::npos) return numbers;
    for (const auto number : SplitText(text.substr(first + 1, last - first - 1), ',')) {
        if (!number.empty()) numbers.push_back(ParseInteger(number));
    }
    return numbers;
}

// "genre.detail.particular.count(enhancement levels)[item levels]"
KCOMPOUND_TABFILE::Ingredient ParseIngredient(std::string_view text) {
    auto numbers = SplitText(text, '.');
    numbers.resize(4);
    return {.genre = ParseInteger(numbers[0]),
            .detail = ParseInteger(numbers[1]),
            .particular = ParseInteger(numbers[2]),
            .count = ParseInteger(numbers[3]),
            .enhanceLevels = ParseList(text, '(', ')'),
            .itemLevels = ParseList(text, '[', ']')};
}

void LoadRecord(RowReader row, KCOMPOUND_TABFILE& record) {
    row.Skip(1);
    record.allowedEnhanceKind = row.Integer();
    const int count = std::clamp(row.Integer(), 0, kMaxIngredients);
    for (int i = 0; i < count; ++i) record.ingredients.push_back(ParseIngredient(row.Text(kRecipeTextLength)));
    // Steps over the unused ingredient columns, so that the name is read from column 14 whatever
    // the count. With 3 ingredients, 3 columns are read and 7 skipped.
    row.Skip(kMaxIngredients - count);
    record.name = row.Text(kRecipeTextLength);
    row.Skip(1);
    record.kind = row.Integer();
    row.Skip(1);
    record.requiredEnhanceKind = row.Integer();
    row.Integers(record.prices);
}

// False when the file is missing or holds only its header.
template <typename Record>
bool LoadTable(std::string_view fileName, std::vector<Record>& records) {
    // Clearing first means that a table that fails to load is left empty and does not keep its old
    // records.
    records.clear();
    KTabFile table;
    if (!table.Load(g_UnitePathAndName("\\settings\\item", fileName))) return false;
    // Row 1 is the header, so file row 2 becomes record 0. Row numbers in the look-ups count from
    // that record.
    for (int row = 2; row <= table.GetHeight(); ++row) LoadRecord({table, row}, records.emplace_back());
    return !records.empty();
}

template <typename Record>
const Record* RecordAt(const std::vector<Record>& records, int row) {
    // The vector's elements are handed out directly, without a copy.
    return row >= 0 && row < std::ssize(records) ? &records[row] : nullptr;
}

template <typename Record, typename Predicate>
const Record* FindRecord(const std::vector<Record>& records, Predicate matches) {
    const auto found = std::ranges::find_if(records, matches);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

bool KLibOfBPT::Init() {
    g_SetRootPath();
    // The results are not checked: a missing equipment table stays empty, and look-ups in it give
    // null.
    for (int detail = 0; detail < EQUIP_DETAIL_COUNT; ++detail)
        LoadTable(TABFILE_EQUIPMENT[detail], m_Equipment[detail]);

    // The chain stops at the first failure, so the tables after it are not read.
    const bool loaded = LoadTable("potion.txt", m_Medicines) && LoadTable("General.txt", m_Others) &&
                        LoadTable("magicattrib_0.txt", m_MagicAttribs) &&
                        LoadTable("orangeattrib.txt", m_OrangeAttribs) && LoadTable("SuiteAttrib.txt", m_Suites) &&
                        LoadTable("EnhanceAttrib.txt", m_Enhancements) && LoadTable("Compound.txt", m_Compounds);
    // Cleared even when loading failed, because the old lists hold row numbers of a table that may
    // have changed.
    m_ClassIndex = {};
    if (loaded) InitMAIT();
    return loaded;
}

void KLibOfBPT::InitMAIT() {
    using Table = KMAGICATTRIB_TABFILE;
    // Row number 0 means "none" in a class list, so the table's first attribute is never drawn.
    for (int row = 1; row < std::ssize(m_MagicAttribs); ++row) {
        const Table& record = m_MagicAttribs[row];
        // A level below 1 would give a negative index into the lists below.
        if (record.level < 1) continue;
        for (int detail = 0; detail < Table::kDetailCount; ++detail) {
            int64_t weight = 0;
            // The weights of all series are added up, so one list serves every series. The 64-bit
            // sum cannot overflow from three ints.
            for (const auto& series : record.weight) weight += series[detail];
            if (weight == 0) continue;
            // An attribute of level 3 enters the lists for levels 3 to 10, at indices 2 to 9. A
            // list thus holds the attributes of its own level and of those below.
            for (int level = record.level; level <= Table::kLevelCount; ++level) {
                m_ClassIndex[detail][level - 1].push_back(row);
            }
        }
    }
}

const KBASICPROP_EQUIPMENT* KLibOfBPT::GetEquipmentRecord(int detail, int row) const {
    return detail >= 0 && detail < EQUIP_DETAIL_COUNT ? RecordAt(m_Equipment[detail], row) : nullptr;
}

const KBASICPROP_MEDICINE* KLibOfBPT::GetMedicineRecord(int row) const { return RecordAt(m_Medicines, row); }

// Searches from the start of the table, unlike the look-ups by row, which index directly.
const KBASICPROP_OTHER* KLibOfBPT::FindOtherRecord(int genre, int detail, int particular) const {
    return FindRecord(m_Others, [&](const KBASICPROP_OTHER& record) {
        return record.genre == genre && record.detail == detail && record.particular == particular;
    });
}

const KMAGICATTRIB_TABFILE* KLibOfBPT::GetMARecord(int row) const { return RecordAt(m_MagicAttribs, row); }

const KORANGEATTRIB_TABFILE* KLibOfBPT::FindOARecord(int id) const {
    return FindRecord(m_OrangeAttribs, [&](const auto& record) { return record.id == id; });
}

const KSUITEATTRIB_TABFILE* KLibOfBPT::FindSuiteAttribRecord(int suiteId) const {
    return FindRecord(m_Suites, [&](const auto& record) { return record.suiteId == suiteId; });
}

const KENHANCEATTRIB_TABFILE* KLibOfBPT::GetEnhanceAttribRecord(int row) const { return RecordAt(m_Enhancements, row); }

const KCOMPOUND_TABFILE* KLibOfBPT::GetCompoundRecord(int row) const { return RecordAt(m_Compounds, row); }

// The series is only checked for range and does not affect which list is returned. Null means an
// argument out of range; a valid combination without attributes gives an empty list.
const KLibOfBPT::KBPT_ClassMAIT* KLibOfBPT::GetCMIT(int detail, int series, int level) const {
    using Table = KMAGICATTRIB_TABFILE;
    if (detail < 0 || detail >= Table::kDetailCount || series < 0 || series >= Table::kSeriesCount) return nullptr;
    return level >= 1 && level <= Table::kLevelCount ? &m_ClassIndex[detail][level - 1] : nullptr;
}
