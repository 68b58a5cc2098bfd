/*
 * Reads the configured channels, asks the server for their ids, and keeps a second list of those
 * it has opened. An open channel points to its configured one by room, which gives title, key and
 * interval. QueryAllChannel sends the filled-in keys, and OpenChannel matches the server's answer
 * against keys filled in again. Outgoing lines go through PushChannelData, which holds one for
 * each channel, and PopChannelData, which hands over those that are due.
 */
#include "game/chat/chat_channels.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/byte_writer.h"
#include "base/format.h"
#include "base/ini_file.h"
#include "core/client_callback.h"
#include "core/core_shell.h"
#include "engine/clock.h"
#include "engine/message_box.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/packet.h"

namespace {

// Titles, keys and menu texts are cut to this length, one byte less than a name field.
constexpr size_t kMaxNameLength = kNameFieldSize - 1;
constexpr int kMaxShortNames = 9;

// Seconds between two lines, by a channel's place in the file. What the file itself says of it is not used.
constexpr std::array kSendIntervals = {2, 1, 60, 10, 0, 20, 10, 2, 2};

// In the order of SelfChannel.
constexpr std::string_view kMarkers[] = {"Team#", "Faction#", "Tong#", "Msgr#", "ChatRoom#", "\\S", "GM"};

KChannelResourceInfo ReadChannel(const KIniFile& file, const GameText& title, int sendInterval) {
    const auto text = [&](std::string_view key, std::string_view fallback = {}) {
        return file.GetString(title, key, fallback, kMaxNameLength);
    };
    KChannelResourceInfo channel{.title = title,
                                 .key = text("FormatName"),
                                 .menuText = text("MenuText"),
                                 .deactivateMenuText = text("DeactivateMenuText", text("MenuText")),
                                 .neverClose = file.GetInteger(title, "NeverClose") != 0,
                                 .sendInterval = sendInterval};
    // Reads ShortName0 to ShortName8; an empty one is skipped and does not end the search.
    for (int i = 0; i < kMaxShortNames; ++i) {
        if (GameText name = text(Format("ShortName%d", i)); !name.empty())
            channel.shortNames.push_back(std::move(name));
    }
    return channel;
}

// Negative when the field has no value.
int FieldValue(iCoreShell& shell, std::string_view name) {
    if (name == kMarkers[SELF_CHANNEL_TEAM]) {
        return shell.TeamOperation(TEAMOP_GET_INFO).value_or(KUiPlayerTeam{}).teamId;
    }
    if (name == kMarkers[SELF_CHANNEL_FACTION]) return shell.GetGameData(GD_ROLE_BASE_INFO, kOwnCharacter).faction;
    // Any other field has no value here, so a key that holds one cannot be made.
    return -1;
}

void SendQueryChannelID(iCoreShell& shell, std::string_view key) {
    QueryChannelIdPacket packet{};
    SetFieldText(packet.key, key);
    shell.SendNewDataToServer(MakePacket(packet));
}

void SendChannelSubscribe(iCoreShell& shell, const KChannelActivateInfo& channel) {
    shell.SendNewDataToServer(
        MakePacket(SubscribeChannelPacket{.channelId = channel.id, .subscribe = channel.subscribed}));
}

}  // namespace

ChatChannels::ChatChannels(iCoreShell& shell) : m_Shell(shell) {
    KIniFile file;
    if (!file.Load("\\Ui\\Ui3\\消息集合面板_左.ini"_gbk)) {
        // The channel list stays empty after this, so nothing is queried and no answer can open a
        // channel.
        engine::ShowMessageBox("Không thể thiết lập hệ thống tán gẫu", "Nhac nho");
        return;
    }
    // The intervals also limit the channels to nine. The size of the list is both the number of
    // the next key and the room the channel will get, so the first missing number ends the
    // reading: without Channel3, Channel4 is not looked at.
    for (const int interval : kSendIntervals) {
        const auto title = file.Find("Channels", Format("Channel%zu", m_Resources.size()));
        if (!title) break;
        m_Resources.push_back(ReadChannel(file, GameText(title->substr(0, kMaxNameLength)), interval));
    }
}

// Copies the key letter by letter and collects what stands between angle brackets as a field name.
// With team id 12, a<Team#>b becomes a12b. A closing bracket outside a field is left out.
std::optional<std::string> ChatChannels::ReplaceSpecialField(std::string_view key) const {
    std::string expanded;
    std::optional<std::string> field;
    for (const char letter : key) {
        if (letter == '<') {
            field.emplace();
        } else if (letter != '>') {
            (field ? *field : expanded) += letter;
        } else if (field) {
            const int value = FieldValue(m_Shell, *field);
            if (value < 0) return std::nullopt;
            expanded += std::to_string(value);
            field.reset();
        }
    }
    return expanded;
}

