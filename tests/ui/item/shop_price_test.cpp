/*
 * Runs a table of prices through ShopPriceText and compares the whole text, number and currency
 * words together.
 */
#include <gtest/gtest.h>

#include "core/ui_records.h"
#include "support/display_text_compare.h"
#include "ui/base/money.h"

namespace {

TEST(ShopPrice, SwitchesToUnitsOfTenThousandAndNamesPointCurrencies) {
    // 123'456 splits into 12 units of 10'000 and a rest of 3456. A rest of zero is left out, and
    // money, coins and the bare code 3 add no words.
    const struct {
        int64_t price;
        int currency;
        const char* text;  // UTF-8
    } cases[] = {
        {0, CURRENCY_MONEY, "0"},
        {9'999, CURRENCY_MONEY, "9999"},
        {10'000, CURRENCY_MONEY, "1V"},
        {123'456, CURRENCY_MONEY, "12V 3456"},
        {25'000, CURRENCY_ACCUMULATED, "2V 5000 tích lũy"},
        {40, CURRENCY_BLESSING, "40 phúc duyên"},
        {40, CURRENCY_REPUTATION, "40 danh vọng"},
        {40, CURRENCY_HONOUR, "40 vinh dự"},
        {3'000'000'000, CURRENCY_RENOWN, "300000V uy danh"},
        {20, CURRENCY_COINS, "20"},
        {20, 3, "20"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ShopPriceText({test.price, test.currency}), test.text) << test.price;
    }
}

}  // namespace
