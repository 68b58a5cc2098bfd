/*
 * Shows one of two input pads, chosen by whether the prompt contains the picture-code prefix, and
 * closes with a confirm or cancel choice. BuildPad makes the ordinary text or number pad;
 * BuildCaptcha draws the code and starts a countdown that Update keeps. Both buttons' handlers end
 * in closePopLayer, but confirming first checks the time and the text's length. The owner reads
 * the answer with Text or Number.
 */
#include "ui/base/input_pad.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/random.h"
#include "base/string_util.h"
#include "base/timer.h"
#include "engine/clock.h"
#include "engine/shapes.h"
#include "engine/utf8.h"
#include "engine/widgets/edit_box.h"

namespace {

constexpr std::string_view kCaptchaPrefix = "//CAPTCHA//=";

// A text across the pad's whole width, centred on the height given.
struct PadText {
    float boxHeight;  // 0 follows the text
    TextLook look;
    VerticalAlign verticalAlign;
    int z;
};

constexpr PadText kPadTitle{32, {22, kTitleColor, {engine::kWhite, 2}}, VerticalAlign::Center, 0};
constexpr PadText kPadPrompt{0, kPromptText, VerticalAlign::Top, 1};

void AddPadText(engine::Node& pad, const PadText& row, DisplayView text, float y) {
    AddLabel(pad, {.text = text,
                   .at = {pad.Width() / 2, y},
                   .anchor = kCenter,
                   .look = row.look,
                   .box = {pad.Width(), row.boxHeight},
                   .align = Align::Center,
                   .verticalAlign = row.verticalAlign,
                   .z = row.z});
}

uint8_t RandomChannel() { return static_cast<uint8_t>(g_Random(256)); }

void AddDistortedCode(engine::Node& area, DisplayView code) {
    constexpr int kPitch = 55;
    constexpr int kFullLength = 4;
    // Decoded to code points first, so that a letter of several bytes stays whole.
    const std::u32string letters = engine::DecodeUtf8(g_StrUpper(code.view()));
    // Short codes are centred by half a pitch per missing letter: two letters start at 10 + 2 * 55
    // / 2 = 65. Codes of four or more start at 10.
    int x = 10 + std::max(kFullLength - static_cast<int>(letters.size()), 0) * kPitch / 2;
    for (const char32_t letter : letters) {
        const DisplayText shown(engine::EncodeUtf8({&letter, 1}));
        auto& label = AddLabel(area, {.text = shown, .anchor = kCenter, .look = OutlinedText(50)});
        label.SetRotation(static_cast<float>(g_Random(361)));
        label.SetPosition({x, 27.5 + g_Random(41) - 20});
        label.SetColor({RandomChannel(), RandomChannel(), RandomChannel()});
        x += kPitch;
    }
    // The wall clock picks one of three overlays: second 100 leaves 1, so layer2.png is used. It
    // is added after the letters and is translucent, so they show through.
    const int noise = static_cast<int>(engine::clock::WallSeconds() % 3) + 1;
    AddPicture(area, Format("ui/captcha/layer%d.png", noise), {}).SetOpacity(150);
}

}  // namespace

KuiGetString::KuiGetString(const InputRequest& request)
    : KuiWindow(TouchPolicy::Modal), m_uMinLength(request.minLength), m_uMaxLength(request.maxLength) {
    const size_t prefix = request.prompt.view().find(kCaptchaPrefix);
    if (prefix == std::string_view::npos) {
        BuildPad(request);
    } else {
        // Only the text after the prefix is shown as the code, and here `limit` means seconds.
        BuildCaptcha(DisplayView(request.prompt.view().substr(prefix + kCaptchaPrefix.size())), request.limit);
    }
}

// The edit box is null when BuildCaptcha returned early, so the answer is then empty, and Number
// gives 0.
DisplayText KuiGetString::Text() const { return m_pEditBox ? m_pEditBox->Text() : DisplayText(); }

int KuiGetString::Number() const { return m_pEditBox ? m_pEditBox->IntValue() : 0; }

