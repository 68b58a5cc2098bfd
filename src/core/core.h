// Creation of the game core, and the settings tables that its managers read.
#pragma once

class KTabFile;

// Reads the settings and starts every manager. A step that fails shows a message box and the rest still run.
// Only the first call does anything.
void g_InitCore();

// Closes the world and lets go of what was loaded for it, before the program ends.
void g_ReleaseCore();

// Set when a world sync ends, and cleared when the game client is dropped.
inline bool m_bIsPlayerInGame = false;

// A table whose file is missing is empty.
extern KTabFile g_OrdinSkillsSetting;
extern KTabFile g_IBSkillsSetting;
extern KTabFile g_SummonSkillsSetting;
extern KTabFile g_MisslesSetting;
extern KTabFile g_NpcSetting;
extern KTabFile g_NpcKindFile;
extern KTabFile g_PetSetting;
extern KTabFile g_RankTabSetting;
extern KTabFile g_StringResourseTabFile;
