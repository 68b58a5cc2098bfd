// The scripted players on the square as people to talk to, befriend and team with: chat channels and private lines,
// the relation lists, and the team's requests. A new character has no relations; the first scripted player who answers
// its private line asks to be its friend, once, and anyone on the square accepts the player's own request. Now and then
// one of them says a line on the world channel or to those around, and a scripted player in the player's team answers
// its lines on the team channel.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_writer.h"
#include "base/format.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/team_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/session.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/town.h"
#include "sandbox/game/vitals.h"

namespace sandbox {
namespace {

// The world channel is for those of this level and above; others are refused.
constexpr uint8_t kWorldChatLevel = 20;
constexpr std::string_view kWorldKey = "WORLD";
constexpr std::string_view kLocalKey = "\\S";
constexpr std::string_view kTeamKeyPrefix = "TEAM-";
constexpr int32_t kFirstTeamId = 40;

constexpr std::string_view kTeamAnswer = "Rõ rồi, cả đội theo mình ra cổng làng nhé!";

Bytes WithName(std::string_view name) {
    Bytes bytes(name.begin(), name.end());
    bytes.push_back(0);
    return bytes;
}

class Social : public Family {
public:
    explicit Social(GameServer& server) : Family(server) {
        server.On<QueryChannelIdPacket>([this](Session& session, const QueryChannelIdPacket& query) {
            if (query.kind != EXTCHAT_QUERY_ID) return;
            const std::string key(FieldText(query.key));
            ChannelIdMessage answer{.channelId = ChannelOf(key), .cost = 0};
            SetFieldText(answer.key, key);
            session.Send(answer);
        });
        server.On<SubscribeChannelPacket>([this](Session& session, const SubscribeChannelPacket& packet) {
            if (packet.kind != EXTCHAT_SUBSCRIBE) return;
            std::set<uint32_t>& subscribed = m_subscribed[&session];
            if (packet.subscribe != 0) {
                subscribed.insert(packet.channelId);
            } else {
                subscribed.erase(packet.channelId);
            }
        });
        server.On<ChannelChatPacket>([this](Session& session, const ChannelChatPacket& line, ByteReader tail) {
            if (line.kind == EXTCHAT_CHANNEL) OnChannelLine(session, line, tail);
        });
        server.On<PrivateChatRecord>([this](Session& session, const PrivateChatRecord& line, ByteReader tail) {
            if (line.kind == EXTCHAT_PRIVATE) OnPrivateLine(session, line, tail);
        });
        server.On<RequestFriendListPacket>(
            [this](Session& session, const RequestFriendListPacket&) { SendList(session); });
        server.On<FriendNameRecord>([this](Session& session, const FriendNameRecord& record, ByteReader tail) {
            OnFriendRecord(session, record, tail);
        });
        server.On<CreateTeamPacket>([this](Session& session, const CreateTeamPacket&) { CreateTeam(session); });
        server.On<TeamInviteAddPacket>(
            [this](Session& session, const TeamInviteAddPacket& invite) { Invite(session, invite.npcId); });
        server.On<ApplyAddTeamPacket>(
            [this](Session& session, const ApplyAddTeamPacket& apply) { Join(session, apply.npcId); });
        server.On<TeamKickMemberPacket>(
            [this](Session& session, const TeamKickMemberPacket& kick) { Drop(session, kick.npcId); });
        server.On<LeaveTeamPacket>([this](Session& session, const LeaveTeamPacket&) { Leave(session); });
        server.On<TeamModePacket>([this](Session& session, const TeamModePacket& mode) {
            const Team& team = m_teams[session.character.body.name];
            if (team.captain != session.body.id || mode.kind != TeamStateKind::kMode || mode.mode > 1) return;
            session.Send(SetTeamStateMessage{.kind = TeamStateKind::kMode, .value = mode.mode});
        });
        server.On<TeamChangeCaptainPacket>(
            [this](Session& session, const TeamChangeCaptainPacket& change) { HandOver(session, change.npcId); });
        server.On<ApplyTeamInfoPacket>([this](Session& session, const ApplyTeamInfoPacket& apply) {
            if (apply.npcId == session.body.id) SendRecord(session);
        });
    }

    // A player who logs out leaves the team, as the team's other members see at once, and comes back without one.
    void OnLeave(Session& session) override {
        m_subscribed.erase(&session);
        m_asking.erase(&session);
        m_teams.erase(session.character.body.name);
        session.character.teamStanding = TeamStanding::kNone;
        session.character.teamLines.clear();
    }

