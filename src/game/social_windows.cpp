#include "game/social_windows.h"

SocialWindows::SocialWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    SubscribeRankAndTong();
}

void SocialWindows::OpenTeam() {}
void SocialWindows::actionlistCallback() {}
IFriendList* SocialWindows::Friends() { return nullptr; }
bool SocialWindows::IsMyFriend(const GameText&) { return false; }
void SocialWindows::ReloadTaskTrack() {}
