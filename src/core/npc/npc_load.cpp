// Loading a character from a template or a player body, and the transformations that change its look.
#include "core/npc/graphics/npc_res_list.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/npc/npc_template.h"

// The setting and class are stored first, because LoadPlayerBody tells the sex from m_nSettingIdx
// and picks the type name by m_nClass. Both branches fill the character's data before RebuildRes
// runs, since that pushes m_Looks into the graphics. A template copied after it would leave the
// old looks showing.
void KNpc::Load(int settingIndex, int level, int playerClass) {
    m_PathFinder.Init(m_nIndex);
    m_SkillList.SetOwner(m_nIndex);
    m_nSettingIdx = settingIndex;
    m_nLevel = level;
    m_nClass = playerClass;

    if (settingIndex == kMalePlayerTemplate || settingIndex == kFemalePlayerTemplate) {
        RebuildRes(LoadPlayerBody(), true);
    } else {
        GetNpcCopyFromTemplate(settingIndex);
        RebuildRes(g_GetNpcResType(settingIndex), true);
    }
}

void KNpc::GetNpcCopyFromTemplate(int settingIndex) {
    // An index without a template changes no field, so the character keeps the frame counts,
    // speeds and looks it had, while the callers still rebuild the graphics.
    if (const KNpcTemplate* data = g_GetNpcTemplate(settingIndex)) LoadDataFromTemplate(*data);
}

void KNpc::LoadDataFromTemplate(const KNpcTemplate& data) {
    m_nHeadImage = data.m_nHeadImage;
    m_nCorpseIdx = data.m_nCorpseIdx;
    m_nStature = data.m_nStature;
    m_FrameCounts.death = data.m_nDeathFrame;
    m_FrameCounts.walk = data.m_nWalkFrame;
    m_FrameCounts.run = data.m_nRunFrame;
    m_FrameCounts.hurt = data.m_nHurtFrame;
    m_FrameCounts.stand = data.m_nStandFrame;
    m_FrameCounts.stand1 = data.m_nStandFrame1;
    m_Base.walkSpeed = data.m_nWalkSpeed;
    m_Looks.armor = data.m_nArmorType;
    m_Looks.helm = data.m_nHelmType;
    m_Looks.weapon = data.m_nWeaponType;
    // A transformed player borrows the template's look and gait, not its nature.
    if (IsKindPlayer()) return;

    // Kind, camp and the client-only flag go through setters because each renews the character's
    // relation key. A plain assignment would leave KNpcRelations judging friend and enemy by the
    // old values.
    SetKind(static_cast<NPCKIND>(data.m_nKind));
    SetCamp(static_cast<NPCCAMP>(data.m_nCamp));
    m_nSeries = data.m_nSeries;
    SetClientOnly(data.m_nClientOnly != 0);
    m_FrameCounts.attack = data.m_nAttackSpeed;
    m_FrameCounts.cast = data.m_nCastSpeed;
    m_Base.runSpeed = data.m_nRunSpeed;
    m_Looks.horse = data.m_nHorseType;
    m_Looks.riding = data.m_nRideHorse != 0;
    m_nLifeBarType = data.m_nLifeBarType;
    m_bShowLifePercent = data.m_nShowLifePercent != 0;
    RestoreNpcBaseInfo();
}

// Gives the body's type name.
std::string KNpc::LoadPlayerBody() {
    const PlayerBaseValue& values = NpcSet.GetPlayerBaseValue();
    const bool male = m_nSettingIdx == kMalePlayerTemplate;
    const PlayerBaseValue::Body& body = male ? values.male : values.female;
    m_FrameCounts.stand = body.standFrame;
    m_FrameCounts.walk = body.walkFrame;
    m_FrameCounts.run = body.runFrame;
    m_FrameCounts.attack = values.attackFrame;
    m_FrameCounts.hurt = values.hurtFrame;
    // A transformation overwrites the death count with the template's, and the body values have
    // none to put back, so it returns to the default.
    m_FrameCounts.death = NpcFrameCounts().death;
    m_Base.walkSpeed = values.walkSpeed;
    m_Base.runSpeed = values.runSpeed;
    // Clears what a template may have left. GetNpcPate measures an untransformed player by
    // kPlayerHeight instead.
    m_nStature = 0;
    return g_GetPlayerResType(male, m_nClass);
}

void KNpc::RebuildRes(const std::string& typeName, bool full) {
    RemoveRes();
    m_Res.Init(typeName, g_NpcResList, full);
    PushLooks();
}

// The armour goes first: changing it makes the graphics load the other looks again.
void KNpc::PushLooks() {
    m_Res.SetAction(m_nAction);
    m_Res.SetArmor(m_Looks.armor, m_Looks.armorVariant);
    m_Res.SetHelm(m_Looks.helm);
    m_Res.SetHorse(m_Looks.horse);
    m_Res.SetWeapon(m_Looks.weapon);
    m_Res.SetRideHorse(m_Looks.riding);
}

// Both branches leave m_nSettingIdx alone, so a transformed player's own sex is still known when
// LoadPlayerBody brings the body back.
void KNpc::ResetNpcTypeName(bool ownBody) {
    if (ownBody) {
        RebuildRes(LoadPlayerBody(), false);
    } else {
        GetNpcCopyFromTemplate(m_Looks.transformation);
        RebuildRes(g_GetNpcResType(m_Looks.transformation), false);
    }
}

// The way from one transformation to another leads through the own body, for one step.
void KNpc::ApplyTransformation() {
    if (m_Looks.transformation == m_nAppliedTransformation) return;
    // Going from transformation 5 to 9 takes two calls: the first restores the own body and
    // records kNoTransformation, the second finds 9 still wanted and applies it. Going from 5 to
    // none takes one.
    const bool backToOwnBody = m_nAppliedTransformation != kNoTransformation;
    ResetNpcTypeName(backToOwnBody);
    m_nAppliedTransformation = backToOwnBody ? kNoTransformation : m_Looks.transformation;
}
