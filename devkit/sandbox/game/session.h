// One character being played on a game server, from the login until its connection ends.
#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "base/byte_reader.h"
#include "net/protocol/packet.h"
#include "net/protocol/shown_messages.h"
#include "sandbox/connection.h"
#include "sandbox/state.h"

namespace sandbox {

class GameServer;

class Session {
public:
    Session(GameServer& gameServer, Connection& link, Character& played)
        : server(gameServer), connection(link), character(played), body(played.body) {}

    // The messages of one Step travel together, in as few frames as hold them.
    void Send(ByteView message);

    template <ProtocolRecord Record>
    void Send(const Record& record, std::string_view tail = {}) {
        Send(MakePacket(record, tail));
    }

    // One of the client's own texts.
    void Show(ShownMessage number, std::string_view text = {});
    void Show(ShownMessage number, int32_t value);

    // Hands the messages so far to the connection, so that the next one begins a frame.
    void EndFrame();

    bool Sees(const Actor& actor) const { return inView.contains(actor.id); }

    GameServer& server;
    Connection& connection;
    Character& character;
    Actor& body;

    bool inWorld = false;       // the client has acknowledged the latest map entry
    std::set<uint32_t> inView;  // the actors that it has been told of, its own body included

private:
    Bytes m_frame;
};

}  // namespace sandbox
