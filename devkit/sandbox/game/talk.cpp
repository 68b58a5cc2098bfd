/*
 * Runs conversations as a chain of prompts and replies. Opening a dialog with an NPC sends a
 * greeting and a menu, and the client's reply comes back as a number or a typed text that picks
 * the function to run. What a reply means is held per session, in one map for choices and another
 * for typed text, so a prompt must be recorded before its reply can have an effect. Effects may
 * call Ask, Tell or AskText again, which is how a talk goes on for several steps.
 */
#include "sandbox/game/talk.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/format.h"
#include "sample/quest_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/task_values.h"

namespace sandbox {
namespace {

// Joins the question and its choices, or the pages, into one text, so none of these pieces may
// contain it.
constexpr char kSeparator = '|';
constexpr int kConfirmLastPage = 1;
// Pages to read have no buttons: each says what a tap does.
constexpr std::string_view kTurnHint = " (Chạm để đọc tiếp)";
constexpr std::string_view kCloseHint = " (Chạm để đóng)";
constexpr int kAnyText = -1;

// The chest's money, which a new character finds there, is named by the storekeeper, and by the elder to a newcomer.
std::string GreetingOf(sample::NpcId npc, const Character& character) {
    // A character with no stored quest value reads as 0 here, because Get gives 0 for an id it
    // doesn't find.
    const bool newcomer = TaskValues::Get(character, sample::kQuestTask) == sample::kQuestNotTaken;
    switch (npc) {
        case sample::kNpcMerchant: return "Chào <player>! Thuốc men, bùa chú, thứ gì tôi cũng có.";
        case sample::kNpcStorekeeper:
            return t_sprintf("Đồ gửi ở kho của tôi thì không bao giờ mất. Rương của <player> đang giữ %d tiền.",
                             character.storeMoney);
        case sample::kNpcElder:
            if (newcomer && character.storeMoney > 0) {
                return t_sprintf(
                    "Chào mừng <player> đến Bến Liễu. Làng đã gửi Bác Tư ở nhà kho giữ cho <player> %d "
                    "tiền làm vốn. Dạo này ngoài đồng không được yên.",
                    character.storeMoney);
            }
            return "Chào mừng <player> đến Bến Liễu. Dạo này ngoài đồng không được yên.";
        case sample::kNpcSmith: return "Lò đang đỏ lửa. Cần rèn hay sửa gì không?";
        case sample::kNpcGateKeeper:
            return "Ra cổng đông rồi theo đường lớn xuống phía đông nam là tới Đồng Mây. Coi chừng sói.";
        case sample::kNpcHealer: return "Trông sắc mặt kìa. Có chỗ nào đau không?";
        default: return "Chào <player>.";
    }
}

// Callers fill in everything in the head except the length, which has to be taken from the
// converted payload: the UTF-8 text generally has a different size.
void Send(Session& session, PLAYER_SCRIPTACTION_SYNC head, std::string_view text) {
    const GameText payload = utf2tcvn(DisplayView(text));
    head.payloadLength = static_cast<int32_t>(payload.size());
    session.Send(head, payload);
}

}  // namespace

Talk::Talk(GameServer& server) : Family(server) {
    server.On<DialogNpcPacket>(
        [this](Session& session, const DialogNpcPacket& packet) { OnDialog(session, packet.npcId); });
    server.On<PLAYER_SELECTUI_COMMAND>(
        [this](Session& session, const PLAYER_SELECTUI_COMMAND& packet) { OnAnswer(session, packet.answer); });
    server.On<TextCmdPacket>([this](Session& session, const TextCmdPacket& packet) { OnText(session, packet); });
}

void Talk::AddTopic(sample::NpcId npc, Choice topic) { m_topics[npc].push_back(std::move(topic)); }

void Talk::Greet(Session& session, sample::NpcId npc) {
    // A copy, since Ask removes entries that this session isn't offered and m_topics serves every
    // session. An NPC without topics gets a menu with just the farewell.
    std::vector<Choice> menu = m_topics[npc];
    menu.push_back({std::string(kFarewell)});
    Ask(session, GreetingOf(npc, session.character), std::move(menu));
}

void Talk::Ask(Session& session, std::string_view question, std::vector<Choice> choices, ScriptAction style,
               int parameter) {
    // Filtering comes before both the text and the stored list, so that the number the client
    // answers with indexes the same list. With three choices and the second not offered, the
    // client sees 0 and 1, and answer 1 runs the third.
    std::erase_if(choices, [&](const Choice& choice) { return choice.isOffered && !choice.isOffered(session); });
    std::string text(question);
    for (const Choice& choice : choices) text += kSeparator + choice.title;
    Send(session,
         {.action = style, .count = static_cast<uint8_t>(choices.size()), .serverWaits = 1, .parameter = parameter},
         text);
    m_awaited[&session] = std::move(choices);
}

// Closing the last page is reported as answer 0.
void Talk::Tell(Session& session, const std::vector<std::string>& pages, std::function<void(Session&)> then) {
    std::string text;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Two pages "A" and "B" become "A (Chạm để đọc tiếp)|B (Chạm để đóng)": the separator goes
        // between pages only, and the last one gets the closing hint.
        if (i > 0) text += kSeparator;
        text += pages[i];
        text += i + 1 < pages.size() ? kTurnHint : kCloseHint;
    }
    const bool waits = then != nullptr;
    Send(session,
         {.action = ScriptAction::kInformation,
          .count = static_cast<uint8_t>(pages.size()),
          .serverWaits = waits,
          .parameter = waits ? kConfirmLastPage : 0},
         text);
    // Stored as a single choice at index 0. This is done even when `then` is empty, so that an
    // answer can no longer reach the choices of an earlier question.
    m_awaited[&session] = {{.effect = std::move(then)}};
}

