// Routes chat between the core and the chat pad and list, and owns those and the quick-track panel.
#pragma once

#include "core/chat_view.h"
#include "game/window_family.h"

class ChatRouting final : public WindowFamily, public IChatView {
public:
    ChatRouting(KGameWorld& world, WindowStack& windows);

    // A line from the system in the chat list; see PostSystemLine.
    void AddSystemLine(const GameText& text);

    // The scene makes this g_pChatView.
    void NotifyChannelID(const GameText& key, uint32_t channelId, uint8_t cost) override;
    void ChannelMessageArrival(uint32_t channelId, const GameText& sender, const GameText& text,
                               std::span<const uint8_t> itemData, uint8_t flags, bool delivered) override;
    void MSNMessageArrival(const GameText& sender, const GameText& receiver, const GameText& text,
                           std::span<const uint8_t> itemData, bool delivered) override;
};