void KuiGetString::BuildPad(const InputRequest& request) {
    const bool hidden = request.limit == InputRequest::kHiddenText;
    // Must be set before the edit box is made, because it decides between numeric and text input.
    if (!hidden && request.limit != InputRequest::kFreeText) m_LargestNumber = request.limit;

    auto& pad = AddBackground("ui/get-string-popup.png");
    const float height = pad.Height();
    AddPadText(pad, kPadTitle, "Thông báo", height - 34);
    AddPadText(pad, kPadPrompt, request.prompt, height / 2 + 30);
    AddButton(pad, {.title = "Xác nhận", .at = {135, 18}}, [this] { confirmCallBackFunc(); });
    AddButton(pad, {.title = "Huỷ bỏ", .at = {288, 18}}, [this] { cancelCallBackFunc(); });

    m_pEditBox = &pad.Add<engine::EditBox>(
        {.at = {68, 107}, .anchor = kBottomLeft},
        engine::EditBoxOptions{.size = {426, 32},
                               .style = TextLook{22}.Style(),
                               .placeholder = request.placeholder,
                               .maxLength = m_uMaxLength,
                               .mode = m_LargestNumber ? engine::InputMode::Numeric : engine::InputMode::Text,
                               .hidden = hidden});
    m_pEditBox->SetText(request.initialText);
    m_pEditBox->onEnd = [this] { ClampNumber(); };
}

void KuiGetString::BuildCaptcha(DisplayView code, int seconds) {
    auto& pad = AddBackground("ui/captcha/box.png");
    const auto confirm = SprButtonPictures("\\Spr\\Ui3\\小游戏\\老虎机\\老虎机－下注.spr"_gbk);
    const auto cancel = SprButtonPictures("\\Spr\\Ui3\\小游戏\\老虎机\\老虎机－关闭.spr"_gbk);
    // Comes before the buttons are added, so confirmCallBackFunc can run only when there is an
    // edit box.
    if (!confirm || !cancel) return;
    pad.Add<engine::Button>({.at = {pad.Width() / 2 - 50, 19}}, *confirm).onTap = [this] { confirmCallBackFunc(); };
    pad.Add<engine::Button>({.at = {pad.Width() / 2 + 50, 19}}, *cancel).onTap = [this] { cancelCallBackFunc(); };

    AddDistortedCode(pad.Add<engine::ClipNode>({.at = {12, 105}}, Size{190, 55}), code);
    m_pEditBox = &pad.Add<engine::EditBox>({.at = {11, 74}, .anchor = kBottomLeft},
                                           engine::EditBoxOptions{.size = {191, 24},
                                                                  .style = OutlinedText(24).Style(),
                                                                  .placeholder = "Nhập chuỗi hiển thị",
                                                                  .maxLength = m_uMaxLength});
    m_pCountdown = &AddLabel(pad, {.at = {15, 50}, .look = OutlinedText(14, engine::kYellow)});
    m_uDeadline = IR_GetCurrentTime() + static_cast<uint32_t>(seconds) * 1000;
    // Last, because Update writes to the countdown label without a null test.
    ScheduleUpdate();
}

void KuiGetString::Update(float) {
    // As a difference, because the frame clock wraps.
    const auto left = static_cast<int32_t>(m_uDeadline - IR_GetCurrentTime());
    // Once set, the flag stays set, so the pad cannot come back to life however long it stays
    // open.
    m_bTimedOut = m_bTimedOut || left <= 0;
    m_pCountdown->SetText(m_bTimedOut ? DisplayText("Đã vượt quá thời gian")
                                      : DisplayText(Format("Thời gian còn lại %d giây", left / 1000)));
}

void KuiGetString::ClampNumber() {
    // With a limit of 99, an entry of 500 is rewritten as 99. Text pads have no limit and keep
    // their text as typed.
    if (m_LargestNumber) m_pEditBox->SetText(DisplayNumber(std::min(Number(), *m_LargestNumber)));
}

void KuiGetString::confirmCallBackFunc() {
    // After the deadline a confirmation is reported as a cancel, whatever was typed.
    if (m_bTimedOut) return cancelCallBackFunc();
    m_pEditBox->EndEditing();
    // The lengths are the core's, in its letters.
    const size_t length = utf2tcvn(Text()).size();
    // A text outside the limits leaves the pad open and reports nothing. The default maxLength of
    // 0 accepts only an empty text, so a request must set it.
    if (length >= m_uMinLength && length <= m_uMaxLength) closePopLayer(kConfirmChoice);
}
