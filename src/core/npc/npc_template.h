// The rows of the character template table, and the names of the bodies that characters are drawn with.
#pragma once

#include <string>

#include "core/npc/npc_types.h"

inline constexpr int MAX_NPC_TEMPLATE = 3000;

struct KNpcTemplate {
    void InitNpcBaseData(int index);

    int m_nKind = 0, m_nCamp = 0, m_nSeries = 0;
    int m_nHeadImage = 0, m_nClientOnly = 0, m_nCorpseIdx = 0;
    int m_nDeathFrame = 0, m_nWalkFrame = 0, m_nRunFrame = 0, m_nHurtFrame = 0;
    int m_nStandFrame = 0, m_nStandFrame1 = 0;
    int m_nWalkSpeed = 0, m_nRunSpeed = 0, m_nAttackSpeed = 0, m_nCastSpeed = 0;
    int m_nArmorType = 0, m_nHelmType = 0, m_nWeaponType = 0, m_nHorseType = 0, m_nRideHorse = 0;
    int m_nStature = 0, m_nLifeBarType = 0, m_nShowLifePercent = 0;
};

// The template, read from the table on first use; null for an index outside the cache.
const KNpcTemplate* g_GetNpcTemplate(int index);
void g_ReleaseNpcTemplates();

// Character type names (GBK), the keys of the resource tables.
std::string g_GetNpcResType(int templateIndex);              // the default type when the row names none
std::string g_GetPlayerResType(bool male, int playerClass);  // empty for an unknown class
