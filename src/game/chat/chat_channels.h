// The chat channels: those that the game data names, those that the server has opened, and the lines that wait for
// their channel's interval to pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_text.h"

class iCoreShell;

// A channel is of a type when it is the first open one whose key holds the type's marker.
enum SelfChannel {
    SELF_CHANNEL_TEAM,
    SELF_CHANNEL_FACTION,
    SELF_CHANNEL_TONG,
    SELF_CHANNEL_MSGR,
    SELF_CHANNEL_CHATROOM,
    SELF_CHANNEL_SCREEN,  // the local channel
    SELF_CHANNEL_GM,      // the server's own texts
};

struct KChannelResourceInfo {
    GameText title;
    std::vector<GameText> shortNames;
    std::string key;  // may hold the fields <Team#> and <Faction#>
    GameText menuText;
    GameText deactivateMenuText;
    bool neverClose = false;
    int sendInterval = 0;  // seconds
};

struct KChannelActivateInfo {
    struct WaitingLine {
        int64_t sendTime = 0;
        DisplayText text;
    };

    uint32_t id = 0;
    uint8_t cost = 0;  // goes back to the server with every line
    bool subscribed = true;
    int room = 0;              // its place among the configured channels
    int64_t lastSendTime = 0;  // wall-clock seconds
    std::optional<WaitingLine> waiting;
};

struct DueChatLine {
    uint32_t channelId = 0;
    uint8_t cost = 0;
    DisplayText text;
};

// An index counts the open channels in the order of their opening.
class ChatChannels {
public:
    static constexpr int kNone = -1;

    // Reads the channel file, and tells the player if there is none.
    explicit ChatChannels(iCoreShell& shell);

    // Asks for the id of every channel that is not open and whose key can be made.
    void QueryAllChannel();
    // The server's answer.
    void OpenChannel(std::string_view key, uint32_t id, uint8_t cost);
    // The waiting lines go with them.
    void ReleaseActivateChannelAll() { m_Active.clear(); }

    int GetChannelCount() const { return static_cast<int>(m_Active.size()); }
    // Null for an index that is none.
    const KChannelActivateInfo* Channel(int index) const;
    int FindActivateChannelIndex(std::string_view title) const;
    int FindActivateChannelIndexById(uint32_t id) const;
    int FindChannelOfType(SelfChannel type) const;
    // The title of the channel that has this short name, or else the name.
    GameText ReplaceChannelName(std::string_view name) const;

    // False for a channel that cannot be switched.
    bool SwitchChannelSubscribe(int index, bool subscribe);

    // The seconds until the line is due. Nothing when the channel is not open or has a line waiting.
    std::optional<int> PushChannelData(int index, DisplayText text);
    // Takes the first line that is due, which counts as sent from now.
    std::optional<DueChatLine> PopChannelData();

    // The key with the player's numbers in its fields; nothing when the player has no such number.
    std::optional<std::string> ReplaceSpecialField(std::string_view key) const;

private:
    template <class Test>
    int FindActive(Test test) const;

    iCoreShell& m_Shell;
    std::vector<KChannelResourceInfo> m_Resources;
    std::vector<KChannelActivateInfo> m_Active;
};
