/*
 * Builds the system window from a catalog, a settings page and a mandate page, stacked on one
 * shade. All three are created at once; choosing the settings reveals that page and removes the
 * other two for good. Tables describe the settings controls, and each slider and check box carries
 * its option number as its tag. A change goes through sliderEvent or checkBoxStateEvent, which
 * update the core's option first and write it to the settings file last. SelectTab keeps the two
 * tabs' visible and touchable state together.
 */
#include "ui/misc/options.h"

#include <string>

#include "base/ini_file.h"
#include "core/client_callback.h"
#include "core/options.h"
#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/widgets/button.h"
#include "ui/base/popup_layer.h"
#include "ui/base/ui_base.h"
#include "ui/misc/entrustment.h"

namespace {

constexpr engine::Rgba kShadeColor{112, 128, 144, 150};
// The mandate page lies over the catalog, so it can be shown without hiding what is beneath.
constexpr int kCatalogZ = 0, kSettingsZ = 1, kMandateZ = 2;

// The catalog's buttons.
constexpr int kCloseTag = 1;
// These four must stay consecutive and in the order of the catalog's titles, because
// AddCatalogPage computes each tag as kSettingsTag plus the row.
constexpr int kSettingsTag = 2, kBackTag = 3, kMandateTag = 4, kQuitTag = 5;
// The settings page's buttons.
constexpr int kGeneralTabTag = 2, kPictureTabTag = 3, kDeleteAccountTag = 4, kDefaultsTag = 5;
// Tags of the labels inside the tab buttons, by which SelectTab finds them again to recolor them.
constexpr int kGeneralTitleTag = 100, kPictureTitleTag = 101;

constexpr float kTextSize = 22;
constexpr Color kGeneralBoxColor = kInkColor;
constexpr Color kSelectedTabColor = kPromptColor;

constexpr ButtonLook kCatalogButton{"ui/setting/system_catalog/btn_normal.png",
                                    "ui/setting/system_catalog/btn_click.png"};
constexpr ButtonLook kSettingsButton{"ui/setting/btn_normal.png", "ui/setting/btn_click.png"};
constexpr ButtonLook kTabButton{"ui/setting/tab-normal.png", "ui/setting/tab-click.png"};

// The percent of a slider is 0 to 100; a check box stores 1 or 0.
constexpr float kPercent = 0.01f;

// One slider with its caption. Both x values count from the page's left edge or, with rightHalf,
// from its middle, so a textX of -45 starts the caption 45 left of the middle. The ball is the
// picture of the knob.
struct SliderRow {
    int option;
    std::string_view ball;
    std::string_view text;
    bool rightHalf;  // x from the page's middle
    float textX, sliderX, fromTop;
};

constexpr SliderRow kSliders[] = {
    {OPTION_MUSIC_VOLUME, "ui/setting/nen-btn.png", " Nền ", false, 125, 370, 165},
    {OPTION_EFFECTS_VOLUME, "ui/setting/nhac-btn.png", " Nhạc ", true, -45, 195, 165},
    {OPTION_PLAYERS_SHOWN, "ui/setting/nguoichoi-btn.png", " Người chơi ", false, 125, 370, 275},
    {OPTION_MAP_ZOOM, "ui/setting/thu-phong-btn.png", " Thu phóng ", true, -45, 195, 275},
};

// The settings page's tabs, headers and footer buttons; y from the page's top, x from its left or its middle.
struct TabRow {
    // Doubles as the text of a child label, not of the button itself, so that its color can follow
    // the selected tab.
    std::string_view title;
    float fromTop;
    int tag, titleTag;
};

constexpr TabRow kGeneralTabRow{" Chung ", 150, kGeneralTabTag, kGeneralTitleTag};
constexpr TabRow kPictureTabRow{" Hình ảnh ", 230, kPictureTabTag, kPictureTitleTag};

struct HeaderRow {
    std::string_view text;
    float fromTop;
};

constexpr HeaderRow kHeaders[] = {{" Âm thanh ", 115}, {" Tùy chọn khác ", 220}};

// A button at the foot of the page. All of them share kFooterY, which counts from the bottom,
// unlike the fromTop values of the other tables.
struct FooterRow {
    std::string_view title;
    bool rightHalf;
    float x;
    int tag;
};

constexpr FooterRow kFooter[] = {
    {" Xóa tài khoản ", false, 125, kDeleteAccountTag},
    {" Mặc định ", true, 175, kDefaultsTag},
};
constexpr float kFooterY = 110;

// One check box with its caption. The general flag decides more than the tab: AddCheckBox also
// takes the anchor, the gap before the text, the text color and the list that holds the box from
// it.
struct BoxRow {
    int option;
    std::string_view text;
    bool general;    // else on the picture tab
    bool rightHalf;  // x from the page's middle
    float x, fromTop;
};

constexpr BoxRow kBoxes[] = {
    {OPTION_SHOW_ATTACK_RANGE, " Hiển thị tầm đánh ", true, false, 127, 345},
    {OPTION_ANIMATED_SCENERY, " Mở hoạt cảnh (Cần cấu hình cao) ", true, false, 127, 405},
    {OPTION_COMPARE_EQUIPMENT, " Mở so sánh trang bị ", true, true, -20, 345},
    {OPTION_HIDE_PLAYERS, " Tất cả người chơi bị ẩn ", false, false, 210, 120},
    {OPTION_HIDE_TITLES, " Tất cả danh hiệu bị ẩn ", false, false, 210, 190},
    {OPTION_HIDE_SKILLS, " Tất cả kỹ năng bị ẩn ", false, false, 210, 260},
    {OPTION_HIDE_SCENERY, "Tất cả ngoại cảnh bị ẩn", false, true, 30, 120},
    {OPTION_HIDE_NPCS, " Tất cả NPC bị ẩn ", false, true, 30, 190},
    {OPTION_UNIFORM_SKILLS, " Tất cả kỹ năng giống nhau ", false, true, 30, 260},
    {OPTION_UNIFORM_PLAYERS, " Tất cả người chơi giống nhau ", false, false, 210, 330},
};

// A failure to write leaves the option changed for this run only.
void StoreOption(int option, int value) {
    // The key is the option's number written as text, so giving an option another number would cut
    // it off from the value already stored.
    g_UiBase.GetCommSettingFile().WriteInteger("Options", std::to_string(option), value);
    g_UiBase.CloseCommSettingFile(true);
}

}  // namespace

