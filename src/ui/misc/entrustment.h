// The options window's page on which the player chooses what the character gains while the player is offline.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/sprite.h"

class iCoreShell;

namespace engine {
class CheckBox;
}

// What the server is told: one digit for each gain, from the left, then the character's aura skill in digits 5 to 8
// when its id has four digits at most. Nothing when no gain is chosen.
std::optional<int> MandateValue(const std::array<bool, 3>& gains, int auraSkill);

// Built hidden. Its choices are remembered in the common settings file from one opening to the next.
class KuiMandatePage final : public engine::Sprite {
public:
    explicit KuiMandatePage(iCoreShell& shell);

    // After " Xác định ", whether or not anything was sent.
    std::function<void()> onConfirm;

private:
    void mandateBtnCallBackFunc(int tag);
    void mandateCheckBoxStateEvent(int box, bool checked);

    iCoreShell& m_Shell;
    std::array<engine::CheckBox*, 3> m_Boxes{};
};
