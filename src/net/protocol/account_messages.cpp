/*
 * Builds the requests to the account server and reads its replies, translating between packed
 * records and the client's own types. Both login requests start from StartLogin, which lays the
 * named fields over filler. Most replies go through ReadMessage, which checks length and protocol
 * number; the login reply has its own test.
 */
#include "net/protocol/account_messages.h"

#include <algorithm>
#include <iterator>

#include "base/byte_writer.h"
#include "base/deployment.h"
#include "base/format.h"

namespace {

// The size field leaves out the protocol byte: 203 - 1 = 202.
constexpr uint16_t kLoginRecordSize = sizeof(LoginPacket) - 1;
constexpr uint32_t kClientMarks[] = {338, 2023, 0};

LoginPacket StartLogin(AccountProtocol protocol, const AccountCredentials& credentials, PasswordSource source,
                       LoginFiller& filler) {
    std::array<uint8_t, sizeof(LoginPacket)> bytes;
    // Filler goes in first, so whatever no later assignment covers keeps it. The lambda holds a
    // reference, so the caller's filler moves on by 203 steps per request.
    std::ranges::generate(bytes, [&filler] { return filler.Next(); });

    auto packet = ByteReader(bytes).ReadPadded<LoginPacket>();
    packet.protocol = protocol;
    packet.head.size = kLoginRecordSize;
    packet.head.param = kLoginVersion;
    SetFieldText(packet.head.account, credentials.account);
    auto& digest = packet.head.password.digest;
    if (source == PasswordSource::kRemembered) {
        SetFieldText(digest, credentials.digest);
    } else {
        // Writes the digits and one terminator only: with 32 digits, digest[32] is zero and the
        // bytes from 33 on stay filler.
        digest[credentials.digest.copy(digest, sizeof digest - 1)] = '\0';
    }
    return packet;
}

template <ProtocolRecord Record>
std::optional<Record> ReadMessage(ByteView frame) {
    const auto record = ByteReader(frame).Read<Record>();
    // The default member value of each record serves as the expected protocol number, so a record
    // type without the right default would reject its own messages.
    return record && record->protocol == Record{}.protocol ? record : std::nullopt;
}

}  // namespace

Packet MakeLoginRequest(const AccountCredentials& credentials, PasswordSource source, LoginFiller& filler) {
    LoginPacket packet = StartLogin(ACC_LOGIN, credentials, source, filler);
    for (size_t i = 0; i < std::size(kClientMarks); ++i) packet.clientMarks[i] = kClientMarks[i];
    packet.zero = 0;
    const auto& id = GetDeployment().account.deviceId;
    // Six bytes give twelve digits and two hyphens, which with the terminator fill the 15-byte
    // field.
    SetFieldText(packet.deviceId, Format("%02X%02X-%02X%02X-%02X%02X", id[0], id[1], id[2], id[3], id[4], id[5]));
    packet.zeros = {};
    return MakePacket(packet);
}

Packet MakeReconnectRequest(const AccountCredentials& credentials, LoginFiller& filler) {
    return MakePacket(StartLogin(ACC_RECONNECT_LOGIN, credentials, PasswordSource::kRemembered, filler));
}

Packet MakeCreateRoleRequest(const GameText& name, bool female, int playerClass) {
    return MakePacket(CreateRolePacket{.sex = female, .playerClass = static_cast<uint16_t>(playerClass)}, name + '\0');
}

Packet MakeEnterGameRequest(const GameText& name) {
    // The braces zero the gap and the name but keep the default protocol number.
    EnterGamePacket packet{};
    SetFieldText(packet.name, name);
    return MakePacket(packet);
}

// The reply is known by its version and its size, whichever of the account server's numbers it bears.
std::optional<LoginReply> ReadLoginReply(ByteView frame, const AccountCredentials& sent) {
    const auto head = ByteReader(frame).ReadAt<KLoginStructHead>(offsetof(LoginPacket, head));
    if (!head || head->size < kLoginRecordSize || (head->param & kLoginVersionMask) != kLoginVersion) {
        return std::nullopt;
    }
    // With the version bits removed, 0x00050003 leaves 3, kWrongPassword. The echo is only
    // reported; a mismatch does not reject the reply.
    return LoginReply{static_cast<LoginResult>(head->param & ~kLoginVersionMask),
                      FieldText(head->account) == sent.account && FieldText(head->password.digest) == sent.digest};
}

std::optional<std::vector<KRoleChiefInfo>> ReadRoleList(ByteView frame) {
    const auto head = ReadMessage<TProcessData>(frame);
    if (!head) return std::nullopt;

    ByteReader records(frame.subspan(sizeof *head));
    std::vector<KRoleChiefInfo> roles;
    // The count is capped at kMaxRoles, so a count of 200 reads at most 12 records.
    while (roles.size() < std::min<size_t>(head->count, kMaxRoles)) {
        const auto record = records.Read<RoleRecord>();
        // A record cut short discards the whole list, whereas an empty name ends it early and
        // keeps the roles read so far.
        if (!record) return std::nullopt;
        if (FieldText(record->name).empty()) break;
        roles.push_back({GameText(FieldText(record->name)), record->sex != 0, record->playerClass, record->level});
    }
    return roles;
}

std::optional<bool> ReadCreateRoleReply(ByteView frame) {
    // Nothing means that the frame is not this reply; false means that the server did not create
    // the role.
    const auto reply = ReadMessage<tagNewDelRoleResponse>(frame);
    return reply ? std::optional(reply->created != 0) : std::nullopt;
}

std::optional<tagNotifyPlayerLogin> ReadGameServerNotice(ByteView frame) {
    return ReadMessage<tagNotifyPlayerLogin>(frame);
}
