// The scene that lists the account's characters and enters the game with one of them.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/login/character_scene.h"

struct KRoleChiefInfo;

namespace engine {
class ListView;
}

class KuiSelPlayer : public KuiCharacterScene {
public:
    KuiSelPlayer();

private:
    void BuildButtons();
    void BuildList();
    void AddEntry(engine::ListView& list, const KRoleChiefInfo& role);
    void Select(size_t position);
    void creatSpranimation(Pose pose);

    void mainEnterCallback();
    static void mainNewCallback();

    size_t m_uSelected = 0;  // in m_RoleList
    std::vector<engine::Button*> m_Entries;
    engine::Button* m_pEnterButton = nullptr;
    engine::Label* m_pNameLabel = nullptr;
    engine::Handle<engine::Node> m_Figure;
};
