/*
 * Adds a patrol point by filling the first unset entry, so a gap left by a deletion is used again.
 */
#include "core/autoplay/auto_play_settings.h"

#include <algorithm>

void AutoPlaySettings::AddPatrolPoint(const MapSpot& spot) {
    if (std::ranges::find(m_nPatrolPoint, spot) != m_nPatrolPoint.end()) return;
    const auto empty = std::ranges::find_if_not(m_nPatrolPoint, &MapSpot::IsSet);
    if (empty != m_nPatrolPoint.end()) *empty = spot;
}
