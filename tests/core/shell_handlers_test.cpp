// Handler tables of the numbered calls between the core and the windows.
#include <gmock/gmock.h>

#include <vector>

#include "core/client_callback.h"
#include "core/core_shell.h"

namespace {

using testing::ElementsAre;

// Several parts of a window family may each follow the same change.
TEST(ShellHandlers, EveryHandlerOfANotificationRunsInTheOrderOfSubscription) {
    NotificationHandlers handlers;
    std::vector<int> calls;
    handlers.On(NTF_ENCHASE_INFO, [&](int recipe, int) { calls.push_back(recipe); });
    handlers.On(NTF_ENCHASE_INFO, [&](int, int cost) { calls.push_back(cost); });
    handlers.Dispatch(CoreNotification(NTF_ENCHASE_INFO, 2, 300));
    EXPECT_THAT(calls, ElementsAre(2, 300));
}

TEST(ShellHandlers, AnOperationHasOneHandler) {
    ShellHandlers<OperationFamily> handlers;
    std::vector<int> calls;
    handlers.On(OP_ENCHASE, [&](int recipe) { calls.push_back(recipe); });
    handlers.On(OP_ENCHASE, [&](int recipe) { calls.push_back(-recipe); });
    handlers.Dispatch(ShellCall<OperationFamily>(OP_ENCHASE, 4));
    EXPECT_THAT(calls, ElementsAre(-4));
}

}  // namespace
