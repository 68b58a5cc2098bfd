/*
 * Lays out a background, title, close button and container from one table row per dialog type, and
 * can add a column of tabs. The constructor must run first, as addDialogTabs places its strip on
 * the background and narrows the container already made. Touching a tab leads to tabCallBackFunc,
 * which switches the look of two tabs through setTabEnable before telling the owner through onTab.
 */
#include "ui/base/dialog_frame.h"

#include <utility>

namespace {

constexpr int kCloseTag = 1000;

// The rows below are filled by position and indexed by DIALOG_TYPE, so both the field order here
// and the row order there must be kept.
struct FrameLayout {
    std::string_view picture;
    // The point of the background that goes to the shifted screen centre. The left frame is held
    // by its middle right, 8 left of the centre, so it fills the left half.
    Vec2 anchor;
    float shift;  // from the screen's centre
    Vec2 title;
    Vec2 closeCorner;  // of the background and of the button alike
    Vec2 closeOffset;
    Rect container;
};

// By DIALOG_TYPE.
constexpr FrameLayout kFrames[] = {
    {"ui/popup/popup-full-bg.png", kCenter, 0, {300, 625}, kTopRight, {6, -89}, {38, 39, 1082, 559}},
    {"ui/popup/popup-left-bg.png", kMiddleRight, -8, {444, 620}, kTopLeft, {-6, -50}, {62, 28, 535, 575}},
    {"ui/popup/popup-right-bg.png", kMiddleLeft, 8, {169, 620}, kTopRight, {6, -50}, {62, 28, 535, 575}},
};

}  // namespace

KuiNewDialog::KuiNewDialog(std::string_view title, DIALOG_TYPE type) {
    const FrameLayout& layout = kFrames[type];
    m_pBackground = &AddPicture(*this, layout.picture, VisibleSize().Center() + Vec2(layout.shift, 0), layout.anchor);
    AddLabel(*m_pBackground, {.text = title,
                              .at = layout.title,
                              .anchor = kBottomCenter,
                              .look = kFrameTitleText,
                              .box = {196, 0},
                              .align = Align::Center,
                              .verticalAlign = VerticalAlign::Center});

    const Vec2 closeAt = m_pBackground->GetSize().At(layout.closeCorner) + layout.closeOffset;
    auto& close = m_pBackground->Add<engine::Button>({.at = closeAt, .anchor = layout.closeCorner, .tag = kCloseTag},
                                                     kFrameCloseButton.Load());
    close.onTouch = [this](engine::TouchPhase phase) {
        // Reacts to the press itself, not to the release; without an onClose nothing happens.
        if (phase == engine::TouchPhase::Began && onClose) onClose();
    };

    m_pContainer = &m_pBackground->Add<engine::Node>({.at = layout.container.Origin()});
    m_pContainer->SetSize(layout.container.GetSize());
}

void KuiNewDialog::addDialogTabs(std::span<const DialogTabItem> tabs, int selectedTag) {
    const Vec2 stripAt{m_pBackground->Width() - 55, m_pBackground->Height() / 2};
    auto& strip = AddPicture(*m_pBackground, "ui/popup/popup-tab-bg.png", stripAt, kMiddleRight);
    // Each call narrows the container again, even with no tabs, so call this once. A strip 100
    // wide takes a container of 1082 to 978.
    m_pContainer->SetSize({m_pContainer->Width() - strip.Width() - 4, m_pContainer->Height()});
    if (tabs.empty()) return;

    const engine::CheckBoxPictures pictures{.box = "ui/popup/popup-tab-normal.png",
                                            .mark = "ui/popup/popup-tab-selected.png",
                                            .pressedBox = "ui/popup/popup-tab-selected.png",
                                            .disabledBox = "ui/popup/popup-tab-disabled.png"};
    m_nCurrentTab = selectedTag;
    float top = strip.Height() - 32;
    for (int index = 0; const DialogTabItem& item : tabs) {
        // Ids 0, 7 and 0 give the tags 0, 7 and 2. Tags must differ, since setTabEnable changes
        // every tab that has the given one.
        const int tag = item.id != 0 ? item.id : index;
        auto& box = strip.Add<engine::CheckBox>({.at = {0, top}, .anchor = kTopLeft, .tag = tag}, pictures);
        box.onChange = [this, tag](bool) { tabCallBackFunc(tag); };
        auto& label = AddLabel(strip, {.text = item.title,
                                       .at = {box.Width() / 2, top},
                                       .anchor = kTopCenter,
                                       .look = kWhiteLabelText,
                                       .box = {box.Width() - 16, box.Height()},
                                       .align = Align::Center,
                                       .verticalAlign = VerticalAlign::Center});
        m_Tabs.push_back({tag, &box, &label});
        setTabEnable(tag, tag == selectedTag);
        top -= box.Height();
        ++index;
    }
}

// Changes only the look and the touch state: m_nCurrentTab stays and onTab is not called.
void KuiNewDialog::setTabEnable(int tag, bool selected) {
    for (const Tab& tab : m_Tabs) {
        if (tab.tag != tag) continue;
        tab.box->SetChecked(selected);
        // The selected tab takes no touch, so a second touch cannot untick it.
        tab.box->SetTouchEnabled(!selected);
        tab.label->SetColor(selected ? kPromptColor : kTitleColor);
    }
}

void KuiNewDialog::tabCallBackFunc(int tag) {
    if (tag == m_nCurrentTab) return;
    setTabEnable(tag, true);
    // The exchange stores the new tag and yields the old one, so the previous tab is cleared and
    // m_nCurrentTab is already current when onTab runs.
    setTabEnable(std::exchange(m_nCurrentTab, tag), false);
    if (onTab) onTab(tag);
}
