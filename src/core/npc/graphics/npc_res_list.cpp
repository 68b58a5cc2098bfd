/*
 * Builds each character type on first request and keeps it by name; Init must have loaded the
 * shared action tables before AddNpcRes uses them.
 */
#include "core/npc/graphics/npc_res_list.h"

#include <utility>

#include "base/game_text.h"

KNpcResList g_NpcResList;

bool KNpcResList::Init() {
    return m_ComposedActions.Init("动作编号表.txt"_gbk) && m_NpcActions.Init("npc动作表.txt"_gbk) &&
           m_StateTable.Init() && m_MenuStateGraph.Init();
}

const KNpcResNode* KNpcResList::FindNpcRes(std::string_view typeName) const {
    const auto found = m_Nodes.find(typeName);
    return found != m_Nodes.end() ? &found->second : nullptr;
}

const KNpcResNode* KNpcResList::AddNpcRes(std::string_view typeName) {
    if (const KNpcResNode* known = FindNpcRes(typeName)) return known;

    KNpcResNode node;
    if (typeName.empty() || !node.Init(typeName, m_ComposedActions, m_NpcActions)) return nullptr;
    // Map entries do not move when others are added, so pointers handed out earlier stay valid.
    return &m_Nodes.emplace(typeName, std::move(node)).first->second;
}
