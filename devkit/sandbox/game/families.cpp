// The game server's families.
#include "sandbox/game/casting.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/family.h"
#include "sandbox/game/ground.h"
#include "sandbox/game/movement.h"
#include "sandbox/game/talk.h"
#include "sandbox/game/task_values.h"
#include "sandbox/game/town.h"
#include "sandbox/game/trade.h"
#include "sandbox/game/view.h"

namespace sandbox {

// These families are reached through their factories alone, so that their classes can stay private
// to their source files, as Errands and Gates do. A factory declared here needs a definition with
// the same parameters, or the program does not link.
std::unique_ptr<Family> MakeEntry(GameServer& server);
std::unique_ptr<Family> MakeSkillList(GameServer& server);
std::unique_ptr<Family> MakeItemRequests(GameServer& server);
std::unique_ptr<Family> MakeVitals(GameServer& server);
std::unique_ptr<Family> MakeQuest(GameServer& server);
std::unique_ptr<Family> MakeErrands(GameServer& server);
std::unique_ptr<Family> MakeGates(GameServer& server);
std::unique_ptr<Family> MakePing(GameServer& server);
std::unique_ptr<Family> MakeHunt(GameServer& server);
std::unique_ptr<Family> MakePet(GameServer& server);
std::unique_ptr<Family> MakeBag(GameServer& server);
std::unique_ptr<Family> MakeUses(GameServer& server);
std::unique_ptr<Family> MakeCompose(GameServer& server);
std::unique_ptr<Family> MakeLottery(GameServer& server);
std::unique_ptr<Family> MakeRepairs(GameServer& server);
std::unique_ptr<Family> MakeShops(GameServer& server);
std::unique_ptr<Family> MakeSocial(GameServer& server);
std::unique_ptr<Family> MakeRevival(GameServer& server);
std::unique_ptr<Family> MakeParade(GameServer& server);
std::unique_ptr<Family> MakeTitles(GameServer& server);
std::unique_ptr<Family> MakeLadders(GameServer& server);
std::unique_ptr<Family> MakeNotices(GameServer& server);

// Runs within GameServer's constructor, before its list is filled, so a family's constructor can
// subscribe to packets but not look up another family. The order here is that of every OnStart,
// OnEnterMap, OnTick and OnLeave call, and also that of handlers that take the same packet number,
// as far as constructors subscribe them.
std::vector<std::unique_ptr<Family>> MakeFamilies(GameServer& server) {
    std::vector<std::unique_ptr<Family>> families;

    // On entering a map the client needs the map and the character, its skills, items, task values, life and look, in
    // that order.
    families.push_back(MakeEntry(server));
    families.push_back(MakeSkillList(server));
    families.push_back(MakeItemRequests(server));
    families.push_back(std::make_unique<TaskValues>(server));
    families.push_back(MakeVitals(server));
    families.push_back(std::make_unique<View>(server));

    families.push_back(std::make_unique<Movement>(server));
    families.push_back(std::make_unique<Talk>(server));
    families.push_back(MakeQuest(server));
    // Ticks before the gates: a player who stands in a gate on the very tick that the herbs are
    // done still gets them, whereas the map change would first have erased the work.
    families.push_back(MakeErrands(server));
    families.push_back(MakeGates(server));
    families.push_back(MakePing(server));
    families.push_back(std::make_unique<Casting>(server));
    // Ticks after the gates, which clear inWorld on a map change, so a player who has just been
    // moved is passed over while that flag is down.
    families.push_back(std::make_unique<Ground>(server));
    families.push_back(MakeHunt(server));
    families.push_back(MakePet(server));
    families.push_back(MakeBag(server));
    families.push_back(MakeUses(server));
    families.push_back(MakeCompose(server));
    families.push_back(MakeLottery(server));
    families.push_back(MakeRepairs(server));
    families.push_back(MakeShops(server));
    families.push_back(MakeSocial(server));
    families.push_back(MakeNotices(server));
    families.push_back(MakeRevival(server));
    families.push_back(MakeLadders(server));
    families.push_back(std::make_unique<Combat>(server));

    families.push_back(std::make_unique<Town>(server));
    families.push_back(std::make_unique<Trade>(server));
    families.push_back(MakeParade(server));
    families.push_back(MakeTitles(server));
    // The families stay at their addresses when the vector is handed over, since it holds only
    // pointers. Handlers that captured a family's this rely on that.
    return families;
}

}  // namespace sandbox
