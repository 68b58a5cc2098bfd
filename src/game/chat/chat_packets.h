// From a text as the player typed it to the packet that carries it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/game_text.h"
#include "net/protocol/packet.h"

// A packet gives its text's length in one byte.
inline constexpr size_t kMaxChatTextLength = UINT8_MAX;

// At most `limit` bytes of a UTF-8 text, ending on a whole character and a whole short code.
DisplayView CutTypedText(DisplayView text, size_t limit);

// A UTF-8 text as it travels: in the game's code page, with short codes for its emoji, and cut to the limit.
GameText ToChatText(DisplayView text, size_t limit = kMaxChatTextLength);

// The texts are those of ToChatText.
Packet MakeChannelChatPacket(uint32_t channelId, uint8_t cost, std::string_view itemData, const GameText& text);
Packet MakePrivateChatPacket(const GameText& receiver, std::string_view itemData, const GameText& text);