KuiOptions::KuiOptions(iCoreShell& shell, IGameSceneView& scene)
    : KuiWindow(TouchPolicy::Modal), m_Scene(scene), m_Shade(Add<engine::ColorLayer>(kShadeColor)) {
    AddCatalogPage();
    AddSettingsPage();
    m_pMandate = &m_Shade.Add<KuiMandatePage>({.at = VisibleSize().Center(), .z = kMandateZ}, shell);
    // Confirming on the mandate page closes this whole window, not just that page.
    m_pMandate->onConfirm = [this] { closePopLayer(); };
}

// ---- The catalog

void KuiOptions::AddCatalogPage() {
    auto& page =
        m_Shade.Add<engine::Sprite>({.at = VisibleSize().Center(), .z = kCatalogZ}, "ui/setting/system_catalog/bg.png");
    m_pCatalog = &page;
    const float width = page.Width();
    const float height = page.Height();
    AddLabel(page,
             {.text = " Danh Mục Hệ Thống ", .at = {width - 165, height - 30}, .anchor = kCenter, .look = kTitleText});
    // Every button on the page shares this handler and is told apart by its tag alone.
    const auto onButton = [this](int tag) { buttonCallBackFunc(tag); };
    AddButton(page, {.at = {width - 15, height - 15}, .anchor = kCenter, .look = kCloseButton, .tag = kCloseTag},
              onButton);
    constexpr std::string_view kTitles[] = {" Tùy chọn ", " Trở lại ", " Uỷ thác rời mạng ", " Thoát "};
    // Row 0 gets tag 2 at 120 below the top, and row 3 gets tag 5 at 120 + 3 * 77 = 351 below it.
    for (int row = 0; row < 4; ++row) {
        AddButton(page,
                  {.title = kTitles[row],
                   .at = {width / 2, height - 120 - 77.0f * row},
                   .anchor = kCenter,
                   .look = kCatalogButton,
                   .tag = kSettingsTag + row},
                  onButton);
    }
}

