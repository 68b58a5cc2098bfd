// Records that the server sends whole and that the core keeps or hands to the windows unchanged.
// Inside a message they are misaligned: copy one out before taking a reference to it.
#pragma once

#include <cstdint>

// A character's name and its terminator.
inline constexpr int kNameFieldSize = 32;

// The captain and eleven members.
inline constexpr int kTeamLineCount = 12;

struct TeamMemberLine {
    char name[kNameFieldSize] = {};
    int32_t playerClass = -1;  // -1 for an empty line
    uint8_t level = 0;
    uint8_t lifePercent = 0;
    uint8_t padding[2] = {};
    int32_t serverValues[2] = {};
};
static_assert(sizeof(TeamMemberLine) == 48);

// The shop that is open.
struct BuySellInfo {
    int32_t shopIndex = -1;  // row of the shop table, -1 for none
    int32_t moneyKind = 0;
    int32_t pricePercent = 100;
    int32_t windowValues[3] = {-1, 0, 0};
};
static_assert(sizeof(BuySellInfo) == 24);

// The sheet of a player whose equipment is being viewed.
struct KUiPlayerParade {
    char name[kNameFieldSize] = {};
    char spouse[kNameFieldSize] = {};
    char territory[kNameFieldSize] = {};
    uint8_t figure = 0;
    uint8_t padding[3] = {};
    int32_t sex = 0;  // 0 for female
    int32_t unused = 0;
    uint32_t ranking = 0;  // 0 for unranked
    int32_t pkValue = 0;
};
static_assert(sizeof(KUiPlayerParade) == 116);

// Bits of KPartnerInfo::flags. The second one switches the partner's trigger skill on.
enum PartnerFlagBit : uint8_t { kPartnerChatBit = 1, kPartnerLinhLongBit = 2, kPartnerGuardBit = 4 };

// The player's pet.
struct KPartnerInfo {
    int32_t partner = 0;  // 0 when the player has none
    int32_t npcId = 0;
    char name[kNameFieldSize] = {};
    int32_t summoned = 0;
    int16_t triggerSkill = 0;
    uint8_t unused[4] = {};
    uint8_t flags = 0;  // PartnerFlagBit
    uint8_t padding = 0;
};
static_assert(sizeof(KPartnerInfo) == 52);
