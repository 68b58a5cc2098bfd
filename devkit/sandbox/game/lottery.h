// The elder's lottery wheel, for tests that check what a draw pays.
#pragma once

namespace sandbox {

// The money that a drawn slot of the wheel pays, and what a draw costs.
int LotteryPrize(int slot);
inline constexpr int kLotteryTicket = 20;

}  // namespace sandbox
