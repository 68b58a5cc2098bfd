/*
 * Holds the one registered receiver of the core's notifications and raises system messages through
 * it.
 */
#include "core/client_callback.h"

namespace {

// Not owned: nothing here deletes it, so it has to be set to null before the receiver goes.
IClientCallback* l_pDataChangedNotifyFunc = nullptr;

}  // namespace

IClientCallback* GetClientCallback() { return l_pDataChangedNotifyFunc; }

void SetClientCallback(IClientCallback* callback) { l_pDataChangedNotifyFunc = callback; }

void PostSystemMessage(KSystemMessage message) {
    if (message.text.size() > kMaxSystemMessageLength) message.text.resize(kMaxSystemMessageLength);
    CoreDataChanged(NTF_SYSTEM_MESSAGE, std::move(message));
}

void PostSystemMessage(GameText text, SystemMessageKind kind, SystemMessageSubKind subKind, uint8_t priority) {
    PostSystemMessage(KSystemMessage{.text = std::move(text), .kind = kind, .subKind = subKind, .priority = priority});
}