void ChatChannels::QueryAllChannel() {
    for (const KChannelResourceInfo& channel : m_Resources) {
        if (FindActivateChannelIndex(channel.title) != kNone) continue;
        const auto key = ReplaceSpecialField(channel.key);
        // A key is checked after its fields are filled in, since the numbers may make it longer
        // than the packet's field takes.
        if (key && !key->empty() && key->size() <= kMaxNameLength) SendQueryChannelID(m_Shell, *key);
    }
}

void ChatChannels::OpenChannel(std::string_view key, uint32_t id, uint8_t cost) {
    // An id that is already open is ignored, so a repeated answer neither opens the channel twice
    // nor loses its waiting line.
    if (id == kSystemChannelId || key.empty() || FindActivateChannelIndexById(id) != kNone) return;
    for (int room = 0; room < std::ssize(m_Resources) && !m_Resources[room].key.empty(); ++room) {
        const KChannelResourceInfo& channel = m_Resources[room];
        // A key that cannot be made counts as empty and matches nothing, because an empty answer
        // was turned away above.
        if (utf2gbk(ReplaceSpecialField(channel.key).value_or("")) != key) continue;
        // The last sending is put one interval back, so the first line need not wait: with 60
        // seconds, it counts as sent a minute ago.
        m_Active.push_back({.id = id,
                            .cost = cost,
                            .room = room,
                            .lastSendTime = engine::clock::WallSeconds() - channel.sendInterval});
        return SendChannelSubscribe(m_Shell, m_Active.back());
    }
}

// The pointer leads into the vector of open channels, so it must not be kept across OpenChannel or
// ReleaseActivateChannelAll.
const KChannelActivateInfo* ChatChannels::Channel(int index) const {
    return index >= 0 && index < GetChannelCount() ? &m_Active[index] : nullptr;
}

template <class Test>
int ChatChannels::FindActive(Test test) const {
    const auto found = std::ranges::find_if(m_Active, test);
    return found != m_Active.end() ? static_cast<int>(found - m_Active.begin()) : kNone;
}

int ChatChannels::FindActivateChannelIndex(std::string_view title) const {
    return FindActive([&](const auto& channel) { return m_Resources[channel.room].title == title; });
}

int ChatChannels::FindActivateChannelIndexById(uint32_t id) const {
    return FindActive([&](const auto& channel) { return channel.id == id; });
}

// Looks in the key as configured, with its fields not filled in, because the marker is gone once a
// number has taken its place.
int ChatChannels::FindChannelOfType(SelfChannel type) const {
    return FindActive(
        [&](const auto& channel) { return m_Resources[channel.room].key.find(kMarkers[type]) != std::string::npos; });
}

GameText ChatChannels::ReplaceChannelName(std::string_view name) const {
    for (const KChannelResourceInfo& channel : m_Resources) {
        if (std::ranges::count(channel.shortNames, name) > 0) return channel.title;
    }
    return GameText(name);
}

bool ChatChannels::SwitchChannelSubscribe(int index, bool subscribe) {
    if (!Channel(index)) return false;
    KChannelActivateInfo& channel = m_Active[index];
    const KChannelResourceInfo& resource = m_Resources[channel.room];
    // Refuses either way, even when the channel already is as asked.
    if (resource.neverClose) return false;
    // A channel already in the wanted state counts as switched, but the server and the player are
    // not told again.
    if (std::exchange(channel.subscribed, subscribe) == subscribe) return true;

    SendChannelSubscribe(m_Shell, channel);
    PostSystemMessage(subscribe ? t_sprintf("%s %s", resource.menuText, "đã mở"_tcvn)
                                : t_sprintf("%s %s", resource.deactivateMenuText, "đã đóng"_tcvn));
    return true;
}

std::optional<int> ChatChannels::PushChannelData(int index, DisplayText text) {
    if (!Channel(index) || Channel(index)->waiting) return std::nullopt;
    KChannelActivateInfo& channel = m_Active[index];
    const int interval = m_Resources[channel.room].sendInterval;
    const int64_t now = engine::clock::WallSeconds();
    // A clock that was set back holds nothing up.
    const int64_t elapsed = now - channel.lastSendTime;
    const int delay = elapsed >= 0 && elapsed < interval ? interval - static_cast<int>(elapsed) : 0;
    // Even a line with no delay is stored, and leaves only through PopChannelData.
    channel.waiting = {now + delay, std::move(text)};
    return delay;
}

std::optional<DueChatLine> ChatChannels::PopChannelData() {
    const int64_t now = engine::clock::WallSeconds();
    // Gives at most one line a call, from the earliest opened channel that has one due, so several
    // due lines take several calls.
    for (KChannelActivateInfo& channel : m_Active) {
        if (!channel.waiting || channel.waiting->sendTime > now) continue;
        DueChatLine line{channel.id, channel.cost, std::move(channel.waiting->text)};
        channel.waiting.reset();
        // The next interval runs from the moment the line is taken, not from when it was due, so a
        // late call does not shorten the gap.
        channel.lastSendTime = now;
        return line;
    }
    return std::nullopt;
}
