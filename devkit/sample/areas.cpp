/*
 * Hands the functions that fill the sample world to a World object. They are passed on as pointers
 * and not called here, so the World decides when each one runs. The functions are declared in this
 * place instead of in headers, and the linker ties them to their definitions.
 */
#include "sample/areas.h"

#include "sample/world.h"

namespace sample {

// One function a source file. Both lists are in alphabetical order.
void AddAppSettings(World&);
void AddAutoPlayPictures(World&);
void AddBagPictures(World&);
void AddCharacterPictures(World&);
void AddChatPictures(World&);
void AddCommonPictures(World&);
void AddDialoguePictures(World&);
void AddEmoji(World&);
void AddFigures(World&);
void AddGroundObjects(World&);
void AddGuildPictures(World&);
void AddHudPictures(World&);
void AddItemComposePictures(World&);
void AddItemDescPictures(World&);
void AddItemShopPictures(World&);
void AddItems(World&);
void AddItemTradePictures(World&);
void AddLoginPictures(World&);
void AddMapAndOptionPictures(World&);
void AddMapLists(World&);
void AddMaps(World&);
void AddNpcEffects(World&);
void AddNpcTemplates(World&);
void AddPlayerTables(World&);
void AddPuzzlePictures(World&);
void AddQuestData(World&);
void AddScenePictures(World&);
void AddSkillEffects(World&);
void AddSkills(World&);
void AddSocialPictures(World&);

void AddAreas(World& world) {
    // An area needs both a declaration above and an entry here. One that is only declared is left
    // out of the world without any error, while an entry without a matching definition in this
    // namespace fails to link.
    constexpr void (*kAreas[])(World&) = {
        // clang-format off
        AddAppSettings,
        AddAutoPlayPictures,
        AddBagPictures,
        AddCharacterPictures,
        AddChatPictures,
        AddCommonPictures,
        AddDialoguePictures,
        AddEmoji,
        AddFigures,
        AddGroundObjects,
        AddGuildPictures,
        AddHudPictures,
        AddItemComposePictures,
        AddItemDescPictures,
        AddItemShopPictures,
        AddItems,
        AddItemTradePictures,
        AddLoginPictures,
        AddMapAndOptionPictures,
        AddMapLists,
        AddMaps,
        AddNpcEffects,
        AddNpcTemplates,
        AddPlayerTables,
        AddPuzzlePictures,
        AddQuestData,
        AddScenePictures,
        AddSkillEffects,
        AddSkills,
        AddSocialPictures,
        // clang-format on
    };
    // The areas are handed over in the order of the array.
    for (const auto area : kAreas) world.AddLater(area);
}

}  // namespace sample
