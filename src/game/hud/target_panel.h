// The panel that shows the locked or selected character. It also holds the people menu about that character.
#pragma once

#include "base/game_text.h"
#include "engine/node.h"

class KGameWorld;
class iCoreShell;
class KNpc;

namespace engine {
class Label;
class Menu;
class PictureItem;
class ProgressBar;
class Sprite;
}  // namespace engine

// Lies at the screen's origin.
class TargetPanel final : public engine::Node {
public:
    // The people menu is a child with this tag. It is removed when the panel hides or turns to someone else.
    static constexpr int kMenuTag = 1;

    TargetPanel(iCoreShell& shell, KGameWorld& world);

    // The index in Npc of the character shown; 0 while hidden.
    int ShownNpc() const { return m_nShownTarget; }
    bool IsShown() const;
    // Also makes the player let go of the character.
    void Hide();
    // Follows the player's locked or selected character.
    void Refresh();

private:
    void Show(int npc);
    void RefreshShown(int npc);

    iCoreShell& m_Shell;
    KGameWorld& m_World;
    engine::Menu& m_Menu;
    engine::PictureItem* m_pTargetItem = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::ProgressBar* m_pLifeBar = nullptr;
    engine::Label* m_pLifeText = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Label* m_pLevel = nullptr;
    int m_nShownTarget = 0;
    GameText m_ShownName;  // tells when the index has gone to another character
};
