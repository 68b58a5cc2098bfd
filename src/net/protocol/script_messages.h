// Dialogues and other actions of the server's scripts, and the player's answers to them.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"
#include "net/protocol/shared_records.h"

enum class ScriptAction : uint8_t {
    kQuestion = 0,
    kSecondStyleQuestion = 1,
    kInformation = 2,
    kTalk = 3,
    kTopMessage = 4,
    kSystemMessage = 5,
    kNews = 7,
    kMusic = 8,
    kStringBox = 10,
    kProgressBar = 11,
    kTaskDialog = 13,
};

// Which window a PLAYER_SELECTUI_COMMAND comes from.
enum SelectUiKind : int32_t { SELECT_UI_CLOSED = 0, SELECT_UI_QUESTION = 1, SELECT_UI_SECOND_STYLE = 2 };

enum TextCommand : uint8_t { TEXT_CMD_STRING_BOX = 0, TEXT_CMD_STALL = 4, TEXT_CMD_6 = 6, TEXT_CMD_CHAT_LINK = 7 };

#pragma pack(push, 1)

// Server to client.

// Followed by the payload: a text, in which "|" parts the question from its answers and one page from the next.
struct PLAYER_SCRIPTACTION_SYNC {
    uint8_t protocol = S2C_SYNC_SCRIPT_ACTION;
    uint16_t length;
    ScriptAction action;
    uint8_t count;        // of answers or pages; for news, its kind
    uint8_t isResource;   // the payload begins with the int32 number of a string resource
    uint8_t serverWaits;  // for the player's answer
    int32_t parameter;
    uint8_t unused[8];
    int32_t payloadLength;
};
static_assert(sizeof(PLAYER_SCRIPTACTION_SYNC) == 23);

// Client to server.

struct DialogNpcPacket {
    uint8_t protocol = C2S_DIALOG_NPC;
    uint32_t npcId;
};
static_assert(sizeof(DialogNpcPacket) == 5);

struct PLAYER_SELECTUI_COMMAND {
    uint8_t protocol = C2S_SELECT_UI;
    int32_t answer;
    int32_t kind;  // SelectUiKind
};
static_assert(sizeof(PLAYER_SELECTUI_COMMAND) == 9);

struct TextCmdPacket {
    uint8_t protocol = C2S_TEXT_CMD;
    uint8_t kind;  // TextCommand
    char text[kNameFieldSize];
};
static_assert(sizeof(TextCmdPacket) == 34);

#pragma pack(pop)
