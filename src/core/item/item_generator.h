// Rebuilds items from the numbers that the server generated them with. The server draws from the same random
// sequence, so the count and the order of the draws are part of the protocol.
#pragma once

#include <optional>

#include "core/item/item.h"
#include "core/item/item_tables.h"

class KItemGenerator {
public:
    // Loads the property tables; shows a message box when that fails.
    bool Init();

    // The item's seed and series fields are inputs too; a seed of 0 takes the random sequence as it stands. Without
    // magic levels the item keeps the magic attributes of its record. For an orange item `luck` names its attribute
    // set.
    void Gen_Equipment(int nature, int detail, int particular, int level, const MagicLevels* magicLevels, int luck,
                       KItem& item) const;
    void Gen_Medicine(int detail, KItem& item) const;
    void Gen_Other(int genre, int detail, int particular, int level, KItem& item) const;
    // Whichever of the three suits the genre.
    void Generate(int nature, int genre, int detail, int particular, int level, const MagicLevels* magicLevels,
                  int luck, KItem& item) const;

    // Null when the tables lack the record.
    const KSUITEATTRIB_TABFILE* Gen_SuiteAttrib(int suiteId) const { return m_BPTLib.FindSuiteAttribRecord(suiteId); }
    const KENHANCEATTRIB_TABFILE* GetEnhanceAttribRecord(int row) const { return m_BPTLib.GetEnhanceAttribRecord(row); }
    const KCOMPOUND_TABFILE* GetCompoundRecord(int row) const { return m_BPTLib.GetCompoundRecord(row); }

private:
    std::optional<KItem::MagicAttribs> Gen_MagicAttrib(int detail, const MagicLevels& magicLevels, int series,
                                                       int luck) const;
    std::optional<KItem::MagicAttribs> Gen_OrangeAttrib(int orangeId, KItem& item) const;

    KLibOfBPT m_BPTLib;
};

extern KItemGenerator ItemGen;
