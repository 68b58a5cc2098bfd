// What the server's script actions leave behind for the dialogue windows, and the numbered texts they refer to.
#pragma once

#include <optional>

#include "base/game_text.h"

// The server waits for an answer to the question or talk window.
extern bool g_bUISelIntelActiveWithServer;
// The server waits for the information window to close.
extern bool g_bUISpeakActiveWithServer;
// The number of answers of the last question or talk.
extern int g_bUISelLastSelCount;

// Empty when the string-resource table lacks the number.
GameText g_GetStringRes(int number);
// Nothing when the table lacks the number.
std::optional<GameText> FindStringRes(int number);
