// Decides where a system message is shown, and keeps the requests that wait for the player's answer.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/game_text.h"
#include "core/ui_records.h"

class KGameWorld;
class iCoreShell;

// A line from the system in the chat list. Nothing outside the game scene.
void PostSystemLine(const GameText& text);

// The text without its line feeds, colours and pictures.
[[nodiscard]] GameText FilterTextColor(std::string_view text);

class SystemMessages {
public:
    SystemMessages(iCoreShell& shell, KGameWorld& world) : m_Shell(shell), m_World(world) {}

    void AMessageArrival(const KSystemMessage& message);

    size_t NoticeCount() const { return m_NoticeList.size(); }
    // Puts the newest waiting request to the player, unless a confirmation box is open.
    void noticeCallback();
    void ClearNotices() { m_NoticeList.clear(); }

private:
    bool ShowPlayerMessage(const KSystemMessage& message);
    void msgToHeap(const KSystemMessage& message);

    iCoreShell& m_Shell;
    KGameWorld& m_World;
    std::vector<KSystemMessage> m_NoticeList;  // oldest first
};
