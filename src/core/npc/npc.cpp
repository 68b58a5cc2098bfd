/*
 * Holds the character pool and the code that resets a character, takes it away, finds it and
 * changes its values. Many values exist as a base and a current copy: attributes work on the
 * current copy and the bonuses, and ResetDerivedValues brings both back before the attributes are
 * applied again. A slot is reused, so Remove must clear the graphics while the index is still
 * known, and Init then restores a fresh slot.
 */
#include "core/npc/npc.h"

#include <algorithm>

#include "base/wrapping.h"
#include "core/npc/npc_attrib_modify.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"

std::array<KNpc, MAX_NPC> Npc;

namespace {

int ShareInPercent(int value, int maximum) {
    // The product is 64-bit, since a value above about 21 million times 100 overflows an int. 1 of
    // 3 gives 33; a maximum of zero or less reads as 100.
    return maximum > 0 ? static_cast<int>(int64_t{value} * 100 / maximum) : 100;
}

}  // namespace

void KNpc::Init() {
    static_cast<NpcRecord&>(*this) = {};
    // The assignment above goes past the setters that renew the relation key.
    RenewRelationKey();
    m_dwID = 0;
    m_nStepCount = 0;
    m_nAppliedTransformation = kNoTransformation;
    m_nShownDir = 0;
    m_bMenuStateDrawn = false;
    m_Progress = {};
    m_FlyNumbers = {};
    ResetDerivedValues();
}

void KNpc::Remove() {
    if (m_nIndex > 0) {
        if (g_pRenderBridge) g_pRenderBridge->HideRolePoint(m_nIndex);
        ClearFlyChar();
        RemoveRes();
    }
    m_Res = KNpcRes();
    Init();
}

bool KNpc::IsPlayer() const { return m_nIndex > 0 && m_nIndex == LocalPlayer().m_nIndex; }

void KNpc::SetPlayerIdx(int playerIndex) {
    if (playerIndex == kLocalPlayer && IsKindPlayer()) m_nPlayerIdx = playerIndex;
}

void KNpc::SetDirectIdx(int npcIndex) {
    if (npcIndex < 0 || npcIndex >= MAX_NPC) return;
    m_Target.direct = npcIndex;
    // Index 0 means no target, and it also ends the walk to the current one.
    if (npcIndex == 0) m_Target.npc = 0;
}

void KNpc::StampSync() { m_nSyncFrame = CurrentWorld().m_nFrame; }

int KNpc::SearchAroundID(uint32_t id) const {
    const KRegion* own = CurrentWorld().GetRegion(m_Place.region);
    const int found = NpcSet.SearchID(id);
    if (!own || found == 0 || !Npc[found].IsOnMap()) return 0;
    const int region = Npc[found].m_Place.region;
    // A character beyond the own region and its neighbours is reported as 0, like an unknown id.
    return region == m_Place.region || std::ranges::count(own->m_nNeighbour, region) > 0 ? found : 0;
}

int KNpc::GetLifePercent() const { return ShareInPercent(m_nLife, m_Cur.lifeMax); }

int KNpc::GetManaPercent() const { return ShareInPercent(m_nMana, m_Cur.manaMax); }

void KNpc::RestoreNpcBaseInfo() {
    m_Cur = m_Base;
    m_Bonus = {};
    m_Damage = m_MagicDamage = {};
    m_nLife = m_Base.lifeMax;
    m_nMana = m_Base.manaMax;
    m_nStamina = m_Base.staminaMax;
    m_nActiveSkillId = m_nActiveSkillLevel = m_nAuraSkillId = 0;
    ClearNormalState();
}

void KNpc::ResetDerivedValues() {
    m_Cur = m_Base;
    m_Bonus = {};
    // The physical ranges come from strength, energy and the weapon, not from attributes.
    m_Damage = {.physics = m_Damage.physics};
    m_MagicDamage = {.physics = m_MagicDamage.physics};
    m_FrameCounts.playerAttack = m_FrameCounts.playerCast = NpcSet.GetPlayerBaseValue().attackFrame;
}

// The current maximum restarts from the new base: base 100, current 130 and amount 10 leave both
// at 110.
void KNpc::AddBaseLifeMax(int amount) { m_Cur.lifeMax = m_Base.lifeMax = WrappingAdd(m_Base.lifeMax, amount); }

void KNpc::AddBaseManaMax(int amount) { m_Cur.manaMax = m_Base.manaMax = WrappingAdd(m_Base.manaMax, amount); }

void KNpc::AddCurLifeMax(int amount) { AddTo(m_Cur.lifeMax, amount); }

void KNpc::AddCurManaMax(int amount) { AddTo(m_Cur.manaMax, amount); }

void KNpc::SetPhysicsDamage(int min, int max) {
    m_Damage.physics.min = min;
    m_Damage.physics.max = max;
}

void KNpc::ModifyAttrib(const KMagicAttrib& attrib, int sourceSkillId) {
    g_NpcAttribModify.ModifyAttrib(*this, attrib, sourceSkillId);
}
