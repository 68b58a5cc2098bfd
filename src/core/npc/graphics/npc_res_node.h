// All that the resource tables say about one character type.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/npc/graphics/body_part.h"
#include "core/npc/graphics/sort_table.h"
#include "core/npc/graphics/sprite_animation.h"

class CActionName;
class KTabFile;

// A type is either composed of parts, which follow its equipment, or one whole-body sprite for each action.
// Except in GetActNo, an action is a number that GetActNo gave.
class KNpcResNode {
public:
    bool Init(std::string_view typeName, const CActionName& composedActions, const CActionName& npcActions);

    bool IsComposed() const { return m_bComposed; }
    bool CheckPartExist(int part) const { return IsBodyPart(part) && m_Parts[part].present; }

    // What a CLIENTACTION comes to with a weapon look; -1 for none.
    int GetActNo(int action, int weapon, bool riding) const;
    // These are null outside their tables.
    const SpriteAnimation* GetPart(int part, int action, int look) const;
    const SpriteAnimation* GetShadow(int action) const;
    const PartOrder* GetSort(int action, int direction, int frame) const;
    std::string_view GetActionSoundName(int action) const;

    static std::string ComposePathAndName(std::string_view folder, std::string_view name);

private:
    // Rows of looks, columns of actions.
    template <typename Cell>
    using LookTable = std::vector<std::vector<Cell>>;

    struct Part {
        bool present = false;
        LookTable<SpriteAnimation> sprites;
    };

    bool InitComposed(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions);
    bool InitOrdinary(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions);
    LookTable<SpriteAnimation> LoadPart(std::string_view tableFile, int actionCount) const;
    void LoadComposedShadows(std::string_view typeName, int actionCount);
    void LoadComposedSounds(std::string_view typeName, int actionCount);

    bool m_bComposed = false;
    std::string m_Folder;
    std::array<Part, kPartCount> m_Parts;
    LookTable<int> m_WalkingActions;
    LookTable<int> m_RidingActions;
    CSortTable m_SortTable;
    std::vector<SpriteAnimation> m_Shadows;
    std::vector<std::string> m_Sounds;
};
