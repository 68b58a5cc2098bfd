/*
 * Runs the upkeep of the character, one logic step at a time: it fills the team, drinks potions
 * and, in fight mode only, uses a portal or a buff item. Breathe is the entry and goes through
 * these in that order, comparing the settings with the character's state. Items are picked by a
 * filter over the bag, and the first match is used. The time stamps and the table of invitations
 * stay in the object between steps and keep requests and item use from being repeated at every
 * step.
 */
#include "core/autoplay/auto_upkeep.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/timer.h"
#include "core/item/item.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/ui_records.h"

namespace {

// Counted in calls of FillTeam made while in a team, not in milliseconds.
constexpr int kInviteHoldSteps = 150;
constexpr uint32_t kItemPause = 5000;  // milliseconds between two portals, or two looks at a buff
// Milliseconds that a request for a team waits for its answer before it is sent again; a server that refuses then
// hears from the player, and the player reads the refusal, once in that time.
constexpr uint32_t kTeamRequestPause = 5000;

constexpr int kPortalGenre = 5;
constexpr int kMallGenre = 8;
constexpr int kMallPortalDetail = 291;
constexpr int kMallPortalParticular = 2;
constexpr int kMixedPotion = 2;  // the particular kind of the medicine that restores life and mana

// Medicine is matched by its particular number alone, mall goods by genre, detail and particular
// together.
struct PotionKind {
    int particular;  // as a medicine
    int mallParticular;
    std::array<int, 3> mallDetails;
};
constexpr PotionKind kLifePotion{.particular = 0, .mallParticular = 3, .mallDetails = {28, 162, 198}};
constexpr PotionKind kManaPotion{.particular = 1, .mallParticular = 4, .mallDetails = {29, 163, 199}};

bool IsPotion(const KItem& item, const PotionKind& kind) {
    if (item.m_nGenre == GENRE_MEDICINE) {
        // A mixed potion passes for both kinds, so a single one in the bag holds back both "no
        // potion" portals.
        return item.m_nParticular == kind.particular || item.m_nParticular == kMixedPotion;
    }
    return std::ranges::any_of(kind.mallDetails,
                               [&](int detail) { return item.IsOfKind(kMallGenre, detail, kind.mallParticular); });
}

bool IsPortal(const KItem& item) {
    return (item.m_nGenre == kPortalGenre && item.m_nDetailType == 0) ||
           item.IsOfKind(kMallGenre, kMallPortalDetail, kMallPortalParticular);
}

// Any potion that the automatic play would drink, mall potions too.
bool HasPotion(const PotionKind& kind) {
    return std::ranges::any_of(LocalPlayer().m_ItemList.Items(), [&](const PlayerItem& entry) {
        return entry.nPlace == POS_BAG && IsPotion(Item[entry.nIdx], kind);
    });
}

// Uses the first item in the bag that is accepted.
template <typename Filter>
void UseItem(Filter accepts) {
    KPlayer& player = LocalPlayer();
    for (const PlayerItem& entry : player.m_ItemList.Items()) {
        if (entry.nPlace != POS_BAG || !accepts(Item[entry.nIdx])) continue;
        // Leaves right after the use: a call uses one item at most, and the loop does not go on
        // over a list that the use may have changed.
        player.UseItem(entry.nIdx, {entry.nPlace, entry.nX, entry.nY});
        return;
    }
}

// True, and starts the pause anew, when more than that many milliseconds have gone by.
bool TakeTurn(uint32_t& last, uint32_t pause) {
    const uint32_t now = IR_GetCurrentTime();
    // The unsigned difference stays right when the clock wraps: from 4294967000 to 704 it is 1000.
    // A gap equal to the pause is still too short, so with 5000 the turn comes at 5001.
    if (now - last <= pause) return false;
    last = now;
    return true;
}

// With percent 50, dangerPercent 20 and dangerCount 3, a character at 50 drinks nothing, at 40 one
// potion and at 15 three. TakeTurn stands last in the test because it restarts the pause, which
// must happen only when a drink is due. The pause then runs even if the bag held no potion.
void Drink(const PotionKind& kind, const PotionRule& rule, int percent, uint32_t& lastTime) {
    const bool inDanger = rule.dangerCount > 0 && percent < rule.dangerPercent;
    if (!rule.enabled || (!inDanger && percent >= rule.percent) || !TakeTurn(lastTime, rule.delay)) return;
    for (int left = inDanger ? rule.dangerCount : 1; left > 0; --left) {
        UseItem([&](const KItem& item) { return IsPotion(item, kind); });
    }
}

void UseBuffItem(std::string_view section) {
    KIniFile file;
    if (!file.Load(kBuffItemFile)) return;
    std::vector<GameText> names;
    // The keys are read from 1 upwards until one is empty, so a gap hides what follows: with keys
    // 1, 2 and 4, only two names are read.
    for (GameText name; !(name = file.GetString(section, std::to_string(names.size() + 1))).empty();) {
        names.push_back(name);
    }
    // The order in the bag decides which item is used, not the order of the names in the file.
    UseItem([&](const KItem& item) { return std::ranges::find(names, item.m_szName) != names.end(); });
}

}  // namespace

