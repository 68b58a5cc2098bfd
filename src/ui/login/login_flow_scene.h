// What the scenes between the init scene and the game have in common: a backdrop, a main layer, the reminder box and
// the account server's messages.
#pragma once

#include <string_view>

#include "base/byte_reader.h"
#include "engine/layer.h"
#include "ui/base/vocabulary.h"

class KuiLoginFlowScene : public engine::Layer {
protected:
    static constexpr Color kGoldText{251, 166, 25};

    // The picture is stretched over the screen.
    explicit KuiLoginFlowScene(std::string_view backdrop);

    // Shows the text in place of any earlier one, and hides the main layer meanwhile.
    void showInformation2(const GameText& text);
    void ShowConnectionFailure();
    // The player has closed the box.
    virtual void closeInformation2Callback() { ReturnToStart(); }
    // Stops both clients and goes back to the init scene.
    static void ReturnToStart();

    static bool IsAccountServerInUse();
    // A request that cannot be sent leads back to the init scene.
    static bool SendRequest(ByteView request);
    // Hands each waiting message to AcceptNetMsg.
    void TakeAccountMessages();
    virtual void AcceptNetMsg(ByteView /*message*/) {}

    engine::Sprite& m_Backdrop;
    engine::Layer& m_MainLayer;
};
