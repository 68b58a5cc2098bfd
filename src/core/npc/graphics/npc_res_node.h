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

// The three parts of one look group, in one look and one action.
using GroupAnimations = std::array<SpriteAnimation, kPartsPerGroup>;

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
    // All three parts of a group at once. Outside a part's own table its animation there has no file.
    const GroupAnimations* GetGroup(LookGroup group, int action, int look) const;
    // False when none of the group's parts has a table, so that the group never shows anything.
    bool HasGroup(LookGroup group) const { return m_Groups[group].looks > 0; }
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
        int looks = 0;  // the rows of its table
    };
    // A group's cells, look after look and, in each look, action after action: a character that changes its pose
    // finds each group's three animations in one place. As many looks as the longest table of its parts.
    struct Group {
        int looks = 0;
        std::vector<GroupAnimations> cells;
    };

    bool InitComposed(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions);
    bool InitOrdinary(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions);
    LookTable<SpriteAnimation> LoadPart(std::string_view tableFile) const;
    // Every row of `looks` has an animation for each action.
    void AddPart(int part, const LookTable<SpriteAnimation>& looks);
    void LoadComposedShadows(std::string_view typeName, int actionCount);
    void LoadComposedSounds(std::string_view typeName, int actionCount);

    bool m_bComposed = false;
    std::string m_Folder;
    int m_nActionCount = 0;
    std::array<Part, kPartCount> m_Parts;
    std::array<Group, LOOK_COUNT> m_Groups;
    LookTable<int> m_WalkingActions;
    LookTable<int> m_RidingActions;
    CSortTable m_SortTable;
    std::vector<SpriteAnimation> m_Shadows;
    std::vector<std::string> m_Sounds;
};

// Here, as every change of pose asks it once for each group.
inline const GroupAnimations* KNpcResNode::GetGroup(LookGroup group, int action, int look) const {
    const Group& cells = m_Groups[group];
    if (look < 0 || look >= cells.looks || action < 0 || action >= m_nActionCount) return nullptr;
    return &cells.cells[static_cast<size_t>(look) * m_nActionCount + action];
}
