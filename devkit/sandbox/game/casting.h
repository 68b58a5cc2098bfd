// What the rules let a player cast. The families on which a cast works ask here first and leave a refused cast alone;
// this family tells the player why it was refused, in the words of the client's own checks.
#pragma once

#include <string_view>

#include "sandbox/game/family.h"

namespace sandbox {

struct Character;
class Session;

class Casting : public Family {
public:
    using Family::Family;

    // Why the character may not cast the skill (UTF-8), or empty when it may: it must have learnt the skill, hold a
    // weapon that is not broken and have the mana that the skill's level costs, which a cast spends.
    static std::string_view Refusal(Character& character, int skillId);
    // Teaches the skills of the character's class, and those of every class, whose level it has reached and that it
    // has not learnt yet, each at level 1, and says so; all but the summoning, which the sandbox does not play.
    static void TeachSkillsOfLevel(Session& session);

    void OnStart() override;

private:
    static int CostOf(const Character& character, int skillId);
    static void Heal(Session& session, int skillId);
    static void Spend(Session& session, int skillId);
};

}  // namespace sandbox
