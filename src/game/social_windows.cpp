/*
 * Construction opens the quick-track panel and subscribes the family's notifications.
 */
#include "game/social_windows.h"

SocialWindows::SocialWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    AddPeopleWindows();
    SubscribeRankAndTong();
}
