// What the change of map asks of the scene: a clean screen and the loading screen.
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/hud/notice_board.h"
#include "game/scene_windows.h"
#include "game/system_messages.h"
#include "game/window_stack.h"

void KGameWorld::NotifyToCloseIfVisible() {
    m_pMessages->ClearNotices();
    m_pWindows->CloseAll();
}

void KGameWorld::NotifyToSyncWorld() {
    m_pHud->Notices().UpdateImmediaText({}, 0);
    m_pSceneWindows->OpenTransScene();
}
