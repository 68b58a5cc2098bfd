// Offers each new touch to the handlers, and sends the rest of it to those that claimed it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/input.h"
#include "engine/touch.h"

namespace engine {

class TouchDispatcher {
public:
    // The ticket orders handlers of one priority.
    uint64_t Register(Touchable& handler);
    void Unregister(uint64_t ticket) { m_handlers.erase(ticket); }

    void Dispatch(TouchPhase phase, std::span<const Finger> fingers);
    void CancelAll();

private:
    struct Claim {
        Handle<Touchable> handler;
        Handle<Touchable> claimant;  // the handler itself, or one of its widgets
        std::vector<Handle<Touchable>> ancestors;
    };
    struct Track {
        Touch touch;
        std::vector<Claim> claims;
        std::vector<Handle<Touchable>> multiHandlers;
    };
    using TrackPtr = std::shared_ptr<Track>;

    static bool IsListening(const Handle<Touchable>& handler);
    std::vector<Handle<Touchable>> HandlersInOrder() const;
    TrackPtr Begin(const Finger& finger, std::span<const Handle<Touchable>> handlers);
    TrackPtr Continue(TouchPhase phase, const Finger& finger);
    static void Deliver(TouchPhase phase, const Touch& touch, Claim& claim);
    static bool TellAncestors(TouchPhase phase, const Touch& touch, const Claim& claim);
    static void TellMultiHandlers(TouchPhase phase, std::span<const TrackPtr> tracks);

    std::map<uint64_t, Touchable*> m_handlers;
    uint64_t m_lastTicket = 0;
    std::map<int, TrackPtr> m_tracks;  // by finger
};

}  // namespace engine
