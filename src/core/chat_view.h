// What the core calls on the main game scene directly, besides painting: chat lines and the change of map.
#pragma once

#include <cstdint>
#include <span>

#include "base/game_text.h"

class IChatView {
public:
    virtual ~IChatView() = default;

    virtual void NotifyChannelID(const GameText& key, uint32_t channelId, uint8_t cost) = 0;
    // `itemData` describes an item that the line links to, and may be empty. `delivered` is false for the echo of a
    // line of the player's own that reached nobody.
    virtual void ChannelMessageArrival(uint32_t channelId, const GameText& sender, const GameText& text,
                                       std::span<const uint8_t> itemData, uint8_t flags, bool delivered) = 0;
    virtual void MSNMessageArrival(const GameText& sender, const GameText& receiver, const GameText& text,
                                   std::span<const uint8_t> itemData, bool delivered) = 0;
};

class IWorldChangeView {
public:
    virtual ~IWorldChangeView() = default;

    // Closes the windows that must not outlive a map.
    virtual void NotifyToCloseIfVisible() = 0;
    // Shows the loading screen.
    virtual void NotifyToSyncWorld() = 0;
};

// Set by the main game scene for as long as it exists, and null otherwise.
inline IChatView* g_pChatView = nullptr;
inline IWorldChangeView* g_pWorldChangeView = nullptr;