void KuiOptions::buttonCallBackFunc(int tag) {
    switch (tag) {
        case kCloseTag: return closePopLayer();
        case kSettingsTag:
            // Undoes the switching off at the end of AddSettingsPage. The general tab is the one
            // already selected, so only its boxes are turned on.
            setTouchEnableOptionsCommonTab(true);
            m_pSettings->SetVisible(true);
            m_pMandate->RemoveFromParent();
            // The pointers are cleared along with the removal, so nothing can reach the pages that
            // are gone. There is no way back to the catalog from here; the settings page can only
            // be closed.
            m_pMandate = nullptr;
            m_pCatalog->RemoveFromParent();
            m_pCatalog = nullptr;
            return;
        case kBackTag:
        case kQuitTag: m_Scene.NotifyToQuitGame(); return closePopLayer();
        case kMandateTag:
            if (m_pMandate) m_pMandate->SetVisible(true);
            return;
    }
}

// ---- The settings page

void KuiOptions::AddSettingsPage() {
    auto& page = m_Shade.Add<engine::Sprite>({.at = VisibleSize().Center(), .z = kSettingsZ}, "ui/setting/bg.png");
    page.SetVisible(false);
    m_pSettings = &page;
    const float width = page.Width();
    const float height = page.Height();
    AddLabel(page, {.text = " Cài đặt ", .at = {width / 2 - 10, height - 40}, .anchor = kCenter, .look = kTitleText});

    // Each tab's controls hang on a group of the page's own size, so rows can use page coordinates
    // and changing tabs only swaps which group is visible.
    m_pGeneralGroup = &page.Add<engine::Node>();
    m_pPictureGroup = &page.Add<engine::Node>();
    m_pGeneralGroup->SetSize(page.GetSize());
    m_pPictureGroup->SetSize(page.GetSize());
    m_pPictureGroup->SetVisible(false);

    const auto onButton = [this](int tag) { settingBtnCallBackFunc(tag); };
    auto& close = AddButton(
        page, {.at = {width - 100, height - 30}, .anchor = kCenter, .look = kCloseButton, .tag = kCloseTag}, onButton);
    close.SetScale(1.2f);
    // Adds a tab whose right edge lies 100 from the page's right side, with its title as a tagged
    // child label. It returns the button because SelectTab needs both tabs later.
    const auto addTab = [&](const TabRow& row) {
        auto& tab = AddButton(
            page,
            {.at = {width - 100, height - row.fromTop}, .anchor = kMiddleRight, .look = kTabButton, .tag = row.tag},
            onButton);
        AddLabel(tab, {.text = row.title,
                       .at = tab.GetSize().Center() - Vec2{3, 3},
                       .anchor = kCenter,
                       .look = kWhiteLabelText,
                       .tag = row.titleTag});
        return &tab;
    };
    m_pGeneralTab = addTab(kGeneralTabRow);
    m_pPictureTab = addTab(kPictureTabRow);
    // The footer buttons belong to the page and not to a group, so they stay in view on both tabs.
    for (const FooterRow& row : kFooter) {
        const float origin = row.rightHalf ? width / 2 : 0;
        AddButton(page,
                  {.title = row.title,
                   .at = {origin + row.x, kFooterY},
                   .anchor = kMiddleLeft,
                   .look = kSettingsButton,
                   .tag = row.tag},
                  onButton);
    }
    for (const HeaderRow& row : kHeaders) {
        AddLabel(*m_pGeneralGroup, {.text = row.text,
                                    .at = {125, height - row.fromTop},
                                    .anchor = kMiddleLeft,
                                    .look = {24, kFrameTitleColor}});
    }
    for (const SliderRow& row : kSliders) {
        const float origin = row.rightHalf ? width / 2 : 0;
        const float y = height - row.fromTop;
        AddLabel(*m_pGeneralGroup,
                 {.text = row.text, .at = {origin + row.textX, y}, .anchor = kMiddleLeft, .look = kValueText});
        // The slider starts from the core's current value. Its handler is attached only
        // afterwards, so building the page does not store the option again.
        auto& slider = m_pGeneralGroup->Add<engine::Slider>(
            {.at = {origin + row.sliderX, y}, .tag = row.option},
            engine::SliderPictures{.track = "ui/setting/ghi_2.png", .fill = "ui/setting/xanh_2.png", .knob = row.ball},
            GetCoreOption(row.option));
        slider.onChange = [this, option = row.option](int percent) { sliderEvent(option, percent); };
    }
    for (const BoxRow& row : kBoxes) {
        const float origin = row.rightHalf ? width / 2 : 0;
        engine::Node& group = row.general ? *m_pGeneralGroup : *m_pPictureGroup;
        AddCheckBox(group, row.option, {origin + row.x, height - row.fromTop}, row.text, row.general);
    }
    // Has to come after everything above, as it uses both tabs, their titles, both groups and the
    // filled lists of boxes.
    SelectTab(true);
    // The page is still hidden behind the catalog, so the boxes that SelectTab has just enabled
    // are switched off until the page is opened.
    setTouchEnableOptionsCommonTab(false);
}

