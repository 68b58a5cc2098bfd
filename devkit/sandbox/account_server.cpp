/*
 * Takes a client from login to the address of the game server. OnPacket picks the handler by the
 * packet's first byte, and an accepted login enters the connection in m_logins, without which
 * requests to create or enter are dropped. The map holds plain pointers to accounts that the
 * sandbox's state hands out, and OnClosed removes the entry with the connection. Creating a
 * character and entering with one both lead to SendNotice, and the fields of behaviour override
 * the answers along the way.
 */
#include "sandbox/account_server.h"

#include <algorithm>

#include "base/byte_writer.h"
#include "net/game_client.h"
#include "sandbox/sandbox.h"

namespace sandbox {
namespace {

// The first failing check decides. An unknown account and a wrong password give the same result,
// and a null account gets no further than the second check.
LoginResult Judge(const LoginPacket& request, const Account* account) {
    if (request.head.param != kLoginVersion) return LoginResult::kClientTooOld;
    if (!account || FieldText(request.head.password.digest) != account->passwordDigest) {
        return LoginResult::kWrongPassword;
    }
    // A client that reconnects may have given up on a link that the game server still holds.
    const bool playing = std::ranges::any_of(account->characters, [](const Character& c) { return c.session; });
    return playing && request.protocol != ACC_RECONNECT_LOGIN ? LoginResult::kInUse : LoginResult::kAccepted;
}

Packet ListRoles(const Account& account) {
    ByteWriter list;
    // The head with the count comes first, then one record for each character; an account without
    // any sends the head alone with 0.
    list.Write(TProcessData{.count = static_cast<uint8_t>(account.characters.size())});
    for (const Character& character : account.characters) {
        RoleRecord record{
            .sex = character.IsFemale(), .level = character.body.level, .playerClass = character.body.playerClass};
        SetFieldText(record.name, character.body.name);
        list.Write(record);
    }
    return list.Take();
}

}  // namespace

AccountServer::AccountServer(Sandbox& sandbox) : Server(sandbox.Address(), kAccountServerPort), m_sandbox(sandbox) {}

void AccountServer::OnPacket(Connection& connection, ByteView packet) {
    if (behaviour.silent) return;
    if (packet.front() == ACC_LOGIN || packet.front() == ACC_RECONNECT_LOGIN) return LogIn(connection, packet);

    const auto login = m_logins.find(&connection);
    if (login == m_logins.end()) return;
    if (packet.front() == ACC_ROLE_LIST) CreateRole(connection, *login->second, packet);
    if (packet.front() == ACC_ENTER_GAME) EnterGame(connection, *login->second, packet);
}

void AccountServer::LogIn(Connection& connection, ByteReader packet) {
    // Before the packet is read, so a second login that is malformed or refused leaves the
    // connection logged out, not on its earlier account.
    m_logins.erase(&connection);
    const auto request = packet.Read<LoginPacket>();
    if (!request) return;
    Account* account = m_sandbox.GetState().FindAccount(FieldText(request->head.account));
    const LoginResult result = behaviour.loginResult.value_or(Judge(*request, account));

    LoginPacket reply{};
    // Copies the whole head, so it must come before size and param are set.
    if (behaviour.echo) reply.head = request->head;
    reply.head.size = sizeof reply - 1;
    reply.head.param = kLoginVersion | static_cast<uint32_t>(result);
    connection.Send(MakePacket(reply));
    if (result != LoginResult::kAccepted && behaviour.hangUp) return connection.HangUp();

    // The account can be missing here only when behaviour.loginResult forces kAccepted; the client
    // then gets the reply but no list.
    if (result != LoginResult::kAccepted || !account) return;
    m_logins[&connection] = account;
    connection.Send(ListRoles(*account));
}

void AccountServer::CreateRole(Connection& connection, Account& account, ByteReader packet) {
    const auto request = packet.Read<CreateRolePacket>();
    if (!request) return;
    const GameText name(packet.ReadCString());
    const bool allowed =
        name.size() >= kMinRoleNameLength && name.size() <= kMaxRoleNameLength && account.characters.size() < kMaxRoles;
    // Stays null when a limit is broken or when CreateCharacter yields nothing; both are reported
    // as not created.
    Character* character =
        allowed ? m_sandbox.GetState().CreateCharacter(account, name, request->sex != 0, request->playerClass)
                : nullptr;
    connection.Send(MakePacket(tagNewDelRoleResponse{.created = character != nullptr}));
    // A new character is sent on to the game at once, with no separate request to enter.
    if (character) SendNotice(connection, name, character);
}

void AccountServer::EnterGame(Connection& connection, Account& account, ByteReader packet) {
    const auto request = packet.Read<EnterGamePacket>();
    if (!request) return;
    const std::string_view name = FieldText(request->name);
    // Searches this account's characters only, so the name of somebody else's gets the notice of
    // failure.
    const auto own =
        std::ranges::find_if(account.characters, [name](const Character& c) { return c.body.name == name; });
    SendNotice(connection, name, own != account.characters.end() ? &*own : nullptr);
}

void AccountServer::SendNotice(Connection& connection, std::string_view name, Character* character) {
    tagNotifyPlayerLogin notice{};
    SetFieldText(notice.name, behaviour.noticeName.value_or(GameText(name)));
    // Without a character the result keeps its initial value, which must differ from kGo because
    // the block below dereferences character.
    if (character) notice.result = behaviour.enterResult;
    if (notice.result == EnterGameResult::kGo) {
        const Listener& game = m_sandbox.Game().GetListener();
        // A key is issued only for kGo, and for the real character even when noticeName puts
        // another name in the notice.
        notice.key = m_sandbox.GetState().IssueKey(*character);
        notice.address = game.Address();
        notice.port = game.Port();
    }
    connection.Send(MakePacket(notice));
}

}  // namespace sandbox