    void OnTick() override {
        const Chatter* line = ChatterAt(m_server.Tick());
        if (!line) return;
        const Actor* speaker = FindPlayer(utf2tcvn(DisplayView(line->speaker)));
        if (!speaker) return;
        const std::string key(line->world ? kWorldKey : kLocalKey);
        if (!m_channels.contains(key)) return;
        for (Session& session : m_server.Sessions()) {
            if (!session.inWorld || !m_subscribed[&session].contains(m_channels[key])) continue;
            if (line->world || session.Sees(*speaker)) Say(session, *speaker, m_channels[key], line->text);
        }
    }

private:
    // One of the town's scripted players.
    Actor* FindPlayer(const GameText& name) {
        Character* player = m_server.Get<Town>().FindPlayer(name);
        return player ? &player->body : nullptr;
    }

    uint32_t ChannelOf(const std::string& key) {
        const auto [found, added] = m_channels.emplace(key, static_cast<uint32_t>(m_channels.size() + 1));
        return found->second;
    }

    // ---- Chat

    // Another player's line on a channel.
    static void Say(Session& session, const Actor& speaker, uint32_t channelId, std::string_view text) {
        const GameText line = utf2tcvn(DisplayView(text));
        ChannelChatMessage message{.channelId = channelId, .textLength = static_cast<uint8_t>(line.size())};
        SetFieldText(message.sender, speaker.name);
        session.Send(message, line);
    }

    // Every line comes back to its writer, who sees his own lines only so.
    void OnChannelLine(Session& session, const ChannelChatPacket& line, ByteReader tail) {
        const auto text = tail.ReadText(line.textLength);
        if (!text) return;
        const uint32_t channelId = line.channelId;
        const bool world =
            m_channels.contains(std::string(kWorldKey)) && m_channels[std::string(kWorldKey)] == channelId;
        const bool refused = world && session.body.level < kWorldChatLevel;
        ChatSendResultMessage result{.result = refused ? ChatSendResult::kRefused : ChatSendResult::kDelivered,
                                     .channelId = static_cast<int32_t>(channelId)};
        std::memcpy(result.itemData, line.itemData, sizeof result.itemData);
        std::string rest(1, static_cast<char>(text->size()));
        rest.append(*text);
        session.Send(result, rest);

        // The first scripted player of the team, its captain before the others, answers on the team's channel.
        const Team& team = m_teams[session.character.body.name];
        const auto teamChannel = m_channels.find(std::string(kTeamKeyPrefix) + std::to_string(team.id));
        if (team.captain == 0 || teamChannel == m_channels.end() || teamChannel->second != channelId) return;
        std::vector<uint32_t> members{team.captain};
        members.insert(members.end(), team.slots.begin(), team.slots.end());
        for (const uint32_t id : members) {
            const Actor* member = id != 0 ? m_server.FindActor(id) : nullptr;
            if (member && FindPlayer(member->name)) return Say(session, *member, channelId, kTeamAnswer);
        }
    }

    void OnPrivateLine(Session& session, const PrivateChatRecord& line, ByteReader tail) {
        const auto text = tail.ReadText(line.textLength);
        if (!text) return;
        const GameText partner(FieldText(line.name));
        Actor* other = FindPlayer(partner);
        ChatSendResultMessage result{.result = other ? ChatSendResult::kDelivered : ChatSendResult::kRefused,
                                     .channelId = kPrivateChannel};
        std::memcpy(result.itemData, line.itemData, sizeof result.itemData);
        char name[kNameFieldSize] = {};
        SetFieldText(name, partner);
        std::string rest(name, sizeof name);
        rest.push_back(static_cast<char>(text->size()));
        rest.append(*text);
        session.Send(result, rest);
        if (!other) return;

        // Nguyệt is away and says so once; the others answer.
        const bool away = partner == utf2tcvn("Nguyệt");
        if (away && !m_toldAway.insert(session.character.body.name).second) return;
        const GameText answer = away ? utf2tcvn("Mình đang bận, lát nữa nhé. [/AutoReply]") : utf2tcvn("Chào bạn!");
        PrivateChatRecord reply{.textLength = static_cast<uint8_t>(answer.size())};
        SetFieldText(reply.name, partner);
        session.Send(reply, answer);
        if (!away) AskToBefriend(session, partner);
    }

    // ---- Relations

