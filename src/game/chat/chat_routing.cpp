#include "game/chat/chat_routing.h"

ChatRouting::ChatRouting(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {}

void ChatRouting::AddSystemLine(const GameText&) {}
void ChatRouting::NotifyChannelID(const GameText&, uint32_t, uint8_t) {}
void ChatRouting::ChannelMessageArrival(uint32_t, const GameText&, const GameText&, std::span<const uint8_t>, uint8_t,
                                        bool) {}
void ChatRouting::MSNMessageArrival(const GameText&, const GameText&, const GameText&, std::span<const uint8_t>, bool) {
}
