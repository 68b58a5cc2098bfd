/*
 * Sorts arriving system messages by kind and sends them to the strip, a box or the chat list.
 * AMessageArrival lets ShowPlayerMessage try first and writes a chat line only if that returns
 * false. On the way, requests that need an answer are also put into m_NoticeList, from which
 * noticeCallback later takes them one at a time, newest first.
 */
#include "game/system_messages.h"

#include <algorithm>
#include <iterator>

#include "base/encoded_text.h"
#include "core/autoplay/auto_play_settings.h"
#include "core/autoplay/player_ai.h"
#include "core/core_shell.h"
#include "core/player/player.h"
#include "game/chat/chat_routing.h"
#include "game/dialogue_windows.h"
#include "game/game_world.h"
#include "game/window_stack.h"

void PostSystemLine(const GameText& text) {
    if (g_pGameWorld) g_pGameWorld->Chat().AddSystemLine(text);
}

GameText FilterTextColor(std::string_view text) {
    return TClearSpecialCtrlInEncodedText(TClearStyleInEncodedText(text), ETC_ENTER);
}

void SystemMessages::AMessageArrival(const KSystemMessage& message) {
    if (ShowPlayerMessage(message)) return;
    m_World.Chat().AddSystemLine(FilterTextColor(message.text));
}

// True when the message needs no chat line: it went to the strip or a box, or is to be shown nowhere.
bool SystemMessages::ShowPlayerMessage(const KSystemMessage& message) {
    switch (message.kind) {
        case SMT_NORMAL: m_World.Dialogue().ShowSysMessage(FilterTextColor(message.text)); return true;
        case SMT_SYSTEM:
            // An invitation is queued and still returns false, so it shows in the chat list as
            // well; the team, friend and guild requests below do the same.
            if (message.subKind == SMCT_TRADE_INVITE || message.subKind == SMCT_GAME_INVITE) msgToHeap(message);
            return false;
        // Messages about the player go on to the second switch, which sorts them by their
        // sub-kind.
        case SMT_PLAYER: break;
        case SMT_TEAM:
            if (message.subKind == SMCT_TEAM_INVITE || message.subKind == SMCT_TEAM_APPLY) msgToHeap(message);
            return false;
        case SMT_FRIEND:
            if (message.subKind == SMCT_FRIEND_INVITE) msgToHeap(message);
            return false;
        case SMT_TONG:
            if (message.subKind == SMCT_TONG_INVITE) msgToHeap(message);
            return false;
        default: return true;  // silent, and the kinds above it
    }

    switch (message.subKind) {
        case SMCT_DEATH_CHOICE: {
            const KPlayerAI& ai = m_Shell.GetPlayer().m_cAI;
            // With autoplay running and its revival switched on, the character is revived on the
            // spot and the player is not asked. If either is off, the box lets him choose.
            if (ai.IsActiving() && ai.Settings().m_bAutoRevive) {
                m_Shell.OperationRequest(OP_REVIVE, REVIVE_IN_PLACE);
            } else {
                m_World.Dialogue().OpenInformation(message.text, SMCT_DEATH_CHOICE);
            }
            return true;
        }
        case SMCT_DEATH: m_World.Dialogue().OpenInformation(message.text, SMCT_DEATH); return true;
        case SMCT_TOP_MESSAGE: m_World.Dialogue().ShowTopMessage(message.text); return true;
        // Any other message about the player becomes a plain chat line.
        default: return false;
    }
}

// A request replaces an equal one that is waiting, unless the waiting one names a player and the new one does not.
void SystemMessages::msgToHeap(const KSystemMessage& message) {
    std::erase_if(m_NoticeList, [&message](const KSystemMessage& queued) {
        return queued.kind == message.kind && queued.subKind == message.subKind &&
               queued.priority == message.priority && queued.player.has_value() >= message.player.has_value() &&
               queued.text == message.text;
    });
    // The new request goes to the end even when it replaces an older one, so a repeated request is
    // the next that noticeCallback offers.
    m_NoticeList.push_back(message);
}

void SystemMessages::noticeCallback() {
    // While a box is open the requests simply stay in the list for a later call.
    if (m_NoticeList.empty() || m_World.Windows().IsOpen(WindowTag::Information)) return;
    // The request leaves the list before its box opens, so it is offered once and is no longer
    // counted by NoticeCount.
    const KSystemMessage message = std::move(m_NoticeList.back());
    m_NoticeList.pop_back();
    m_World.Dialogue().OpenInformation(message.text, message.subKind, message.player);
}