void Talk::AskText(Session& session, std::string_view title, std::function<void(Session&, const std::string&)> then) {
    Show(session, ScriptAction::kStringBox, title, kAnyText);
    // Kept apart from m_awaited, so opening the input pad leaves a pending question in place but
    // replaces the function of an earlier pad.
    m_awaitedTexts[&session] = std::move(then);
}

void Talk::Show(Session& session, ScriptAction action, std::string_view text, int parameter) {
    Send(session, {.action = action, .parameter = parameter}, text);
}

// A question doesn't outlive a change of map: a late answer finds no choices and does nothing.
void Talk::OnEnterMap(Session& session) { m_awaited.erase(&session); }

// Both maps are keyed by the session's address, so its entries must go before another session can
// come to have the same address.
void Talk::OnLeave(Session& session) {
    m_awaited.erase(&session);
    m_awaitedTexts.erase(&session);
}

void Talk::OnDialog(Session& session, uint32_t npcId) {
    const Actor* npc = m_server.FindActor(npcId);
    // The id comes from the client, so the actor must exist, be a talking NPC and be seen by this
    // session, and the player must be alive. Otherwise the request is dropped without a reply.
    if (npc && npc->kind == KIND_DIALOGER && session.Sees(*npc) && !session.body.IsDead()) {
        Greet(session, static_cast<sample::NpcId>(npc->settingIndex));
    }
}

void Talk::OnAnswer(Session& session, int answer) {
    // The choices are taken out before the effect runs. The effect may ask a new question, which
    // clearing afterwards would wipe, and a repeated answer finds an empty list.
    const std::vector<Choice> choices = std::exchange(m_awaited[&session], {});
    if (answer >= 0 && answer < std::ssize(choices) && choices[answer].effect) choices[answer].effect(session);
}

void Talk::OnText(Session& session, const TextCmdPacket& packet) {
    if (packet.kind != TEXT_CMD_STRING_BOX) return;
    // Taken out first for the same reason as in OnAnswer: `then` may open another input pad.
    // Without a waiting function the text is ignored.
    if (const auto then = std::exchange(m_awaitedTexts[&session], {}))
        then(session, tcvn2utf8(FieldText(packet.text)).str());
}

}  // namespace sandbox
