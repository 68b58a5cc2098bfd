// Looking at another player's equipment: one message for each worn item, then the player's sheet.
#include <memory>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "net/protocol/item_messages.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/town.h"

namespace sandbox {
namespace {

// The column is the equipment slot, since worn items lie in a single row.
ViewItemMessage DescribeWorn(const Item& item) {
    ViewItemMessage message{.place = static_cast<uint8_t>(item.at.nX)};
    DescribeKind(message, item);
    return message;
}

// The ranking is the ladder place that Rank stores, not the row of the rank table. The territory
// stays empty unless the character is a townsman.
ViewDataMessage DescribeSheet(const Character& character, bool townsman) {
    const Actor& body = character.body;
    ViewDataMessage message{.parade = {.figure = body.playerClass,
                                       .sex = character.IsFemale() ? 0 : 1,
                                       .ranking = static_cast<uint32_t>(body.player.topServerRank),
                                       .pkValue = body.player.pkValue}};
    SetFieldText(message.parade.name, body.name);
    // The map's name is converted with utf2tcvn before it goes into the field, while the body's
    // name is copied as it is held.
    if (townsman) SetFieldText(message.parade.territory, utf2tcvn(DisplayView(sample::kTownMap.name)));
    return message;
}

class Parade : public Family {
public:
    explicit Parade(GameServer& server) : Family(server) {
        server.On<ViewEquipPacket>(
            [this](Session& session, const ViewEquipPacket& packet) { Answer(session, FieldText(packet.name)); });
    }

    // Answer uses this pointer without a check, so OnStart must have run before the first request
    // is handled.
    void OnStart() override { m_town = &m_server.Get<Town>(); }

private:
    // Nothing for a name that nobody has.
    void Answer(Session& session, std::string_view name) {
        // Townsfolk are searched first, under the name as converted by GameText; the server's own
        // characters are then looked up by the name as it came.
        Character* viewed = m_town->FindPlayer(GameText(name));
        // Noted before the second search, which reuses the same pointer and would hide where the
        // character was found.
        const bool townsman = viewed != nullptr;
        if (!viewed) viewed = m_server.GetState().FindCharacter(name);
        if (!viewed) return;
        for (const Item& item : viewed->items) {
            // Only worn items are shown; what lies in the bag, the store or a trade is left out.
            if (item.at.nPlace == POS_EQUIP) session.Send(DescribeWorn(item));
        }
        session.Send(DescribeSheet(*viewed, townsman));
    }

    Town* m_town = nullptr;
};

}  // namespace

std::unique_ptr<Family> MakeParade(GameServer& server) { return std::make_unique<Parade>(server); }

}  // namespace sandbox
