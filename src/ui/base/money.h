// Money as the windows show it: the currencies with their words and icons, and the texts of an amount.
// Every text here is a display text (UTF-8).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/game_text.h"
#include "core/ui_records.h"

// A large amount counts in units of 10,000, each marked "V": 123,456 reads 12V 3456.
inline constexpr int64_t kMoneyUnit = 10'000;
inline constexpr DisplayView kMoneyMark = "V";

struct CurrencyLook {
    int kind;               // CURRENCY_…
    DisplayView word;       // follows an amount
    std::string_view icon;  // beside an amount, where a window shows one; empty for none
};

// Kinds 2 and 3 have neither word nor icon.
inline constexpr CurrencyLook kCurrencies[] = {
    {CURRENCY_MONEY, "tiền", "ui/common/icon-gold.png"},
    {CURRENCY_COINS, "Xu", "ui/common/icon-coin.png"},
    {CURRENCY_BLESSING, "phúc duyên", {}},
    {CURRENCY_REPUTATION, "danh vọng", {}},
    {CURRENCY_ACCUMULATED, "tích lũy", {}},
    {CURRENCY_HONOUR, "vinh dự", {}},
    {CURRENCY_RENOWN, "uy danh", {}},
};

// Empty for a kind without one.
DisplayView CurrencyWord(int currency);
std::string_view GetMoneyUnitSprite(int currency);
// What follows an amount of a currency: its word after a blank (" tích lũy"), or nothing for a kind without a word.
DisplayText CurrencySuffix(int currency);
// The same where the window shows an icon beside the amount: a currency with an icon goes without its word.
DisplayText CurrencySuffixBesideIcon(int currency);

// A price: from one unit on, the units with their mark and the rest unless it is 0 ("12V 3456", "1V"); below one unit
// the plain number ("9999").
DisplayText MoneyText(int64_t amount, DisplayView mark = kMoneyMark);

// A label's amount with its word and a blank at either end: " 12V 3456 tiền ", " 12V tiền ". Units begin only above
// one unit, so 10,000 reads " 10000 tiền ". Guild days and points read the same way.
DisplayText AmountText(int64_t amount, DisplayView word, DisplayView mark = kMoneyMark);

// A price with its currency's word: "12V 3456 tiền", "1500 Xu". The item description's price row, and a trade's
// money before the first offer ("0 tiền").
DisplayText PriceText(int64_t amount, int currency);
// Under a shop's goods, beside the money icon: the price, with the word only of a currency without an icon
// ("2V 5000 tích lũy"; "20" in coins).
DisplayText ShopPriceText(const KUiGoodsPrice& price);
// The trade confirmation's total, beside its currency's icon: the plain number, with the word only of a currency
// without an icon ("60 danh vọng").
DisplayText ConfirmPriceText(int64_t amount, int currency);
