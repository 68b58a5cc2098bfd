// The people of the town: those who talk, and the scripted players on the square.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string_view>

#include "sandbox/game/family.h"
#include "sandbox/state.h"

namespace sandbox {

struct ScriptedPlayer {
    std::string_view name;  // UTF-8
    bool female;
    int playerClass;
    int level;
    bool recruits = false;  // leads a team that takes whoever applies
};

// A line of the town's talk, which one of the scripted players says on the world channel or to those around it.
struct Chatter {
    std::string_view speaker;  // UTF-8, one of kScriptedPlayers
    std::string_view text;     // UTF-8
    bool world;
};

// The line due at the logic step, or null: one every two and a half minutes from the first minute on, the world's and
// the local ones by turns, no line twice within an hour.
const Chatter* ChatterAt(uint32_t step);

// The menu state of a captain whose team takes applications.
inline constexpr uint8_t kRecruitingMenuState = 1;

// In the order of sample::town::kPlayerSpots. They stay on their spots unless a family moves them.
inline constexpr std::array<ScriptedPlayer, 4> kScriptedPlayers = {{
    {"Phong", false, 0, 12},
    {"Nguyệt", true, 1, 18},
    {"Khoa", false, 2, 7},
    {"Trang", true, 0, 25, true},
}};

class Town : public Family {
public:
    using Family::Family;

    // The one townsperson of that template.
    Actor& Resident(sample::NpcId npc) { return *m_residents.at(npc); }

    // Whole characters without a session, in the order of kScriptedPlayers. They wear equipment and carry a bag.
    std::list<Character>& Players() { return m_players; }
    // Null for anybody else.
    Character* FindPlayer(const GameText& name);
    Character* FindPlayer(uint32_t actorId);

    void OnStart() override;
    void OnTick() override;

private:
    void AddPlayer(const ScriptedPlayer& who, MapPoint at);

    std::map<sample::NpcId, Actor*> m_residents;
    std::list<Character> m_players;
};

}  // namespace sandbox
