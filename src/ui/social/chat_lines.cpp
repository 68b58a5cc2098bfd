/*
 * Picks the colours of chat lines and lays them out as rows of a bounded list. Lines handed to the
 * list wait in a queue, and the next draw turns them into rows before the list itself is drawn. A
 * full list loses its oldest row for each new one, and the view then moves to the end or is
 * corrected for the removed rows.
 */
#include "ui/social/chat_lines.h"

#include <utility>

#include "engine/rich_text.h"
#include "ui/base/vocabulary.h"
#include "ui/social/emoji.h"

namespace {

constexpr float kLineMargin = 10;

// System leaves the switch for the yellow at the end, as does a value without a case.
Color TextColorOf(const ChatLine& line) {
    using enum ChatLineKind;
    switch (line.kind) {
        case World: return {148, 255, 140};
        case City: return {173, 255, 231};
        case Tong: return line.marked ? Color{222, 117, 0} : Color{255, 247, 0};
        case Team: return {66, 190, 255};
        case Faction: return {231, 221, 165};
        case SystemChannel:
        case Nearby: return engine::kWhite;
        case Other: return engine::kRed;
        case Private: return line.marked ? Color{255, 227, 173} : Color{255, 150, 255};
        case Mission: return {0, 255, 255};
        case System: break;
    }
    return engine::kYellow;
}

}  // namespace

const ChatRoom& ChatRoomOf(int room) {
    // Static, because the caller gets a reference to it. Its tab stays All.
    static constexpr ChatRoom kOtherRoom{.icon = kSystemChatIcon, .kind = ChatLineKind::Other};
    return room >= 0 && room < std::ssize(kChatRooms) ? kChatRooms[room] : kOtherRoom;
}

ChatLineList::ChatLineList(Size size, float fontSize, float indent)
    : ListView(size), m_fFontSize(fontSize), m_fIndent(indent) {}

void ChatLineList::Append(ChatLine line) {
    // Bounds the queue while the list is not drawn; 50 newer lines would push this one out at
    // layout anyway.
    if (std::ssize(m_Waiting) == kMaxLines) m_Waiting.pop_front();
    m_Waiting.push_back(std::move(line));
}

void ChatLineList::DrawContent(engine::Renderer& renderer) {
    if (!m_Waiting.empty()) AddWaitingLines();
    ListView::DrawContent(renderer);
}

void ChatLineList::AddWaitingLines() {
    float offset = ScrollOffset();
    for (; !m_Waiting.empty(); m_Waiting.pop_front()) {
        if (ItemCount() == kMaxLines) {
            // Takes the removed height off the offset: from 300, two removed rows of 40 give 220.
            offset -= Item(0)->Height();
            RemoveItem(0);
        }
        AddRow(m_Waiting.front());
    }
    if (m_bFollowing) {
        ScrollToBottom();
    } else if (offset != ScrollOffset()) {
        // What the player is reading stays where it is.
        SetScrollOffset(offset);
    }
}

void ChatLineList::AddRow(const ChatLine& line) {
    const bool isSystem = line.kind == ChatLineKind::System;
    auto& row = AddItem<engine::Node>();
    auto& text = row.Add<engine::RichText>(Width() - kLineMargin);
    text.AppendPicture(line.icon);
    text.AppendText(tcvn2utf8(line.sender),
                    OutlinedText(m_fFontSize, isSystem ? engine::kRed : engine::kWhite).Style());
    Emoji::genRichElement(text, tcvn2utf8(line.text),
                          {.size = m_fFontSize,
                           .color = TextColorOf(line),
                           .tags = isSystem || line.kind == ChatLineKind::SystemChannel,
                           .itemData = line.itemData});
    // A text 60 high with a first row of 20 is placed at y 40, a single-row text at y 0.
    text.SetPosition({m_fIndent, text.Height() - text.FirstRowHeight()});
    row.SetSize({Width(), text.Height()});
}
