// KItemList: which recipe the items in the enchasing slots make up.
#include <algorithm>

#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/item/item.h"
#include "core/item/item_generator.h"
#include "core/item/item_list.h"

namespace {

constexpr int kNoRecipe = -1;
// The recipe kinds whose price rises with the main item's enhancement level.
constexpr std::array kPricedByLevel = {1, 7};

// Recipe lists use this for enhancement levels and item levels, so a list left blank in the table
// puts no limit on the item.
bool Allows(const std::vector<int>& allowed, int value) {
    return allowed.empty() || std::ranges::find(allowed, value) != allowed.end();
}

// The first test lets an unenhanced item (kind 0) through, and the second refuses it when a kind
// is required. With allowed 2 and required 0, kinds 0 and 2 pass and 3 fails; with required 2,
// only kind 2 can pass.
bool AcceptsEnhanceKind(const KCOMPOUND_TABFILE& recipe, int kind) {
    if (kind != 0 && recipe.allowedEnhanceKind != 0 && kind != recipe.allowedEnhanceKind) return false;
    return recipe.requiredEnhanceKind == 0 || kind == recipe.requiredEnhanceKind;
}

int PriceOf(const KCOMPOUND_TABFILE& recipe, const KItem& mainItem) {
    const bool byLevel = std::ranges::find(kPricedByLevel, recipe.kind) != kPricedByLevel.end();
    const int level = mainItem.m_nEnhanceLevel;
    // Entry 0 serves recipes with a flat price, and also a level that lies past the end of the
    // price table.
    return recipe.prices[byLevel && level < std::ssize(recipe.prices) ? level : 0];
}

}  // namespace

// Adds up pieces, not slots: stacks of 3 and 4 of the wanted kind count as 7.
int KItemList::EnchaseCountItem(int genre, int detail, int particular) const {
    int pieces = 0;
    for (const int index : m_EnchaseItem) {
        if (index && Item[index].IsOfKind(genre, detail, particular)) AddTo(pieces, Item[index].GetPieceCount());
    }
    return pieces;
}

// Several stacks of one kind are one source.
int KItemList::EnchaseCountSrcItemNum() const {
    int sources = 0;
    for (auto slot = m_EnchaseItem.begin(); slot != m_EnchaseItem.end(); ++slot) {
        if (*slot == 0) continue;
        const KItem& item = Item[*slot];
        // Looking only at later slots makes the last stack of a kind the one that counts. Slots
        // holding A, B, A, with A stackable, give 2: the first A is passed over for the second.
        // Unstackable items count one by one.
        const auto isSimilar = [&](int other) { return other && Item[other].IsSimilar(item); };
        if (!item.IsStackable() || std::none_of(slot + 1, m_EnchaseItem.end(), isSimilar)) ++sources;
    }
    return sources;
}

// Returns the pool index of the item that matches the first ingredient, or 0 when the recipe does
// not fit.
int KItemList::EnchaseFitCompound(const KCOMPOUND_TABFILE& recipe) const {
    if (EnchaseCountSrcItemNum() != std::ssize(recipe.ingredients)) return 0;

    std::vector<const KCOMPOUND_TABFILE::Ingredient*> missing;
    for (const auto& ingredient : recipe.ingredients) missing.push_back(&ingredient);

    int mainItem = 0;
    for (const int index : m_EnchaseItem) {
        if (index == 0) continue;
        const KItem& item = Item[index];
        const auto match = std::ranges::find_if(missing, [&](const auto* wanted) {
            // The count is compared with the pieces in all slots together, so an ingredient may be
            // spread over several stacks.
            return item.IsOfKind(wanted->genre, wanted->detail, wanted->particular) &&
                   EnchaseCountItem(wanted->genre, wanted->detail, wanted->particular) >= wanted->count;
        });
        // A further stack of an ingredient that is already ticked off ends up here and is simply
        // passed over.
        if (match == missing.end()) continue;

        const auto& ingredient = **match;
        if (!Allows(ingredient.enhanceLevels, item.m_nEnhanceLevel) || !Allows(ingredient.itemLevels, item.m_nLevel)) {
            return 0;
        }
        // Compared by address, because erasing from the list shifts the positions in it.
        if (&ingredient == &recipe.ingredients.front()) {
            if (!AcceptsEnhanceKind(recipe, item.m_nEnhanceKind)) return 0;
            mainItem = index;
        }
        missing.erase(match);
    }
    return missing.empty() ? mainItem : 0;
}

void KItemList::GetEnchaseRecipe() {
    // Rows are tried in table order until the look-up gives null, so where two recipes fit, the
    // earlier row wins.
    for (int row = 0; const auto* recipe = ItemGen.GetCompoundRecord(row); ++row) {
        if (const int mainItem = EnchaseFitCompound(*recipe)) {
            CoreDataChanged(NTF_ENCHASE_INFO, row, PriceOf(*recipe, Item[mainItem]));
            return;
        }
    }
    CoreDataChanged(NTF_ENCHASE_INFO, kNoRecipe, 0);
}