void AutoUpkeep::Breathe() {
    const KNpc& body = LocalPlayer().Body();
    if (m_Settings.m_bAutoInvite) FillTeam();
    Drink(kLifePotion, m_Settings.m_LifePotion, body.GetLifePercent(), m_nLifePotionTime);
    Drink(kManaPotion, m_Settings.m_ManaPotion, body.GetManaPercent(), m_nManaPotionTime);
    // Team and potions are looked after outside fight mode too; everything below is not.
    if (!body.IsFightMode()) return;

    // Here the pause starts only when a portal is due. For the two buffs below it is taken before
    // the bonus is looked at, so it also spaces out the looks while a bonus is still running.
    if (IsPortalDue() && TakeTurn(m_nPortalTime, kItemPause)) UseItem(IsPortal);
    if (m_Settings.m_bDoubleExp && TakeTurn(m_nDoubleExpTime, kItemPause) && body.m_Bonus.expPercent <= 0) {
        UseBuffItem("DoubleExp");
    }
    if (m_Settings.m_bDoubleSkill && TakeTurn(m_nDoubleSkillTime, kItemPause) && body.m_Bonus.skillExpPercent <= 0) {
        UseBuffItem("DoubleSkill");
    }
}

void AutoUpkeep::FillTeam() {
    KPlayer& player = LocalPlayer();
    if (player.m_cTeam.m_bForbid) return;
    if (!player.m_cTeam.m_bInTeam) {
        const uint32_t now = IR_GetCurrentTime();
        // An empty time means that no request is pending, so the first one goes out at once.
        if (!m_nTeamRequestTime || now - *m_nTeamRequestTime > kTeamRequestPause) {
            player.ApplyCreateTeam();
            m_nTeamRequestTime = now;
        }
        // Holds from an earlier team are dropped, so a new team can ask the same players straight
        // away.
        m_Invitations = {};
        return;
    }
    m_nTeamRequestTime.reset();  // answered

    // Counted down before the fight mode test below, so holds run out in peace as well. A hold of
    // 150 is freed by the 150th call after the invitation, and clearing the whole entry also
    // removes the id that Invite searches for.
    for (Invitation& invitation : m_Invitations) {
        if (invitation.holdSteps > 0 && --invitation.holdSteps == 0) invitation = {};
    }
    if (!player.Body().IsFightMode() || g_Team[0].m_nMemNum >= KTeam::kMaxMembers) return;

    // The first call is given no room and its result sizes the vector; the second call fills it.
    std::vector<KUiPlayerItem> nearby(NpcSet.GetAroundPlayerForTeamInvite({}));
    NpcSet.GetAroundPlayerForTeamInvite(nearby);
    for (const KUiPlayerItem& other : nearby) Invite(other.id);
}

void AutoUpkeep::Invite(uint32_t playerId) {
    // A player on hold is not asked again. Free entries carry the id 0, so an id of 0 is never
    // invited.
    if (std::ranges::find(m_Invitations, playerId, &Invitation::playerId) != m_Invitations.end()) return;
    const auto free = std::ranges::find(m_Invitations, 0, &Invitation::holdSteps);
    // With every entry on hold nobody new is asked until one runs out, so the table also limits
    // how many invitations are out at once.
    if (free == m_Invitations.end()) return;
    *free = {playerId, kInviteHoldSteps};
    LocalPlayer().TeamInviteAdd(playerId);
}

bool AutoUpkeep::IsPortalDue() const {
    const KPlayer& player = LocalPlayer();
    return (m_Settings.m_bPortalNoLifePotion && !HasPotion(kLifePotion)) ||
           (m_Settings.m_bPortalNoManaPotion && !HasPotion(kManaPotion)) ||
           (m_Settings.m_bPortalOnLife && player.Body().GetLifePercent() < m_Settings.m_nPortalLifePercent) ||
           (m_Settings.m_bPortalOnDamage && player.m_ItemList.HaveDamageItem(m_Settings.m_nPortalDurability) != 0);
}