    // Whether a scripted player of that name stands in the world, or a player of that name is in the game.
    bool IsOnline(const GameText& name) {
        if (FindPlayer(name)) return true;
        return std::ranges::any_of(m_server.Sessions(), [&name](const Session& other) {
            return other.inWorld && other.character.body.name == name;
        });
    }

    // Once for each character, by the first scripted player who answers it.
    void AskToBefriend(Session& session, const GameText& partner) {
        Relations& relations = session.character.relations;
        if (relations.met || relations.friends.contains(partner) || relations.enemies.contains(partner)) return;
        relations.met = true;
        m_asking[&session] = partner;
        session.Send(
            FriendNameRecord{.kind = EXTFRIEND_INVITE, .value = 0, .nameLength = static_cast<uint8_t>(partner.size())},
            partner + '\0');
    }

    // The player's new friend, as the client announces it.
    static void Befriend(Session& session, const GameText& who) {
        Relations& relations = session.character.relations;
        relations.enemies.erase(who);
        relations.friends[who] = true;
        session.Send(
            FriendRelationMessage{
                .relation = FRIEND_RELATION_FRIEND, .value = 1, .nameLength = static_cast<uint8_t>(who.size())},
            who + '\0');
    }

    // Each name shown online while it is in the world.
    void SendList(Session& session) {
        const Relations& relations = session.character.relations;
        Bytes list;
        const auto group = [this, &list](std::string_view title, const std::map<GameText, bool>& members) {
            list.push_back(FRIEND_LIST_GROUP);
            const GameText text = utf2tcvn(DisplayView(title)) + "\n";
            list.insert(list.end(), text.begin(), text.end());
            list.push_back(0);
            for (const auto& [name, online] : members) {
                list.push_back(FRIEND_LIST_MEMBER);
                list.push_back(IsOnline(name) ? 1 : 0);
                const Bytes field = WithName(name);
                list.insert(list.end(), field.begin(), field.end());
                list.insert(list.end(), {0, 0, 0, 0});
            }
        };
        group("Hảo hữu", relations.friends);
        group("Cừu nhân", relations.enemies);
        list.push_back(FRIEND_LIST_END);
        session.Send(MakePacket(FriendListMessage{}, list));
    }

    void OnFriendRecord(Session& session, const FriendNameRecord& record, ByteReader tail) {
        const auto name = tail.ReadText(record.nameLength);
        if (!name) return;
        const GameText who(*name);
        Relations& relations = session.character.relations;
        if (record.kind == EXTFRIEND_DELETE) {
            if (relations.friends.erase(who) + relations.enemies.erase(who) == 0) return;
            // The cut is confirmed as the player's own.
            Bytes names = WithName(who);
            names.push_back(0);
            session.Send(MakePacket(FriendStatusMessage{.status = 4}, names));
        } else if (record.kind == EXTFRIEND_INVITE && FindPlayer(who)) {
            // Anyone on the square accepts at once.
            Befriend(session, who);
        } else if (record.kind == EXTFRIEND_ANSWER) {
            // The answer to a scripted player's own request.
            const auto asked = m_asking.find(&session);
            if (asked == m_asking.end() || asked->second != who) return;
            m_asking.erase(asked);
            if (record.value == FRIEND_ACCEPTED && FindPlayer(who)) Befriend(session, who);
        }
    }

    // ---- The team

    // Kept as the client keeps it: a member's line stays in its slot, and an empty slot is the first one taken.
    struct Team {
        int32_t id = 0;
        uint32_t captain = 0;  // 0 for no team
        std::array<uint32_t, kTeamLineCount - 1> slots{};

        uint32_t* SlotOf(uint32_t id) {
            const auto found = std::ranges::find(slots, id);
            return id != 0 && found != slots.end() ? &*found : nullptr;
        }
    };

    TeamMemberLine LineOf(uint32_t id) {
        TeamMemberLine line{};
        if (const Actor* actor = id != 0 ? m_server.FindActor(id) : nullptr) {
            line.playerClass = actor->playerClass;
            line.level = actor->level;
            line.lifePercent = static_cast<uint8_t>(100 * actor->life / std::max(1, actor->lifeMax));
            SetFieldText(line.name, actor->name);
        }
        return line;
    }

    // The lines that the vitals repeat.
    void Repeat(Session& session) {
        Character& character = session.character;
        const Team& team = m_teams[character.body.name];
        character.teamLines.clear();
        if (team.captain == 0) {
            character.teamStanding = TeamStanding::kNone;
            return;
        }
        character.teamStanding = team.captain == session.body.id ? TeamStanding::kCaptain : TeamStanding::kMember;
        character.teamLines.push_back(LineOf(team.captain));
        for (const uint32_t id : team.slots) character.teamLines.push_back(LineOf(id));
    }

