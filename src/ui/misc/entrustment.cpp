#include "ui/misc/entrustment.h"

#include <string>
#include <string_view>

#include "base/ini_file.h"
#include "base/string_util.h"
#include "core/core_shell.h"
#include "engine/label.h"
#include "engine/widgets/button.h"
#include "ui/base/ui_base.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr int kCloseTag = 1;
constexpr int kConfirmTag = 2;
constexpr int kCancelTag = 3;

constexpr float kTextSize = 22;
constexpr Color kGainColor = kHighlightGreen;
constexpr ButtonLook kPageButton{"ui/setting/system_catalog/btn_normal.png", "ui/setting/system_catalog/btn_click.png"};

constexpr int kLargestAura = 9999;  // four digits

// Kept apart from the core options, which other controls own.
constexpr std::string_view kStoreSection = "Mandate";

struct Gain {
    std::string_view row;
    std::string_view pill;
    float rowX, boxX, pillX;
    bool rightHalf;  // the x are from the page's middle
    float fromTop;
};

constexpr Gain kGains[] = {
    {" Kinh nghiệm ", " Nhật nguyệt đơn ", 40, 165, 215, false, 160},
    {" Khoáng ", " Nam dương đơn ", 65, 105, 150, true, 160},
    {" Kỹ năng ", " Thái cực đơn ", 40, 165, 215, false, 225},
};

struct Explanation {
    std::string_view text;
    float x, y;
    bool gain;
};

constexpr Explanation kExplanations[] = {
    {" Nhật Nguyệt đơn rời mạng được ", 55, 230, false},
    {" điểm kinh nghiệm. ", 325, 230, true},
    {" Lam Dương đơn rời mạng nhận ", 55, 190, false},
    {" mảnh Lam Thuỷ Tinh ", 315, 190, true},
    {" hoặc ", 495, 190, false},
    {" Lam Thuỷ Tinh. ", 545, 190, true},
    {" Thái Cực đơn rời mạng nhận ", 55, 150, false},
    {" điểm kỹ năng. ", 295, 150, true},
};

constexpr std::string_view kBoxNames[] = {"mandate-0", "mandate-1", "mandate-2"};

std::string StoreKey(int box) { return std::to_string(box); }

}  // namespace

std::optional<int> MandateValue(const std::array<bool, 3>& gains, int auraSkill) {
    int value = 0;
    for (int box = 0; box < 3; ++box) value = VDM_StringSetValue(1, value, box + 1, gains[box] ? 1 : 0);
    if (value == 0) return std::nullopt;
    if (auraSkill >= 0 && auraSkill <= kLargestAura) value = VDM_StringSetValue(4, value, 2, auraSkill);
    return value;
}

KuiMandatePage::KuiMandatePage(iCoreShell& shell) : Sprite("ui/setting/mandate/bg.png"), m_Shell(shell) {
    const float width = Width();
    const float height = Height();
    SetVisible(false);

    auto& close =
        AddButton(*this, {.at = {width, height - 30}, .anchor = kCenter, .look = kCloseButton, .tag = kCloseTag},
                  [this](int tag) { mandateBtnCallBackFunc(tag); });
    close.SetScale(1.2f);
    AddLabel(*this, {.text = " Bảng Tuỳ Chọn ", .at = {width / 2, height - 30}, .anchor = kCenter, .look = kTitleText});
    AddLabel(*this, {.text = " Xin lựa chọn phương thức ",
                     .at = {width / 2, height - 100},
                     .anchor = kCenter,
                     .look = kHeadingText});

    const KIniFile& store = g_UiBase.GetCommSettingFile();
    for (int box = 0; box < 3; ++box) {
        const Gain& gain = kGains[box];
        const float origin = gain.rightHalf ? width / 2 : 0;
        const float y = height - gain.fromTop;
        const auto addText = [this, y](std::string_view text, float x) -> engine::Label& {
            return AddLabel(*this, {.text = text, .at = {x, y}, .anchor = kMiddleLeft, .look = kCaptionText});
        };
        // A name that would run under its check box, as the ore's would, ends just before the box.
        engine::Label& row = addText(gain.row, origin + gain.rowX);
        const float boxX = origin + gain.boxX;
        if (row.Position().x + row.Width() > boxX) row.SetPosition({boxX - row.Width(), y});
        AddPicture(*this, "ui/setting/mandate/bg_box.png", {boxX, y}, kMiddleLeft);
        auto& check = Add<engine::CheckBox>(
            {.at = {boxX, y}, .anchor = kMiddleLeft, .tag = box, .name = kBoxNames[box]},
            engine::CheckBoxPictures{.box = "ui/common/box.png", .mark = "ui/common/boxcheck.png"},
            store.GetInteger(kStoreSection, StoreKey(box), 0) != 0);
        check.onChange = [this, box](bool checked) { mandateCheckBoxStateEvent(box, checked); };
        m_Boxes[box] = &check;
        addText(gain.pill, origin + gain.pillX);
    }
    g_UiBase.CloseCommSettingFile(false);

    auto& panel = AddPicture(*this, "ui/setting/mandate/box.png", {}, kCenter);
    panel.SetPosition({width / 2, panel.Height() / 2 + 115});
    panel.SetScale(1.03f, 1);
    for (const Explanation& line : kExplanations) {
        AddLabel(*this, {.text = line.text,
                         .at = {line.x, line.y},
                         .anchor = kMiddleLeft,
                         .look = {kTextSize, line.gain ? kGainColor : kDialogTextColor},
                         .z = 1});
    }

    const auto onButton = [this](int tag) { mandateBtnCallBackFunc(tag); };
    AddButton(*this,
              {.title = " Xác định ",
               .at = {width / 2 - 150, 60},
               .anchor = kCenter,
               .look = kPageButton,
               .tag = kConfirmTag},
              onButton);
    AddButton(
        *this,
        {.title = " Huỷ ", .at = {width / 2 + 150, 60}, .anchor = kCenter, .look = kPageButton, .tag = kCancelTag},
        onButton);
}

void KuiMandatePage::mandateBtnCallBackFunc(int tag) {
    if (tag != kConfirmTag) return SetVisible(false);
    std::array<bool, 3> gains{};
    for (int box = 0; box < 3; ++box) gains[box] = m_Boxes[box]->IsChecked();
    const KUiImmediateInfo quickUse = m_Shell.GetGameData(GD_IMMEDIATE_ITEMS);
    if (const auto value = MandateValue(gains, quickUse.auraSkill)) m_Shell.OperationRequest(OP_MANDATE, *value);
    if (onConfirm) onConfirm();
}

// The choice takes effect on " Xác định "; until then the boxes only remember it.
void KuiMandatePage::mandateCheckBoxStateEvent(int box, bool checked) {
    KIniFile& store = g_UiBase.GetCommSettingFile();
    store.WriteInteger(kStoreSection, StoreKey(box), checked ? 1 : 0);
    g_UiBase.CloseCommSettingFile(true);
}
