#include "ui/login/reminder_box.h"

namespace {

constexpr float kFontSize = 22;
constexpr Color kTextColor{159, 47, 32};

}  // namespace

KuiInformation2::KuiInformation2(const GameText& text, engine::Node* hiddenLayer)
    : KuiWindow(TouchPolicy::Modal), m_HiddenLayer(hiddenLayer) {
    if (hiddenLayer) hiddenLayer->SetVisible(false);

    auto& box = AddBackground("ui/information2/bg.png");
    const Vec2 middle = box.GetSize().Center();
    const auto addText = [&box](std::string_view words, Vec2 at, Color color) {
        AddLabel(box, {.text = words, .at = at, .anchor = kCenter, .look = {kFontSize, color}});
    };
    addText(" Nhắc nhở ", {middle.x, box.Height() - 35}, kTitleColor);
    AddButton(box, {.at = {middle.x, 18}, .anchor = kBottomCenter, .look = {"ui/information2/back_normal.png"}},
              [this] { mainConfirmCallback(); });
    addText(tcvn2utf8(text), middle, kTextColor);
}

void KuiInformation2::mainConfirmCallback() {
    if (m_HiddenLayer) m_HiddenLayer->SetVisible(true);
    closePopLayer();
}
