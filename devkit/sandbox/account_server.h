// The sandbox's account server: checks logins, lists and creates characters, and sends players on to the game server.
#pragma once

#include <map>
#include <optional>

#include "net/protocol/account_messages.h"
#include "sandbox/server.h"

namespace sandbox {

class Sandbox;
struct Account;
struct Character;

// Started with sandbox.Add<AccountServer>(sandbox), on the port that the client expects.
class AccountServer : public Server {
public:
    // What a test can change, to make the server refuse or misbehave.
    struct Behaviour {
        std::optional<LoginResult> loginResult;  // in place of the true one
        bool echo = true;                        // whether a login reply repeats the account and the digest
        EnterGameResult enterResult = EnterGameResult::kGo;
        std::optional<GameText> noticeName;  // in place of the character's
        bool silent = false;                 // answers nothing
        bool hangUp = false;                 // closes the connection right after refusing a login
    };

    explicit AccountServer(Sandbox& sandbox);

    Behaviour behaviour;

private:
    void OnPacket(Connection& connection, ByteView packet) override;
    void OnClosed(Connection& connection) override { m_logins.erase(&connection); }

    void LogIn(Connection& connection, ByteReader packet);
    void CreateRole(Connection& connection, Account& account, ByteReader packet);
    void EnterGame(Connection& connection, Account& account, ByteReader packet);
    // Without a character the notice is one of failure.
    void SendNotice(Connection& connection, std::string_view name, Character* character);

    Sandbox& m_sandbox;
    std::map<const Connection*, Account*> m_logins;
};

}  // namespace sandbox