engine::CheckBox& KuiOptions::AddCheckBox(engine::Node& group, int option, Vec2 at, std::string_view text,
                                          bool general) {
    auto& box = group.Add<engine::CheckBox>(
        {.at = at, .anchor = general ? kMiddleLeft : kCenter, .tag = option},
        engine::CheckBoxPictures{.box = "ui/common/box.png", .mark = "ui/common/boxcheck.png"},
        GetCoreOption(option) != 0);
    // A new box takes no touches; SelectTab later enables the list it belongs to.
    box.SetTouchEnabled(false);
    // The box's own new state is ignored: checkBoxStateEvent flips the core's value and sets the
    // box from that.
    box.onChange = [this, option](bool) { checkBoxStateEvent(option); };
    // Both formulas leave a gap of 5 after the box. A general box is placed by its left edge: if
    // 40 wide, its text starts at 20 + 25 = 45. A picture box is placed by its center, so its text
    // starts at 20 + 5 = 25, again 5 past the right edge.
    const float textX = general ? at.x + box.Width() / 2 + 25 : at.x + box.Width() / 2 + 5;
    AddLabel(group, {.text = text,
                     .at = {textX, at.y},
                     .anchor = kMiddleLeft,
                     .look = {kTextSize, general ? kGeneralBoxColor : kDialogTextColor}});
    (general ? m_GeneralBoxes : m_PictureBoxes).push_back(&box);
    return box;
}

