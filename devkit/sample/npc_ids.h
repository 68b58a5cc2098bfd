// The character templates of the sample world, as the sandbox and the tests name them.
#pragma once

#include <array>
#include <string_view>

#include "core/npc/npc_types.h"

namespace sample {

// Rows of the template table, and so the setting indices that go on the wire.
enum NpcId : int {
    kNpcWolf,
    kNpcBoar,
    kNpcBandit,
    kNpcWisp,
    kNpcGolem,  // a boss
    kNpcMerchant,
    kNpcStorekeeper,
    kNpcElder,  // gives quests
    kNpcSmith,
    kNpcGateKeeper,
    kNpcHealer,
    kNpcHound,  // summoned
    kNpcHen,
    kNpcCount,
};

// Rows of the instant effect table that hold the shadows of characters drawn as one sprite.
enum NpcShadow : int { kShadowSmall = 20, kShadowMedium, kShadowLarge };

struct NpcInfo {
    std::string_view name;  // UTF-8; the client learns it from the server
    std::string_view resType;
    NPCKIND kind;
    NPCCAMP camp;
    int stature;  // how high the name floats; a talker shows it at half of this plus 50
    int walkSpeed, runSpeed;
    int attackFrames;
};

// By NpcId.
inline constexpr std::array<NpcInfo, kNpcCount> kNpcs = {{
    {"Sói Xám", "wolf", KIND_NORMAL, CAMP_MONSTER, 100, 5, 10, 16},
    {"Lợn Rừng", "boar", KIND_NORMAL, CAMP_MONSTER, 92, 4, 8, 20},
    {"Sơn Tặc", "bandit", KIND_NORMAL, CAMP_MONSTER, 144, 5, 9, 18},
    {"Ma Trơi", "wisp", KIND_NORMAL, CAMP_MONSTER, 116, 4, 7, 24},
    {"Người Đá", "golem", KIND_NORMAL, CAMP_MONSTER, 180, 3, 6, 27},
    {"Cô Lan Tạp Hóa", "merchant", KIND_DIALOGER, CAMP_NEUTRAL, 170, 4, 8, 20},
    {"Bác Tư Thủ Kho", "storekeeper", KIND_DIALOGER, CAMP_NEUTRAL, 170, 4, 8, 20},
    {"Trưởng Làng", "elder", KIND_DIALOGER, CAMP_NEUTRAL, 170, 3, 6, 20},
    {"Thợ Rèn", "smith", KIND_DIALOGER, CAMP_NEUTRAL, 170, 4, 8, 20},
    {"Lính Gác Cổng", "guard", KIND_DIALOGER, CAMP_NEUTRAL, 170, 5, 10, 20},
    {"Thầy Thuốc", "healer", KIND_DIALOGER, CAMP_NEUTRAL, 170, 4, 8, 20},
    {"Linh Khuyển", "hound", KIND_COMPANION, CAMP_NOVICE, 100, 6, 12, 16},
    // Scenery, which taps pass by: a name over it would promise a talk.
    {"", "hen", KIND_BYSTANDER, CAMP_NEUTRAL, 0, 2, 5, 20},
}};

}  // namespace sample
