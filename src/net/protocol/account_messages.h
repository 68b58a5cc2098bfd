// The exchange with the account server: login, role list, creation of a character and the way to the game server.
// Each frame holds one message.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_text.h"
#include "net/protocol/packet.h"
#include "net/protocol/world_messages.h"

enum AccountProtocol : uint8_t {
    ACC_LOGIN = 0x20,
    ACC_ROLE_LIST = 0x21,  // from the client, the request to create a role
    ACC_CREATE_ROLE_RESULT = 0x22,
    ACC_ENTER_GAME = 0x23,
    ACC_RECONNECT_LOGIN = 0x41,
};

// Whether a frame from the account server is one of its four messages.
constexpr bool IsAccountMessage(ByteView frame) {
    return !frame.empty() && frame.front() >= ACC_LOGIN && frame.front() <= ACC_ENTER_GAME;
}

enum class LoginResult : uint32_t {
    kAccepted = 1,
    kMaintenance = 2,
    kWrongPassword = 3,
    kInUse = 4,
    kExpired = 5,
    kPeriodicMaintenance = 6,
    kClientTooOld = 10,
    kLocked = 11,
};

enum class EnterGameResult : int32_t { kGo = 1, kMaintenance = 2, kFull = 3 };

inline constexpr uint32_t kLoginVersion = 0x00050000;
inline constexpr uint32_t kLoginVersionMask = 0x00FF0000;
inline constexpr size_t kMaxAccountLength = 31;
inline constexpr size_t kMaxRoles = 12;
inline constexpr size_t kMinRoleNameLength = 4;
inline constexpr size_t kMaxRoleNameLength = 12;

#pragma pack(push, 1)

struct tagVDM_PASSWORD {
    char digest[64];  // MD5, as 32 upper-case hexadecimal digits
};

// How the login request and its reply both go on after the protocol number.
struct KLoginStructHead {
    uint16_t size;
    uint32_t param;  // kLoginVersion, and in a reply the LoginResult
    char account[kMaxAccountLength + 1];
    tagVDM_PASSWORD password;
};

// Also the layout of the reply. The reconnection sends filler in all that follows the head.
struct LoginPacket {
    uint8_t protocol = ACC_LOGIN;
    KLoginStructHead head;
    uint8_t filler1[4];
    uint32_t clientMarks[3];
    uint8_t zero;
    uint8_t filler2[31];
    char deviceId[15];
    uint8_t filler3[25];
    std::array<uint8_t, 3> zeros;
    uint8_t filler4[9];
};
static_assert(sizeof(LoginPacket) == 203);

// `count` RoleRecords follow.
struct TProcessData {
    uint8_t protocol = ACC_ROLE_LIST;
    uint8_t unread[9];
    uint8_t count;
};
static_assert(sizeof(TProcessData) == 11);

struct RoleRecord {
    char name[32];
    uint8_t sex;  // 0 is male
    uint8_t level;
    uint8_t playerClass;
    uint8_t unread[49];
    uint32_t value;
};
static_assert(sizeof(RoleRecord) == 88);

// The name and its terminator follow.
struct CreateRolePacket {
    uint8_t protocol = ACC_ROLE_LIST;
    uint8_t sex;
    uint16_t playerClass;
};
static_assert(sizeof(CreateRolePacket) == 4);

struct tagNewDelRoleResponse {
    uint8_t protocol = ACC_CREATE_ROLE_RESULT;
    uint8_t unread[36];
    uint8_t created;
};
static_assert(sizeof(tagNewDelRoleResponse) == 38);

struct EnterGamePacket {
    uint8_t protocol = ACC_ENTER_GAME;
    uint8_t zeros[4];
    char name[32];
};
static_assert(sizeof(EnterGamePacket) == 37);

// The notice that names the game server.
struct tagNotifyPlayerLogin {
    uint8_t protocol = ACC_ENTER_GAME;
    char name[32];
    EnterGameResult result;
    LoginKey key;
    std::array<uint8_t, 4> address;  // IPv4, most significant part first
    uint16_t port;
};
static_assert(sizeof(tagNotifyPlayerLogin) == 59);

#pragma pack(pop)

// ---- Requests

struct AccountCredentials {
    std::string account;
    std::string digest;  // of the password

    bool operator==(const AccountCredentials&) const = default;
};

// The bytes that a login request holds where it has no field. They carry on from one request to the next.
class LoginFiller {
public:
    constexpr explicit LoginFiller(uint32_t seed = 0) : m_uState(seed) {}

    constexpr uint8_t Next() {
        m_uState = m_uState * 244213 + 1541021;
        return static_cast<uint8_t>(m_uState);
    }

private:
    uint32_t m_uState;
};

// Zeros follow a remembered digest; a terminator and filler follow one that was just typed.
enum class PasswordSource { kTyped, kRemembered };

Packet MakeLoginRequest(const AccountCredentials& credentials, PasswordSource source, LoginFiller& filler);
Packet MakeReconnectRequest(const AccountCredentials& credentials, LoginFiller& filler);
Packet MakeCreateRoleRequest(const GameText& name, bool female, int playerClass);
Packet MakeEnterGameRequest(const GameText& name);

// ---- Replies. Each reader takes a whole frame and gives nothing for one that is short or of another kind.

struct LoginReply {
    LoginResult result;
    bool echoMatches;  // it repeats the account and the digest that were sent
};

struct KRoleChiefInfo {
    GameText name;
    bool female = false;
    uint8_t playerClass = 0;  // unchecked
    uint16_t level = 0;
};

std::optional<LoginReply> ReadLoginReply(ByteView frame, const AccountCredentials& sent);
std::optional<std::vector<KRoleChiefInfo>> ReadRoleList(ByteView frame);
// Whether the role was created.
std::optional<bool> ReadCreateRoleReply(ByteView frame);
std::optional<tagNotifyPlayerLogin> ReadGameServerNotice(ByteView frame);
