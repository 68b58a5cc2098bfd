/*
 * Looks currencies up in one table and builds the amount texts on top of it. The lookup yields
 * null for a kind that is not in the table, and the word and icon functions turn that into an
 * empty view, so the suffix functions above them need no check and an unknown currency leaves the
 * bare number.
 */
#include "ui/base/money.h"

#include <algorithm>
#include <string>

#include "base/format.h"

namespace {

const CurrencyLook* FindCurrency(int currency) {
    const auto* found = std::ranges::find(kCurrencies, currency, &CurrencyLook::kind);
    return found == std::end(kCurrencies) ? nullptr : found;
}

}  // namespace

DisplayView CurrencyWord(int currency) {
    const CurrencyLook* found = FindCurrency(currency);
    return found ? found->word : DisplayView{};
}

std::string_view GetMoneyUnitSprite(int currency) {
    const CurrencyLook* found = FindCurrency(currency);
    return found ? found->icon : std::string_view{};
}

DisplayText CurrencySuffix(int currency) {
    const DisplayView word = CurrencyWord(currency);
    // The blank belongs to the word, so a kind without one adds no trailing blank.
    return word.empty() ? DisplayText{} : DisplayText(" ") + word;
}

DisplayText CurrencySuffixBesideIcon(int currency) {
    return GetMoneyUnitSprite(currency).empty() ? CurrencySuffix(currency) : DisplayText{};
}

// Negative amounts also take the plain branch: -20,000 gets no mark. The rest is not padded with
// zeros, so 120,005 gives 12 units and a rest of 5 and reads "12V 5".
DisplayText MoneyText(int64_t amount, DisplayView mark) {
    if (amount < kMoneyUnit) return DisplayNumber(amount);
    DisplayText text = DisplayNumber(amount / kMoneyUnit) + mark;
    if (amount % kMoneyUnit != 0) text += " " + DisplayNumber(amount % kMoneyUnit);
    return text;
}

DisplayText AmountText(int64_t amount, DisplayView word, DisplayView mark) {
    const DisplayText number = amount > kMoneyUnit ? MoneyText(amount, mark) : DisplayNumber(amount);
    return DisplayText(" ") + number + " " + word + " ";
}

DisplayText PriceText(int64_t amount, int currency) { return MoneyText(amount) + CurrencySuffix(currency); }

DisplayText ShopPriceText(const KUiGoodsPrice& price) {
    return MoneyText(price.price) + CurrencySuffixBesideIcon(price.currency);
}

DisplayText ConfirmPriceText(int64_t amount, int currency) {
    return DisplayNumber(amount) + CurrencySuffixBesideIcon(currency);
}
