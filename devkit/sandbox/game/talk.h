// Talking to townspeople: their menus, and the questions and texts that follow. Texts are UTF-8.
//
// A family adds what it offers in its OnStart:
//     m_server.Get<Talk>().AddTopic(sample::kNpcMerchant, {"Mua bán", [](Session& session) { ... }});
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/script_messages.h"
#include "sample/npc_ids.h"
#include "sandbox/game/family.h"

namespace sandbox {

struct Choice {
    std::string title;
    std::function<void(Session&)> effect{};     // none just ends the talk
    std::function<bool(Session&)> isOffered{};  // none for always
};

class Talk : public Family {
public:
    // The last entry of every menu.
    static constexpr std::string_view kFarewell = "Kết thúc đối thoại";

    explicit Talk(GameServer& server);

    // Menus list their topics in the order of adding.
    void AddTopic(sample::NpcId npc, Choice topic);

    // Opens the menu, as when the player talks to the NPC.
    void Greet(Session& session, sample::NpcId npc);

    // A question replaces the one before it, and is answered at most once.
    void Ask(Session& session, std::string_view question, std::vector<Choice> choices,
             ScriptAction style = ScriptAction::kQuestion, int parameter = 0);
    // Pages to read. `then` follows the last one.
    void Tell(Session& session, const std::vector<std::string>& pages, std::function<void(Session&)> then = {});
    // The input pad, for any text. `then` gets what was typed.
    void AskText(Session& session, std::string_view title, std::function<void(Session&, const std::string&)> then);

    // Any action that takes one text and waits for no choice: kSystemMessage, kTopMessage, kProgressBar and so on.
    static void Show(Session& session, ScriptAction action, std::string_view text, int parameter = 0);

    void OnEnterMap(Session& session) override;
    void OnLeave(Session& session) override;

private:
    void OnDialog(Session& session, uint32_t npcId);
    void OnAnswer(Session& session, int answer);
    void OnText(Session& session, const TextCmdPacket& packet);

    std::map<sample::NpcId, std::vector<Choice>> m_topics;
    std::map<const Session*, std::vector<Choice>> m_awaited;
    std::map<const Session*, std::function<void(Session&, const std::string&)>> m_awaitedTexts;
};

}  // namespace sandbox
