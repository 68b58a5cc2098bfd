// The character types in use, and the graphics tables that all of them share.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/npc/graphics/action_name.h"
#include "core/npc/graphics/npc_res_node.h"
#include "core/npc/graphics/state_magic_table.h"
#include "core/player/menu_state.h"

class KNpcResList {
public:
    // Loads the shared tables, stopping at the first that is missing.
    bool Init();

    const KNpcResNode* FindNpcRes(std::string_view typeName) const;
    // Builds the type on first use; null when the tables do not describe it. A node lives as long as the list.
    const KNpcResNode* AddNpcRes(std::string_view typeName);

    const CActionName& GetComposedActions() const { return m_ComposedActions; }
    const CStateMagicTable& GetStateTable() const { return m_StateTable; }
    const KPlayerMenuStateGraph& GetMenuStateGraph() const { return m_MenuStateGraph; }

private:
    std::map<std::string, KNpcResNode, std::less<>> m_Nodes;
    CActionName m_ComposedActions;
    CActionName m_NpcActions;
    CStateMagicTable m_StateTable;
    KPlayerMenuStateGraph m_MenuStateGraph;
};

extern KNpcResList g_NpcResList;
