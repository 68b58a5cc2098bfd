/*
 * Stores numbered values in the character itself and keeps the client's copy in step. Changes from
 * the client and from other families both pass through Set, and entering a map sends all stored
 * values again.
 */
#include "sandbox/game/task_values.h"

#include "net/protocol/player_messages.h"
#include "sandbox/game/game_server.h"

namespace sandbox {

TaskValues::TaskValues(GameServer& server) : Family(server) {
    server.On<SetTaskPacket>(
        [](Session& session, const SetTaskPacket& packet) { Set(session, packet.taskId, packet.value); });
}

void TaskValues::Set(Session& session, uint16_t taskId, int value) {
    session.character.taskValues[taskId] = value;
    session.Send(TaskValueMessage{.value = value, .taskId = taskId});
}

// Looks up without inserting, so that reading an unset id doesn't add an entry for OnEnterMap to
// send.
int TaskValues::Get(const Character& character, uint16_t taskId) {
    const auto found = character.taskValues.find(taskId);
    return found != character.taskValues.end() ? found->second : 0;
}

void TaskValues::OnEnterMap(Session& session) {
    for (const auto& [taskId, value] : session.character.taskValues) {
        session.Send(TaskValueMessage{.value = value, .taskId = taskId});
    }
}

}  // namespace sandbox
