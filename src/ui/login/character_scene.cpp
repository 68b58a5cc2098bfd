/*
 * Takes a chosen or new character from the request to the main game scene, and supplies the
 * backdrop and figures for the scenes built on it. RequestEntry sends the request and sets the
 * state to wait in; the server's notice then starts the connection, which Update polls on each
 * call until the scene can be replaced. The steps are linked only by m_State, so each handler acts
 * in its own state alone.
 */
#include "ui/login/character_scene.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/login_session.h"
#include "engine/director.h"
#include "net/game_client.h"
#include "ui/base/show_sprite.h"
#include "ui/base/ui_base.h"
#include "ui/login/game_entry.h"

namespace {

constexpr const char* kElementWords[] = {"金", "木", "水"};  // by class

// Class 1, female, number 2 gives a file ending in "角色_木_女_2.spr". A class outside the table gives
// an empty name instead of reading past its end.
std::string GetRoleImageName(bool female, int playerClass, int number) {
    if (playerClass < 0 || playerClass >= std::ssize(kElementWords)) return {};
    return EncodeGbkPath(Format("\\Spr\\Ui4\\登陆界面\\选存档人物\\角色_%s_%s_%d.spr", kElementWords[playerClass],
                                female ? "女" : "男", number));
}

}  // namespace

KuiCharacterScene::KuiCharacterScene() : KuiLoginFlowScene("ui/create_character/bg.png") {
    const SpriteName fire("\\Spr\\火.spr"_gbk);
    m_Backdrop.Add<KuiShowSprite>({.at = {45, 145}}, fire);
    m_Backdrop.Add<KuiShowSprite>({.at = {m_Backdrop.Width() - 45, 145}, .anchor = kBottomRight}, fire);
    m_Backdrop.Add<KuiShowSprite>({.at = {100, m_Backdrop.Height()}, .anchor = kTopLeft},
                                  SpriteName("\\Spr\\光.spr"_gbk));
    ScheduleUpdate();
}

KuiShowSprite& KuiCharacterScene::AddFigure(bool female, int playerClass, Pose pose, std::function<void()> finish) {
    const SpriteName file(GetRoleImageName(female, playerClass, static_cast<int>(pose)));
    // Only the greeting plays once; the other poses loop until the caller replaces the figure.
    auto& figure = m_MainLayer.Add<KuiShowSprite>(
        file, pose == Pose::Greeting ? KuiShowSprite::Play::Once : KuiShowSprite::Play::Looping);
    figure.onEnd = std::move(finish);
    return figure;
}

void KuiCharacterScene::RequestEntry(ByteView request, const GameText& name, State next) {
    // When sending fails, the state, the remembered name and the settings file all stay as they
    // were, so the player can try again.
    if (!SendRequest(request)) return;
    // The server's notice is later checked against this name, and the selection scene reads the
    // setting to preselect the character.
    m_ClientChoices.roleName = name;
    g_UiBase.GetCommSettingFile().WriteString("LastSelPlayer", "X", name);
    g_UiBase.CloseCommSettingFile(true);
    m_State = next;
    showInformation2("Đang đăng nhập vào trò chơi"_tcvn);
}

// The game server's frames are left in their stream: only the main scene can act on what they set off.
void KuiCharacterScene::Update(float) {
    TakeAccountMessages();
    // The state is tested again after this poll, so a login sent just now changes the scene within
    // the same call.
    if (m_State == State::ConnectingGame) PollGameServer();
    if (m_State != State::EnteringGame) return;
    // g_pAcclient is released only after the game login was sent; a failed attempt keeps it and
    // goes back to waiting for a notice.
    g_pAcclient.reset();
    engine::Director::Instance().ReplaceScene(g_pGameEntry->GameScene());
}

void KuiCharacterScene::AcceptNetMsg(ByteView message) {
    if (m_State == State::AwaitingNotice) ProcessToLoginGameServResponse(message);
}

void KuiCharacterScene::ProcessToLoginGameServResponse(ByteView message) {
    const auto notice = ReadGameServerNotice(message);
    if (!notice) return;
    // A notice for another character is refused like maintenance, before its result is looked at,
    // so even a kGo with the wrong name starts no connection.
    if (FieldText(notice->name) != m_ClientChoices.roleName || notice->result == EnterGameResult::kMaintenance) {
        return ShowRefusal("Máy chủ đang bảo trì!"_tcvn);
    }
    if (notice->result == EnterGameResult::kFull) return ShowRefusal("Máy chủ đã đầy!"_tcvn);
    if (notice->result != EnterGameResult::kGo) return ShowRefusal("Kết nối máy chủ thất bại"_tcvn);
    StartGameLogin(notice->address, notice->port);
    // The key is kept because PollGameServer passes it on with each poll, long after the notice is
    // gone.
    m_GameServerKey = notice->key;
    m_State = State::ConnectingGame;
}

// The connection to the game server is made while the screen goes on.
void KuiCharacterScene::PollGameServer() {
    const GameLoginOutcome outcome = PollGameLogin(m_GameServerKey);
    if (outcome == GameLoginOutcome::kPending) return;
    if (outcome != GameLoginOutcome::kSent) {
        // Leaving ConnectingGame ends the polling, so the refusal is shown once and not again on
        // the next update.
        m_State = State::AwaitingNotice;
        return ShowRefusal("Kết nối máy chủ thất bại"_tcvn);
    }
    m_State = State::EnteringGame;
}
