// The modal pad that asks for one line: a text, a hidden text, a bounded number, or a picture code against the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/base/window.h"

namespace engine {
class EditBox;
}

struct InputRequest {
    static constexpr int kFreeText = -1;
    static constexpr int kHiddenText = -2;

    DisplayText prompt;  // after "//CAPTCHA//=", the code to show
    DisplayText placeholder;
    DisplayText initialText;
    size_t minLength = 0;  // in letters
    size_t maxLength = 0;
    int limit = kFreeText;  // else the largest number or, for a picture code, the seconds allowed
};

// Reports kConfirmChoice or kCancelChoice.
class KuiGetString : public KuiWindow {
public:
    explicit KuiGetString(const InputRequest& request);

    DisplayText Text() const;
    int Number() const;

protected:
    void Update(float seconds) override;

private:
    void BuildPad(const InputRequest& request);
    void BuildCaptcha(DisplayView code, int seconds);
    void ClampNumber();
    void confirmCallBackFunc();
    void cancelCallBackFunc() { closePopLayer(kCancelChoice); }

    size_t m_uMinLength;
    size_t m_uMaxLength;
    std::optional<int> m_LargestNumber;
    engine::EditBox* m_pEditBox = nullptr;

    engine::Label* m_pCountdown = nullptr;
    uint32_t m_uDeadline = 0;  // on the frame clock
    bool m_bTimedOut = false;
};
