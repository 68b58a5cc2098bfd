// What keeps the automatic play's character supplied and its team filled: invitations, potions, portals and buff items.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/autoplay/auto_play_settings.h"

// Sections "DoubleExp" and "DoubleSkill" name the items that give these bonuses, under the keys 1, 2, ...
inline constexpr std::string_view kBuffItemFile = "\\settings\\AutoPlayItems.ini";

class AutoUpkeep {
public:
    explicit AutoUpkeep(const AutoPlaySettings& settings) : m_Settings(settings) {}

    // One logic step.
    void Breathe();

private:
    struct Invitation {
        uint32_t playerId = 0;
        int holdSteps = 0;  // until the player may be invited again; 0 where the entry is free
    };

    void FillTeam();
    void Invite(uint32_t playerId);
    bool IsPortalDue() const;

    const AutoPlaySettings& m_Settings;
    std::array<Invitation, AutoPlaySettings::kListSize> m_Invitations;
    // On the frame clock.
    uint32_t m_nLifePotionTime = 0, m_nManaPotionTime = 0;
    uint32_t m_nPortalTime = 0;
    uint32_t m_nDoubleExpTime = 0, m_nDoubleSkillTime = 0;
    std::optional<uint32_t> m_nTeamRequestTime;  // of the request for a team that is not yet answered
};