    // The whole record, which the client asks for whenever its own may be out of step; without a team it asks in vain.
    void SendRecord(Session& session) {
        const Team& team = m_teams[session.character.body.name];
        const Actor* captain = team.captain != 0 ? m_server.FindActor(team.captain) : nullptr;
        if (!captain) return;
        SelfTeamInfoMessage info{.captainId = static_cast<int32_t>(team.captain), .teamId = team.id};
        SetFieldText(info.names[0], captain->name);
        for (size_t slot = 0; slot < team.slots.size(); ++slot) {
            const Actor* member = team.slots[slot] != 0 ? m_server.FindActor(team.slots[slot]) : nullptr;
            if (!member) continue;
            info.memberIds[slot] = static_cast<int32_t>(member->id);
            SetFieldText(info.names[slot + 1], member->name);
        }
        session.Send(info);
    }

    void CreateTeam(Session& session) {
        Team& team = m_teams[session.character.body.name];
        if (team.captain != 0) return session.Send(CreateTeamFalseMessage{.reason = CreateTeamRefusal::kAlreadyInTeam});
        team = {.id = m_nextTeamId++, .captain = session.body.id};
        session.Send(CreateTeamMessage{.teamId = team.id});
        Repeat(session);
    }

    // Anyone on the square accepts at once.
    void Invite(Session& session, uint32_t npcId) {
        Team& team = m_teams[session.character.body.name];
        const Actor* other = m_server.FindActor(npcId);
        if (team.captain != session.body.id || !other || !FindPlayer(other->name)) return;
        const auto free = std::ranges::find(team.slots, 0u);
        if (team.SlotOf(npcId) || free == team.slots.end()) return;
        *free = npcId;
        // The member's line goes first, so that the client has its level as soon as it shows the member.
        Repeat(session);
        SendVitals(session);
        TeamAddMemberMessage added{.npcId = npcId};
        SetFieldText(added.name, other->name);
        session.Send(added);
    }

    // A scripted captain who recruits takes the applicant at once.
    void Join(Session& session, uint32_t captainId) {
        Team& team = m_teams[session.character.body.name];
        const Actor* captain = m_server.FindActor(captainId);
        if (team.captain != 0 || !captain || !FindPlayer(captain->name) || captain->menuState != kRecruitingMenuState)
            return;
        team = {.id = m_nextTeamId++, .captain = captainId};
        team.slots[0] = session.body.id;
        Repeat(session);
        SendVitals(session);
        SendRecord(session);
        Talk::Show(session, ScriptAction::kSystemMessage,
                   t_sprintf("Bạn đã gia nhập tổ đội của %s", tcvn2utf8(captain->name).view()));
    }

    void Drop(Session& session, uint32_t npcId) {
        Team& team = m_teams[session.character.body.name];
        uint32_t* slot = team.SlotOf(npcId);
        if (team.captain != session.body.id || !slot) return;
        *slot = 0;
        session.Send(LeaveTeamMessage{.npcId = npcId});
        Repeat(session);
    }

    void Leave(Session& session) {
        Team& team = m_teams[session.character.body.name];
        if (team.captain == 0) return;
        team = {};
        session.Send(LeaveTeamMessage{.npcId = session.body.id});
        Repeat(session);
    }

    void HandOver(Session& session, uint32_t npcId) {
        Team& team = m_teams[session.character.body.name];
        uint32_t* slot = team.SlotOf(npcId);
        if (team.captain != session.body.id || !slot) return;
        std::swap(*slot, team.captain);
        session.Send(TeamChangeCaptainMessage{.newCaptainId = npcId, .oldCaptainId = session.body.id, .handedOver = 1});
        Repeat(session);
    }

    std::map<std::string, uint32_t> m_channels;
    std::map<GameText, Team> m_teams;  // by the player's name
    int32_t m_nextTeamId = kFirstTeamId;
    std::set<GameText> m_toldAway;
    std::map<const Session*, GameText> m_asking;  // the scripted player whose friend request awaits an answer
    std::map<const Session*, std::set<uint32_t>> m_subscribed;  // the channels that each session listens to
};

}  // namespace

std::unique_ptr<Family> MakeSocial(GameServer& server) { return std::make_unique<Social>(server); }

}  // namespace sandbox
