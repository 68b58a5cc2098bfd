// What choosing and creating a character have in common: the stage, the figures and the way on to the game server.
#pragma once

#include <functional>
#include <string_view>

#include "net/protocol/account_messages.h"
#include "ui/login/login_flow_scene.h"

class KuiShowSprite;

class KuiCharacterScene : public KuiLoginFlowScene {
protected:
    enum class State { Ready, AwaitingCreation, AwaitingNotice, ConnectingGame, EnteringGame };
    // The numbers in the names of the figures' files.
    enum class Pose { Chosen = 0, Greeting = 1, Unchosen = 2 };

    static constexpr std::string_view kStandPicture = "ui/create_character/standing.png";

    KuiCharacterScene();

    void Update(float seconds) override;
    void AcceptNetMsg(ByteView message) override;
    // The game cannot be entered; the text says why.
    virtual void ShowRefusal(const GameText& text) { showInformation2(text); }

    // Adds a figure to the main layer; an unknown class gives an empty one. The greeting plays once, then the figure
    // removes itself and calls `finish`.
    KuiShowSprite& AddFigure(bool female, int playerClass, Pose pose, std::function<void()> finish);

    // Sends a request that leads into the game as that character, and remembers the character for the next time.
    void RequestEntry(ByteView request, const GameText& name, State next);

    State m_State = State::Ready;

private:
    void ProcessToLoginGameServResponse(ByteView message);
    void PollGameServer();

    LoginKey m_GameServerKey{};  // from the account server's notice
};
