#include "ui/base/money.h"

#include <algorithm>
#include <string>

namespace {

const CurrencyLook* FindCurrency(int currency) {
    const auto* found = std::ranges::find(kCurrencies, currency, &CurrencyLook::kind);
    return found == std::end(kCurrencies) ? nullptr : found;
}

}  // namespace

std::string_view CurrencyWord(int currency) {
    const CurrencyLook* found = FindCurrency(currency);
    return found ? found->word : std::string_view{};
}

std::string_view GetMoneyUnitSprite(int currency) {
    const CurrencyLook* found = FindCurrency(currency);
    return found ? found->icon : std::string_view{};
}

DisplayText CurrencySuffix(int currency) {
    const std::string_view word = CurrencyWord(currency);
    return word.empty() ? DisplayText{} : " " + DisplayText(word);
}

DisplayText CurrencySuffixBesideIcon(int currency) {
    return GetMoneyUnitSprite(currency).empty() ? CurrencySuffix(currency) : DisplayText{};
}

DisplayText MoneyText(int64_t amount, std::string_view mark) {
    if (amount < kMoneyUnit) return std::to_string(amount);
    DisplayText text = std::to_string(amount / kMoneyUnit).append(mark);
    if (amount % kMoneyUnit != 0) text.append(" ").append(std::to_string(amount % kMoneyUnit));
    return text;
}

DisplayText AmountText(int64_t amount, std::string_view word, std::string_view mark) {
    const DisplayText number = amount > kMoneyUnit ? MoneyText(amount, mark) : std::to_string(amount);
    return " " + number + " " + DisplayText(word) + " ";
}
