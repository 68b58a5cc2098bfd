// Keeps each client informed of the actors in the nine regions around its player.
#pragma once

#include <cstdint>

#include "sandbox/actor.h"
#include "sandbox/game/family.h"

namespace sandbox {

class View : public Family {
public:
    explicit View(GameServer& server);

    // Whether a point of a map lies in the regions that the client of this body has loaded.
    static bool IsNear(const Actor& body, int mapId, MapPoint point);

    // The full description, which puts the actor into the session's view.
    static void Announce(Session& session, const Actor& actor);
    static void ForgetOthers(Session& session);

    // Tells everyone who sees the actor of its life, speeds and conditions now; otherwise they learn within a second.
    void Refresh(const Actor& actor);

    // The same for its PlayerTraits, which are sent only this way.
    void RefreshLook(const Actor& actor);

    void OnEnterMap(Session& session) override;
    void OnTick() override;

private:
    void Update(Session& session);
    void AnswerRequest(Session& session, uint32_t id);
};

}  // namespace sandbox
