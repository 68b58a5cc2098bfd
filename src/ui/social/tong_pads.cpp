/*
 * Builds the guild window's two modal forms, a pad for one line of text and a sheet with three
 * choices, and the choice button that the window shares. Each constructor works from the
 * background inwards and stops at a missing picture, so later widgets may be absent and their
 * pointers null. The pad closes with a tag and leaves its text to be read in onClose. The sheet
 * first records the choice when a button is released, then checks it together with the name on
 * confirm, and closes without passing the choice on.
 */
#include "ui/social/tong_pads.h"

#include "core/client_callback.h"
#include "engine/widgets/edit_box.h"

namespace {

constexpr float kBackgroundScale = 1.5f;
constexpr Color kYellowText{255, 255, 0};
constexpr Color kWhiteText{255, 255, 255};
constexpr float kTitleSize = 12;
constexpr float kEditTextSize = 24;
constexpr size_t kMaxNameBytes = 31;

engine::Sprite& AddScaledBackground(engine::Node& window, const engine::Picture& picture) {
    auto& background = AddPicture(window, picture, VisibleSize().Center(), kCenter);
    background.SetScale(kBackgroundScale);
    return background;
}

// The label's box starts at x 0 and is as wide as the background, which is what centres a title of
// any length.
void AddTitle(engine::Node& background, DisplayView title) {
    AddLabel(background, {.text = title,
                          .at = {0, background.Height() - 22},
                          .look = OutlinedText(kTitleSize, kYellowText),
                          .box = {background.Width(), 0},
                          .align = Align::Center,
                          .z = 1});
}

// A negative maxLength becomes 0 before the cast; cast directly, -1 would turn into the largest
// size_t.
engine::EditBox& AddEditBox(engine::Node& background, Size size, Vec2 at, int maxLength) {
    return background.Add<engine::EditBox>(
        {.at = at}, engine::EditBoxOptions{.size = size,
                                           .style = OutlinedText(kEditTextSize, kYellowText).Style(),
                                           .maxLength = static_cast<size_t>(maxLength > 0 ? maxLength : 0)});
}

// A button of two frames of a sprite file; none when a frame is missing.
engine::Button* AddSprButton(engine::Node& parent, std::string_view sprite, int pressedFrame, Vec2 centre,
                             std::function<void()> onTap) {
    const auto pictures = SprButtonPictures(sprite, 0, pressedFrame);
    // The null result lets the caller stop building the form.
    if (!pictures) return nullptr;
    auto& button = parent.Add<engine::Button>({.at = centre, .anchor = kCenter}, *pictures);
    button.onTap = std::move(onTap);
    return &button;
}

// The name is cut after the conversion to the game's text, so the 31 counts the bytes of that text
// and not of UTF-8. A missing box gives an empty name, which the callers treat like one not filled
// in.
GameText NameOf(const engine::EditBox* box) {
    GameText name = box ? utf2tcvn(box->Text()) : GameText();
    if (name.size() > kMaxNameBytes) name.resize(kMaxNameBytes);
    return name;
}

}  // namespace

KuiTongGetString::KuiTongGetString(bool editable, DisplayView title, DisplayView placeholder, int kept, int maxLength,
                                   int resultTag)
    : KuiWindow(TouchPolicy::Modal), m_nResultTag(resultTag), m_nMaxLength(maxLength), m_nKept(kept) {
    const engine::Picture picture = SprPicture("\\spr\\Ui3\\特殊对话条\\输入文字条2.spr"_gbk);
    if (!picture) return;
    engine::Sprite& background = AddScaledBackground(*this, picture);
    SetBackground(background);

    const float width = background.Width();
    auto& group = background.Add<engine::WidgetGroup>({.at = {0, 0}});
    // The buttons come before the title and the edit box, so a pad lacking either button never
    // gets a box to type in. If the first one fails, the second is not tried.
    if (!AddSprButton(group, "\\Spr\\Ui3\\特殊对话条\\输入文字条－确定.spr"_gbk, 1, {width / 2 - 28, 14},
                      [this] { Confirm(); }) ||
        !AddSprButton(group, "\\Spr\\Ui3\\特殊对话条\\输入文字条－取消.spr"_gbk, 1, {width / 2 + 28, 14},
                      [this] { Cancel(); })) {
        return;
    }
    AddTitle(background, title);
    auto& box = AddEditBox(group, {112, 24}, {57, 50}, m_nMaxLength);
    box.SetPlaceholder(placeholder);
    box.SetEnabled(editable);
    m_pEditBox = &box;
}

// Without an edit box the text is empty, so a caller need not ask whether the pad was fully built.
DisplayText KuiTongGetString::Text() const { return m_pEditBox ? m_pEditBox->Text() : DisplayText(); }

// An empty line is confirmed like any other; judging the text is left to whoever handles onClose.
void KuiTongGetString::Confirm() { closePopLayer(m_nResultTag); }
void KuiTongGetString::Cancel() { closePopLayer(kNoChoice); }

// ---- The guild form

namespace {

// titles and codes run in parallel by button tag, so they must be reordered together. Releasing
// button 1 yields code 3 when founding and code 1 when appointing.
struct ChoiceRow {
    DisplayView titles[3];
    int codes[3];
};

constexpr ChoiceRow kCreateChoices{{"Chính phái", "Trung lập", "Tà phái"}, {1, 3, 2}};
// These codes are the list kinds of tong_info.h: 2 for elders, 1 for captains, 0 for members.
constexpr ChoiceRow kAppointChoices{{"Trưởng lão", "Đội trưởng", "Môn đệ"}, {2, 1, 0}};
constexpr ButtonLook kSelectButton{"ui/btn_sel_1.png", "ui/btn_sel_2.png"};
constexpr float kChoiceX[3] = {32, 90, 148};

// Any other type has no row: the sheet's buttons then get empty titles and releasing them records
// no choice.
const ChoiceRow* ChoicesOf(int type) {
    switch (type) {
        case RESULT_TYPE_CREATE: return &kCreateChoices;
        case RESULT_TYPE_APPOINT: return &kAppointChoices;
        default: return nullptr;
    }
}

}  // namespace

