// Walking, running and sitting.
//
// The server knows no obstacles: an actor goes straight to its destination. A client finds its own way there, or says
// where it stopped, so the two agree again at the end of each move.
#pragma once

#include "sandbox/actor.h"
#include "sandbox/game/family.h"

namespace sandbox {

class Movement : public Family {
public:
    explicit Movement(GameServer& server);

    // These tell everyone who sees the actor. The dead do not move.
    void WalkTo(Actor& actor, MapPoint destination);
    void RunTo(Actor& actor, MapPoint destination);

    // Within the same map.
    void Teleport(Actor& actor, MapPoint at);

    void OnTick() override;

private:
    template <typename Message>
    void Start(Actor& actor, NPCCMD doing, MapPoint destination);
    void Sit(Actor& actor, bool sit);
};

}  // namespace sandbox
