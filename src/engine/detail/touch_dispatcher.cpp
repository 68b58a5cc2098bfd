/*
 * Turns batches of finger events into calls on the registered handlers. A finger that comes down
 * gets a track, which records who claimed it, the claimant's ancestors and the Multi handlers;
 * later events look the track up by finger and go only to those. Claimants are told finger by
 * finger, then each Multi handler gets its share of the batch in one call. Callbacks may destroy,
 * hide or unregister nodes, so the tracks hold handles, which are checked again before each
 * delivery.
 */
#include "engine/detail/touch_dispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {

uint64_t TouchDispatcher::Register(Touchable& handler) {
    m_handlers.emplace(++m_lastTicket, &handler);
    return m_lastTicket;
}

bool TouchDispatcher::IsListening(const Handle<Touchable>& handler) {
    return handler && handler->IsRegistered() && handler->IsShown();
}

// Lower priorities come first, and Multi handlers after all others. The reversed walk with a
// stable sort puts the newest first among equals: tickets 1, 2 and 3 with priorities 0, -5 and 0
// come out as 2, 3, 1.
std::vector<Handle<Touchable>> TouchDispatcher::HandlersInOrder() const {
    std::vector<Handle<Touchable>> handlers;
    for (auto entry = m_handlers.rbegin(); entry != m_handlers.rend(); ++entry) handlers.emplace_back(entry->second);
    std::ranges::stable_sort(handlers, {}, [](const Handle<Touchable>& handler) {
        return std::pair(handler->GetTouchMode() == TouchMode::Multi, handler->TouchPriority());
    });
    return handlers;
}

void TouchDispatcher::Dispatch(TouchPhase phase, std::span<const Finger> fingers) {
    std::vector<TrackPtr> tracks;
    if (phase == TouchPhase::Began) {
        // A finger that comes down twice lost its release somewhere.
        Dispatch(TouchPhase::Cancelled, fingers);
        // Taken after the cancelling, whose callbacks may have changed who is registered.
        const auto handlers = HandlersInOrder();
        for (const Finger& finger : fingers) tracks.push_back(Begin(finger, handlers));
    } else {
        for (const Finger& finger : fingers) {
            if (auto track = Continue(phase, finger)) tracks.push_back(std::move(track));
        }
    }
    TellMultiHandlers(phase, tracks);
}

void TouchDispatcher::CancelAll() {
    std::vector<Finger> fingers;
    // The fingers are copied out first, because Continue erases from m_tracks.
    for (const auto& [id, track] : m_tracks) fingers.push_back({id, track->touch.position});
    Dispatch(TouchPhase::Cancelled, fingers);
}

TouchDispatcher::TrackPtr TouchDispatcher::Begin(const Finger& finger, std::span<const Handle<Touchable>> handlers) {
    const Touch touch{finger.id, finger.position, finger.position, finger.position};
    const auto track = std::make_shared<Track>(Track{touch});
    for (const auto& handler : handlers) {
        if (!IsListening(handler)) continue;
        const TouchMode mode = handler->GetTouchMode();
        if (mode == TouchMode::Multi) {
            track->multiHandlers.push_back(handler);
            continue;
        }
        // Null means that the handler does not want the touch, and the next one is asked.
        Touchable* claimant = handler->OfferTouch(touch);
        if (!claimant) continue;

        Claim& claim = track->claims.emplace_back(Claim{handler, claimant});
        for (auto* node = claimant->FindAncestor<Touchable>(); node; node = node->FindAncestor<Touchable>()) {
            claim.ancestors.emplace_back(node);
        }
        TellAncestors(TouchPhase::Began, touch, claim);
        // As Multi handlers are sorted last, a swallowed touch does not reach them either.
        if (mode == TouchMode::Swallowing) break;
    }
    return m_tracks[finger.id] = track;
}

TouchDispatcher::TrackPtr TouchDispatcher::Continue(TouchPhase phase, const Finger& finger) {
    const auto found = m_tracks.find(finger.id);
    if (found == m_tracks.end()) return nullptr;
    const TrackPtr track = found->second;
    // The track leaves the map before anyone is told, so a CancelAll from a callback does not end
    // the same touch twice. The local pointer keeps it alive meanwhile.
    if (phase != TouchPhase::Moved) m_tracks.erase(found);

    track->touch.previous = std::exchange(track->touch.position, finger.position);
    for (Claim& claim : track->claims) Deliver(phase, track->touch, claim);
    return track;
}

// Ancestors hear of a move before the claimant, so that one of them can take the touch over, as
// when a drag begins on a widget inside it. They hear of an end or a cancellation after the
// claimant.
void TouchDispatcher::Deliver(TouchPhase phase, const Touch& touch, Claim& claim) {
    const bool takenOver = phase == TouchPhase::Moved && TellAncestors(phase, touch, claim);
    if (Touchable* claimant = claim.claimant.Get()) {
        const bool listening = IsListening(claim.handler) && claimant->IsTouchEnabled() && claimant->IsShown();
        if (phase == TouchPhase::Cancelled || takenOver || !listening) {
            // Reset before the call, so the claimant hears nothing more of this touch. The
            // ancestors are still told of later moves, with a null claimant.
            claim.claimant.Reset();
            claimant->OnTouchCancelled(touch);
        } else if (phase == TouchPhase::Moved) {
            claimant->OnTouchMoved(touch);
        } else {
            claimant->OnTouchEnded(touch);
        }
    }
    if (phase != TouchPhase::Moved) TellAncestors(phase, touch, claim);
}

bool TouchDispatcher::TellAncestors(TouchPhase phase, const Touch& touch, const Claim& claim) {
    bool takenOver = false;
    for (const auto& ancestor : claim.ancestors) {
        // The |= has no short cut: every ancestor is told, even after one has taken over.
        if (ancestor) takenOver |= ancestor->OnDescendantTouch(phase, touch, claim.claimant.Get());
    }
    return takenOver;
}

void TouchDispatcher::TellMultiHandlers(TouchPhase phase, std::span<const TrackPtr> tracks) {
    struct Delivery {
        Handle<Touchable> handler;
        std::vector<Touch> touches;
    };
    std::vector<Delivery> deliveries;
    for (const TrackPtr& track : tracks) {
        for (const auto& handler : track->multiHandlers) {
            // Two fingers moving over one handler make a single delivery with two touches.
            auto delivery = std::ranges::find(deliveries, handler.Get(), [](auto& d) { return d.handler.Get(); });
            if (delivery == deliveries.end()) delivery = deliveries.insert(delivery, {handler});
            delivery->touches.push_back(track->touch);
        }
    }
    for (const auto& [handler, touches] : deliveries) {
        if (IsListening(handler)) {
            handler->OnTouches(phase, touches);
            continue;
        }
        // A handler that stopped listening loses these touches for good. If it still exists it
        // gets one cancellation, unless the touches have only just begun and it never knew of
        // them.
        for (const TrackPtr& track : tracks) {
            std::erase_if(track->multiHandlers, [&](const auto& other) { return other.Get() == handler.Get(); });
        }
        if (handler && phase != TouchPhase::Began) handler->OnTouches(TouchPhase::Cancelled, touches);
    }
}

}  // namespace engine