// The tap function is empty because callers set onTouch on the returned button and follow the
// touch phase by phase.
engine::Button& AddTongChoice(engine::Node& parent, DisplayView title, Vec2 at, int tag) {
    auto& button = AddButton(
        parent,
        {.title = title, .at = at, .anchor = kCenter, .look = kSelectButton, .titleLook = {14, kWhiteText}, .tag = tag},
        std::function<void()>{});
    button.SetScale(0.8f);
    return button;
}

KuiTongSheet::KuiTongSheet(int type, DisplayView title, DisplayView text, int first, int second)
    : KuiWindow(TouchPolicy::Modal), m_nType(type), m_nFirst(first), m_nSecond(second) {
    const engine::Picture picture("ui/tongsheet.png");
    if (!picture) return;
    engine::Sprite& background = AddScaledBackground(*this, picture);
    SetBackground(background);

    AddTitle(background, title);
    auto& group = background.Add<engine::WidgetGroup>({.at = {0, 0}});
    auto& box = AddEditBox(group, {160, 24}, {88, 100}, 0);
    box.SetText(text);
    // The name can be typed when founding; when appointing it is the chosen member's and stays
    // fixed.
    box.SetEnabled(type == RESULT_TYPE_CREATE);
    m_pEditBox = &box;

    const ChoiceRow* choices = ChoicesOf(type);
    for (int tag = 0; tag < 3; ++tag) {
        auto& button = AddTongChoice(group, choices ? choices->titles[tag] : DisplayView(), {kChoiceX[tag], 60}, tag);
        button.onTouch = [this, tag](engine::TouchPhase phase) { oktouchEvent(tag, phase); };
        m_pChoices[tag] = &button;
    }

    const float width = background.Width();
    const auto cancel = SprButtonPictures("\\Spr\\Ui3\\帮派\\帮派创建-取消.spr"_gbk, 0, 2);
    // The confirm pictures are tried only if the cancel pictures loaded, so the one test below
    // covers both, and the sheet gets both buttons or neither.
    const auto confirm = cancel ? SprButtonPictures("\\Spr\\Ui3\\帮派\\帮派创建-确定.spr"_gbk, 0, 2) : std::nullopt;
    if (!confirm) return;
    auto& cancelButton = group.Add<engine::Button>({.anchor = kCenter, .tag = kCancelTag}, *cancel);
    // Set after the button exists, as its width is needed. Each button sits half its own width
    // from the middle, so their edges meet there: on a background 300 wide, buttons 60 wide are
    // centred at 180 and 120.
    cancelButton.SetPosition({width / 2 + cancelButton.Width() / 2, 13});
    cancelButton.onTap = [this] { buttonCallBackFunc(kCancelTag); };
    auto& confirmButton = group.Add<engine::Button>({.anchor = kCenter, .tag = kConfirmTag}, *confirm);
    confirmButton.SetPosition({width / 2 - confirmButton.Width() / 2, 13});
    confirmButton.onTap = [this] { buttonCallBackFunc(kConfirmTag); };
}

void KuiTongSheet::oktouchEvent(int tag, engine::TouchPhase phase) {
    // Rejects tags outside 0 to 2 and buttons that were not built.
    if (!ChoiceButton(tag)) return;
    engine::Button& touched = *m_pChoices[tag];
    switch (phase) {
        case engine::TouchPhase::Began: touched.Title().SetColor(kYellowText); break;
        case engine::TouchPhase::Moved: touched.Title().SetColor(kWhiteText); break;
        case engine::TouchPhase::Ended:
            // All titles turn white before the touched one turns yellow, so a single choice stands
            // out. Reaching this phase is what records a code; the others change colours at most.
            for (engine::Button* button : m_pChoices) button->Title().SetColor(kWhiteText);
            touched.Title().SetColor(kYellowText);
            if (const ChoiceRow* choices = ChoicesOf(m_nType)) m_nChoice = choices->codes[tag];
            break;
        case engine::TouchPhase::Cancelled: break;
    }
}

void KuiTongSheet::buttonCallBackFunc(int tag) {
    if (tag == kCancelTag) return closePopLayer();
    if (tag != kConfirmTag) return;
    if (m_nType == RESULT_TYPE_CREATE) {
        const GameText name = NameOf(m_pEditBox);
        // The camp is checked before the name, so a form lacking both shows one message, the one
        // about the camp.
        if (m_nChoice == kNoChoiceYet) return ShowSystemMessage("Xin mời chọn phe phái");
        if (name.empty()) return ShowSystemMessage("Xin mời nhập tên bang");
        // No request founds a guild: the form stays as it is.
    } else if (m_nType == RESULT_TYPE_APPOINT && m_nChoice != kNoChoiceYet) {
        // Appointing closes the sheet once a rank is chosen and the name is not empty; otherwise
        // the press has no effect and no message appears.
        if (!NameOf(m_pEditBox).empty()) closePopLayer();
    }
}

void KuiTongSheet::ShowSystemMessage(DisplayView text) const {
    // The message goes out in the game's text encoding, so the UTF-8 literal is converted first.
    CoreDataChanged(NTF_SYSTEM_MESSAGE, KSystemMessage{.text = utf2tcvn(text)});
}
