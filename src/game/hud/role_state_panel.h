// The panel in the top left corner: the player's portrait, name, level and rank, and the bars of life, mana and
// experience.
#pragma once

#include "engine/node.h"

class KNpc;
class iCoreShell;

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

class RoleStatePanel final : public engine::Node {
public:
    static constexpr int kBarsTag = 1;  // the background, which holds everything else

    explicit RoleStatePanel(iCoreShell& shell);

    // Rewrites the texts and bars from the player's character.
    void Refresh(const KNpc& player);
    // Where the bars are, in screen units.
    engine::Rect BarsRect() const;

private:
    void ShowPortrait(int series, int sex);

    iCoreShell& m_Shell;
    engine::Sprite& m_Back;
    engine::Label& m_pNameLabel;
    engine::Label& m_pLevelLabel;
    engine::Label& m_pRankLabel;
    engine::ProgressBar& m_LifeBar;
    engine::ProgressBar& m_ManaBar;
    engine::ProgressBar& m_ExpBar;
    engine::Label& m_pLifeText;
    engine::Label& m_pManaText;
    engine::Label& m_pExpText;
    int m_nShownSeries = -1;
};
