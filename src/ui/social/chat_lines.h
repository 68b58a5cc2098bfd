// The lines of chat, the rooms that they come from, and the scrolling list that shows them.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "base/game_text.h"
#include "core/options.h"
#include "engine/widgets/list_view.h"

// Decides a line's colours, and whether its markup tags are honoured.
enum class ChatLineKind {
    System = -1,
    World = 4,
    City = 5,
    Tong = 6,
    Team = 7,
    Faction = 8,
    SystemChannel = 9,
    Nearby = 10,
    Other = 11,
    Private = 12,
    Mission = 13,
};

struct ChatLine {
    std::string_view icon;
    GameText sender;  // with its ": "
    GameText text;
    std::string itemData;
    ChatLineKind kind = ChatLineKind::System;
    // The kind's second colour: for a guild line that the server has marked, and a private one that is no stranger's.
    bool marked = false;
};

// The tabs of the chat pad.
enum class ChatTab { All, World, Faction, Team, Private, Tong, Mission, System, Count };

// A channel's room is its place in the channel file.
struct ChatRoom {
    DisplayView title;
    std::string_view icon;
    ChatLineKind kind;
    ChatTab tab = ChatTab::All;
};

inline constexpr std::string_view kSystemChatIcon = "ui/chat/ch_default.png";

inline constexpr std::array<ChatRoom, kChatOptionCount> kChatRooms = {{
    {"Lân cận", "ui/chat/ch_nearby.png", ChatLineKind::Nearby},
    {"Tổ đội", "ui/chat/ch_team.png", ChatLineKind::Team, ChatTab::Team},
    {"Thế giới", "ui/chat/ch_global.png", ChatLineKind::World, ChatTab::World},
    {"Môn phái", "ui/chat/ch_faction.png", ChatLineKind::Faction, ChatTab::Faction},
    {"Hệ thống", kSystemChatIcon, ChatLineKind::SystemChannel, ChatTab::System},
    {"Thành Thị", "ui/chat/ch_local.png", ChatLineKind::City},
    {"Lãnh địa", "ui/chat/ch_tong.png", ChatLineKind::Tong, ChatTab::Tong},
    {"Mật", "ui/chat/ch_mission.png", ChatLineKind::Mission, ChatTab::Mission},
}};

// Also for a number beyond the table.
const ChatRoom& ChatRoomOf(int room);

// Keeps the last lines. They are laid out only when the list is drawn, so a hidden list costs next to nothing.
class ChatLineList final : public engine::ListView {
public:
    static constexpr int kMaxLines = 50;

    // Lines are 10 units narrower than the list, and start at `indent`.
    ChatLineList(engine::Size size, float fontSize, float indent);

    void Append(ChatLine line);
    // Whether new lines bring the end of the list into view.
    void SetFollowing(bool following) { m_bFollowing = following; }

protected:
    void DrawContent(engine::Renderer& renderer) override;

private:
    void AddWaitingLines();
    void AddRow(const ChatLine& line);

    float m_fFontSize;
    float m_fIndent;
    bool m_bFollowing = true;
    std::deque<ChatLine> m_Waiting;
};