void KuiOptions::settingBtnCallBackFunc(int tag) {
    switch (tag) {
        case kCloseTag: return closePopLayer();
        case kGeneralTabTag:
            // Pressing the tab that is already open changes nothing.
            if (!m_bGeneralTab) SelectTab(true);
            return;
        case kPictureTabTag:
            if (m_bGeneralTab) SelectTab(false);
            return;
        case kDeleteAccountTag: return featureDeveloping();
        case kDefaultsTag: {
            auto& popup = Adopt(std::make_unique<PopupLayer>("ui/attribute_btn_1.png", Size{520, 150}),
                                {.z = kChildWindowZ, .tag = kPopupTag});
            popup.setTitle("Xóa thiết lập kỹ năng", 16, kTitleColor);
            popup.setContentText("Bạn chắc chắn muốn xóa bỏ thiết lập các kỹ năng hiện tại?", 14, 50, 100);
            popup.addButton(kTextButton, "Hủy bỏ", kCancelChoice, 14);
            popup.addButton(kTextButton, "Đồng ý", kConfirmChoice, 14);
            // Nothing is removed when the button is pressed. The popup reports the choice as it
            // closes, and any choice but kConfirmChoice leaves the skill settings alone.
            popup.onClose = [this](int choice) {
                if (choice == kConfirmChoice) m_Scene.RemoveSkillSettings();
            };
            return;
        }
    }
}

void KuiOptions::SelectTab(bool general) {
    // The flag, highlights, title colors, visible group and touchable boxes all change here
    // together. Changing one of them elsewhere would let the page show one tab while the boxes of
    // the other react.
    m_bGeneralTab = general;
    m_pGeneralTab->SetHighlighted(general);
    m_pPictureTab->SetHighlighted(!general);
    // The lookup relies on addTab having given each title label its tag; the result is used
    // without a test.
    m_pGeneralTab->FindByTag(kGeneralTitleTag)->SetColor(general ? kSelectedTabColor : kTitleColor);
    m_pPictureTab->FindByTag(kPictureTitleTag)->SetColor(general ? kTitleColor : kSelectedTabColor);
    m_pGeneralGroup->SetVisible(general);
    m_pPictureGroup->SetVisible(!general);
    setTouchEnableOptionsCommonTab(general);
    setTouchEnableOptionsImageTab(!general);
}

void KuiOptions::setTouchEnableOptionsCommonTab(bool on) {
    // Covers the check boxes only; the sliders on the same tab are not in this list.
    for (engine::CheckBox* box : m_GeneralBoxes) box->SetTouchEnabled(on);
}

void KuiOptions::setTouchEnableOptionsImageTab(bool on) {
    for (engine::CheckBox* box : m_PictureBoxes) box->SetTouchEnabled(on);
}

// ---- What the controls do

void KuiOptions::sliderEvent(int option, int percent) {
    // The core gets the value first, then whatever must react at once, and the file last. The two
    // volumes are scaled from percent to a fraction, so 75 becomes 0.75, while the map zoom is
    // passed on as a percent.
    SetCoreOption(option, percent);
    switch (option) {
        case OPTION_MUSIC_VOLUME:
            engine::Audio::Instance().SetMusicVolume(static_cast<float>(percent) * kPercent);
            break;
        case OPTION_EFFECTS_VOLUME:
            engine::Audio::Instance().SetEffectsVolume(static_cast<float>(percent) * kPercent);
            break;
        case OPTION_MAP_ZOOM: m_Scene.SetMapZoom(percent); break;
        default: break;  // the core reads the option
    }
    StoreOption(option, percent);
}

// Box and option stay in step whatever the box did on its own.
void KuiOptions::checkBoxStateEvent(int option) {
    // Any value other than 0 counts as checked and turns into 0; 0 turns into 1.
    const int value = GetCoreOption(option) == 0 ? 1 : 0;
    SetCoreOption(option, value);
    // Only the option number is known here, so both lists are searched for boxes that carry it as
    // their tag.
    for (auto* boxes : {&m_GeneralBoxes, &m_PictureBoxes}) {
        for (engine::CheckBox* box : *boxes) {
            if (box->Tag() == option) box->SetChecked(value != 0);
        }
    }
    StoreOption(option, value);
}

// The message is a game text and so is given in the game's encoding, unlike the page's own labels,
// which are passed as plain literals.
void KuiOptions::featureDeveloping() { PostSystemMessage("Tính năng đang phát triển!"_tcvn); }
