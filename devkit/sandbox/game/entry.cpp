// The start of every entry into a map: the map, the player's body and the player's base values.
#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "base/byte_writer.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/ladders.h"
#include "sandbox/game/view.h"

namespace sandbox {
namespace {

// Throws for a map that isn't in the sample table, so a body must be given a valid mapId before it
// enters.
SyncWorldMessage DescribeMap(const Actor& body, uint32_t tick) {
    const auto map = std::ranges::find(sample::kMaps, body.mapId, &sample::MapInfo::id);
    if (map == std::end(sample::kMaps)) throw std::logic_error("The sample world has no such map");
    SyncWorldMessage message{.worldId = map->id,
                             .regionId = RegionIdAt(body.at.x, body.at.y),
                             .frame = static_cast<int32_t>(tick),
                             .mapId = map->id};
    // The name is converted from UTF-8 to TCVN before it goes into the message's text field.
    SetFieldText(message.mapName, utf2tcvn(DisplayView(map->name)));
    return message;
}

// The maxima of life and mana go out without the share of the gear, which the client works out
// from the items itself: 850 life with 150 from gear is sent as 700, or the gear would count
// twice. A faction below 0 means none and gives a factionCount of 0, otherwise 1.
SyncCurPlayerMessage DescribeCharacter(const Character& character, bool keepAutoPlay) {
    return {.npcId = character.body.id,
            .level = character.body.level,
            .sex = character.IsFemale(),
            .series = character.body.playerClass,
            .lifeMax = character.body.lifeMax - character.gear.life,
            .staminaMax = character.staminaMax,
            .manaMax = character.manaMax - character.gear.mana,
            .strength = character.strength,
            .dexterity = character.dexterity,
            .vitality = character.vitality,
            .energy = character.energy,
            .luck = character.luck,
            .weightMax = character.weightMax,
            .experience = character.experience,
            .nextLevelExperience = character.nextLevelExperience,
            .keepAutoPlay = keepAutoPlay,
            .faction = character.faction,
            .firstFaction = character.faction,
            .factionCount = character.faction >= 0,
            .bagMoney = character.bagMoney,
            .storeMoney = character.storeMoney,
            .bagExpansion = character.bagExpansion,
            .storeExpansion = character.storeExpansion};
}

class Entry : public Family {
public:
    explicit Entry(GameServer& server) : Family(server) {
        // Entering a map doesn't set inWorld; it waits for the client to report the end of its
        // synchronising.
        server.On<SyncEndPacket>([](Session& session, const SyncEndPacket&) { session.inWorld = true; });
    }

    void OnEnterMap(Session& session) override {
        // Read before the body is announced below: a session that already sees its own body is
        // changing maps, and its client is told to keep auto play.
        const bool changesMap = session.Sees(session.body);
        // Fight mode is off in town and on everywhere else. It and the rank are set before
        // Announce, so that the body is announced with them.
        session.body.player.fightMode = session.body.mapId != sample::kTownMap.id;
        Rank(session.body);

        View::ForgetOthers(session);
        // The map goes first, then the body that stands on it, then the base values, which name
        // that body by its id.
        session.Send(DescribeMap(session.body, m_server.Tick()));
        View::Announce(session, session.body);
        session.Send(DescribeCharacter(session.character, changesMap));
    }
};

}  // namespace

std::unique_ptr<Family> MakeEntry(GameServer& server) { return std::make_unique<Entry>(server); }

}  // namespace sandbox
