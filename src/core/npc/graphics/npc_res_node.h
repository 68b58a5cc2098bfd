// All that the resource tables say about one character type.
#pragma once

#include <array>
#include <span>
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
    // A part that has a table. Every change of pose reads one after the other, so they lie together and each holds all
    // that the change needs to find the part's animation.
    struct TabledPart {
        int part = 0;
        LookGroup group = LOOK_HELM;  // that gives the part its look
        int looks = 0;
        // Look after look and, in each look, action after action: one multiplication finds an animation.
        std::vector<SpriteAnimation> cells;
    };

    // These are null outside their tables.
    const SpriteAnimation* GetPart(int part, int action, int look) const;
    const SpriteAnimation* GetPart(const TabledPart& part, int action, int look) const;
    const SpriteAnimation* GetShadow(int action) const;
    const PartOrder* GetSort(int action, int direction, int frame) const;
    std::string_view GetActionSoundName(int action) const;
    // The parts that have a table, in order of their numbers. The others never show anything.
    std::span<const TabledPart> GetTabledParts() const { return m_TabledParts; }
    // A part's place in GetTabledParts; -1 for the others.
    int GetTabledIndex(int part) const { return IsBodyPart(part) ? m_Parts[part].tabledIndex : -1; }

    static std::string ComposePathAndName(std::string_view folder, std::string_view name);

private:
    // Rows of looks, columns of actions.
    template <typename Cell>
    using LookTable = std::vector<std::vector<Cell>>;

    // These are null outside the cells.
    template <typename Cell>
    static const Cell* At(const std::vector<Cell>& cells, int index) {
        return index >= 0 && index < std::ssize(cells) ? &cells[index] : nullptr;
    }
    template <typename Cell>
    static const Cell* At(const LookTable<Cell>& rows, int row, int column) {
        const auto* cells = At(rows, row);
        return cells ? At(*cells, column) : nullptr;
    }

    struct Part {
        bool present = false;
        int tabledIndex = -1;
    };

    bool InitComposed(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions);
    bool InitOrdinary(const KTabFile& types, int row, std::string_view typeName, const CActionName& actions);
    void LoadPart(std::string_view tableFile, TabledPart& part) const;
    void AddTabledPart(TabledPart part);
    void LoadComposedShadows(std::string_view typeName, int actionCount);
    void LoadComposedSounds(std::string_view typeName, int actionCount);

    bool m_bComposed = false;
    std::string m_Folder;
    int m_nActionCount = 0;
    std::array<Part, kPartCount> m_Parts;
    std::vector<TabledPart> m_TabledParts;
    LookTable<int> m_WalkingActions;
    LookTable<int> m_RidingActions;
    CSortTable m_SortTable;
    std::vector<SpriteAnimation> m_Shadows;
    std::vector<std::string> m_Sounds;
};

// These are here, as every change of pose asks them, GetPart for each part that has a table.
inline int KNpcResNode::GetActNo(int action, int weapon, bool riding) const {
    if (!m_bComposed) return action;
    const int* number = At(riding ? m_RidingActions : m_WalkingActions, weapon, action);
    return number ? *number : -1;
}

inline const SpriteAnimation* KNpcResNode::GetShadow(int action) const { return At(m_Shadows, action); }

inline const SpriteAnimation* KNpcResNode::GetPart(const TabledPart& part, int action, int look) const {
    // Unsigned, a negative look or action is out of range too.
    if (static_cast<unsigned>(look) >= static_cast<unsigned>(part.looks) ||
        static_cast<unsigned>(action) >= static_cast<unsigned>(m_nActionCount))
        return nullptr;
    return &part.cells[static_cast<size_t>(look) * m_nActionCount + action];
}

inline const SpriteAnimation* KNpcResNode::GetPart(int part, int action, int look) const {
    const int index = GetTabledIndex(part);
    return index >= 0 ? GetPart(m_TabledParts[index], action, look) : nullptr;
}
