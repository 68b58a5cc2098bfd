// Touch dispatch and the widgets, driven by synthetic input.
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

// Writes its name and the first letter of each phase that it hears of into the log.
struct Listener : Layer {
    // Refers to the fixture's log, so several listeners write into one string and their order can
    // be checked.
    std::string& log;
    std::string name;
    // The answer to Began: a listener that refuses hears nothing more of that touch.
    bool claims = true;
    std::function<void()> onBegan = [] {};

    Listener(std::string& sharedLog, std::string ownName, int priority, TouchMode mode = TouchMode::Swallowing)
        : log(sharedLog), name(ownName) {
        EnableTouch(priority, mode);
    }
    // The letters follow the order of the enumerators: Began, Moved, Ended, Cancelled. A listener
    // named H logs "Hb " for Began.
    void Note(TouchPhase phase) { log += name + "bmec"[static_cast<int>(phase)] + ' '; }
    // The comma operator notes the phase, runs the callback and returns claims, in that order.
    bool OnTouchBegan(const Touch&) override { return Note(Began), onBegan(), claims; }
    void OnTouchMoved(const Touch&) override { Note(Moved); }
    void OnTouchEnded(const Touch&) override { Note(Ended); }
    void OnTouchCancelled(const Touch&) override { Note(Cancelled); }
    // The number of touches comes first, so two fingers in one call log "2Xb ".
    void OnTouches(TouchPhase phase, std::span<const Touch> touches) override {
        log += std::to_string(touches.size());
        Note(phase);
    }
};

class InputTest : public EngineTest {
protected:
    // Empties the log as it reads it, so each check covers only what happened since the last one.
    std::string Heard() { return std::exchange(log, {}); }

    Button& AddButton(Node& parent, Vec2 at, const std::string& name) {
        auto& button = parent.Add<Button>({.at = at, .anchor = kBottomLeft}, Solid(40, 20, kWhite));
        button.onTap = [this, name] { log += name; };
        return button;
    }

    // 100 high, with ten rows of 30 that each hold a button.
    ListView& AddList() {
        // The list is 100 high and its content 300, so it scrolls from 0 to 200. Unscrolled, row 0
        // covers y 70 to 100, row 1 40 to 70 and row 2 10 to 40. The buttons reach to x 40; beyond
        // that a tap hits the bare row.
        auto& list = scene->Add<WidgetGroup>().Add<ListView>(Size(100, 100));
        for (int i = 0; i < 10; ++i) AddButton(list.AddItem<Layout>(Size(100, 30)), {0, 5}, "button ");
        list.onSelect = [this](int index) { log += std::to_string(index); };
        // The rows get their places in a frame, so one runs before the test touches them.
        director->RunFrame();
        return list;
    }

    std::string log;
};

TEST_F(InputTest, HandlersAreAskedByPriorityThenNewestFirstUntilOneSwallows) {
    scene->Add<Listener>(log, "X", -500, TouchMode::Multi);
    auto& low = scene->Add<Listener>(log, "L", 1);
    auto parent = std::make_unique<Listener>(log, "P", 0, TouchMode::Sharing);
    parent->Add<Listener>(log, "C", 0).claims = false;
    auto& window = scene->Adopt(std::move(parent));
    scene->Add<Listener>(log, "H", -1).claims = false;
    Tap({1, 1});
    // H and C refuse, so they hear no end. P claims but shares, so L is still asked; L swallows,
    // which leaves nothing for X. C is newer than P at the same priority and comes before it.
    EXPECT_EQ(Heard(), "Hb Cb Pb Lb Pe Le ");

    // Hiding the parent silences both P and its child C.
    window.SetVisible(false);
    low.claims = false;
    const Finger two[] = {{0, {1, 1}}, {1, {9, 9}}};
    // Each finger is offered to H and L in turn. Both refuse, so X gets the two together, after
    // them in spite of its lower priority number. Going to the background cancels the finger still
    // down.
    director->InputTouches(Began, two);
    director->InputTouch(Ended, {9, 9}, 1);
    director->EnterBackground();
    EXPECT_EQ(Heard(), "Hb Lb Hb Lb 2Xb 1Xe 1Xc ");
}

TEST_F(InputTest, HandlersMayComeAndGoDuringATouch) {
    auto& last = scene->Add<Listener>(log, "L", 2, TouchMode::Sharing);
    auto& doomed = scene->Add<Listener>(log, "D", 1);
    auto& first = scene->Add<Listener>(log, "F", 0, TouchMode::Sharing);
    // Changes the set of handlers while they are being asked. D is gone before its turn, N came
    // too late for this touch, and F hears no more after removing itself.
    first.onBegan = [&] {
        scene->Add<Listener>(log, "N", 5);
        doomed.RemoveFromParent();
        first.RemoveFromParent();
    };
    director->InputTouch(Began, {1, 1});
    director->InputTouch(Moved, {2, 2});
    // A listener switched off in the middle of a touch is told that it is cancelled, and misses
    // the later move and end.
    last.SetTouchEnabled(false);
    director->InputTouch(Moved, {3, 3});
    director->InputTouch(Ended, {3, 3});
    EXPECT_EQ(Heard(), "Fb Lb Lm Lc ");
}

TEST_F(InputTest, AGroupGivesATouchToItsTopmostWidgetAndAWindowAboveComesFirst) {
    auto& group = scene->Add<WidgetGroup>();
    AddButton(group, {0, 0}, "under");
    // Overlaps the first button from x 20 to 40. The plain node around it shows that the group
    // also finds widgets deeper in the tree.
    auto& top = AddButton(group.Add<Node>(), {20, 0}, "top");
    Tap({30, 10});
    EXPECT_EQ(Heard(), "top");

    std::vector<TouchPhase> phases;
    top.onTouch = [&](TouchPhase phase) { phases.push_back(phase); };
    // Goes from inside the button to outside it. Lifting there counts as a cancel, not as a tap.
    Drag({50, 10}, {150, 10}, 1);
    EXPECT_FALSE(top.IsPressed());
    director->InputTouch(Ended, {150, 10});
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled));

    // A disabled button lets the touch through to the one beneath. The second tap meets a disabled
    // group and logs nothing, so "under" appears once.
    top.SetEnabled(false);
    Tap({30, 10});
    group.SetTouchEnabled(false);
    Tap({30, 10});
    EXPECT_EQ(Heard(), "under");

    group.SetTouchEnabled(true);
    auto& modal = group.Add<Listener>(log, "M", kWidgetTouchPriority);
    AddButton(modal, {100, 0}, "own");
    AddButton(group, {0, 50}, "late");
    // This point is on the late button, yet the modal listener takes the touch. The next tap is on
    // the modal's own button, which gets it before the modal does.
    Tap({10, 60});
    Tap({110, 10});
    EXPECT_EQ(Heard(), "Mb Me own");
}

TEST_F(InputTest, CheckBoxesAndSlidersReportOnlyWhatTheFingerChanges) {
    auto& box = scene->Add<CheckBox>({.at = {10, 80}}, CheckBoxPictures{Solid(20, 20, kWhite), Solid(8, 8, kRed)});
    box.onChange = [&](bool checked) { log += checked ? "on " : "off "; };
    auto& slider = scene->Add<Slider>({.at = {100, 20}},
                                      SliderPictures{.track = Solid(100, 4, kWhite), .knob = Solid(20, 20, kRed)}, 30);
    slider.onChange = [&](int percent) { log += std::to_string(percent) + ' '; };

    // Set by code, so it changes the picture but logs nothing.
    box.SetChecked(true);
    EXPECT_TRUE(Shows(10, 80, kRed));
    Tap({10, 80});
    EXPECT_TRUE(Shows(10, 80, kWhite));
    // Clamped to 0, again without a report.
    slider.SetPercent(-5);
    // The track runs from x 50 to 150. Touching the knob at 42 means 0, which is no change. The
    // moves to 120 and 198 give 70 and 100, although the finger has left the slider's height by
    // then.
    Drag({42, 25}, {198, 90}, 2);
    EXPECT_EQ(Heard(), "off 70 100 ");
}

TEST_F(InputTest, AMenuActivatesTheItemOnWhichTheFingerLifts) {
    auto& menu = scene->Add<Menu>();
    auto& picture = menu.Add<PictureItem>({.at = {20, 20}}, ButtonPictures{Solid(20, 20, kWhite), Solid(20, 20, kRed)});
    auto& clear = menu.Add<MenuItem>({.at = {60, 20}}, Size(20, 20));
    // A fully transparent item can still be chosen.
    clear.SetOpacity(0);
    picture.onTap = [&] { log += "picture"; };
    clear.onTap = [&] {
        // The item's own menu is removed while its handler runs; the log entry after it shows that
        // the handler got to its end.
        menu.RemoveFromParent();
        log += "clear";
    };
    director->InputTouch(Began, {20, 20});
    EXPECT_TRUE(Shows(20, 20, kRed));
    // A second finger is ignored while the first holds the menu, so its lift on the other item
    // activates nothing.
    director->InputTouch(Began, {60, 20}, 1);
    director->InputTouch(Ended, {60, 20}, 1);
    director->InputTouch(Moved, {60, 20});
    EXPECT_TRUE(Shows(20, 20, kWhite));
    director->InputTouch(Ended, {60, 20});
    EXPECT_EQ(Heard(), "clear");
}

TEST_F(InputTest, AListSelectsOnATapAndScrollsOnADrag) {
    ListView& list = AddList();
    // Hits the button in row 1, which logs "button " and also selects 1. The next tap is on bare
    // row 2 and adds "2".
    Tap({10, 55});
    Tap({80, 25});
    EXPECT_EQ(Heard(), "button 12");

    // Moves up by 60 from a button in row 2. Scrolling takes the touch from that button, so it
    // does not report a tap. Holding still for 200 ms before lifting leaves no speed to glide on.
    Drag({10, 25}, {10, 85});
    Pass(200);
    director->InputTouch(Ended, {10, 85});
    Pass(200);
    EXPECT_EQ(Heard(), "");
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 60);

    // The list now covers y -50 to 50. At y 65 there is a scrolled-out button, which is neither
    // drawn nor touchable.
    list.Parent()->SetY(-50);
    EXPECT_TRUE(Shows(10, 35, kWhite));
    EXPECT_TRUE(Shows(10, 65, kBlack));
    Tap({10, 65});
    EXPECT_EQ(Heard(), "");

    list.RemoveItem(0);
    // Row 2 was selected, and its index drops by one with the row above it gone.
    EXPECT_EQ(list.SelectedIndex(), 1);
    list.RemoveAllItems();
    director->RunFrame();
    EXPECT_EQ(list.ScrollOffset(), 0);
    EXPECT_EQ(list.SelectedIndex(), ListView::kNoItem);
}

TEST_F(InputTest, AThrownListGlidesAndBouncesBackFromItsEnds) {
    ListView& list = AddList();
    // Scrolls by 80 in five frames and lifts at full speed, so the list goes on to its end at 200
    // and rests exactly there.
    Drag({80, 10}, {80, 90});
    director->InputTouch(Ended, {80, 90});
    Pass(100);
    EXPECT_GT(list.ScrollOffset(), 120);
    Pass(2000);
    EXPECT_EQ(list.ScrollOffset(), 200);

    list.ScrollToTop();
    Drag({80, 90}, {80, 10});
    // Past the end the list follows at half the finger's distance: 80 gives 40.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), -40);
    director->InputTouch(Ended, {80, 10});
    Pass(1000);
    EXPECT_EQ(list.ScrollOffset(), 0);
}

TEST_F(InputTest, AChildOutsideAnItemOfNoHeightSelectsThatItem) {
    ListView& list = AddList();
    // The item is a line at y 70 without height, and its button hangs below it at y 45 to 65, over
    // the next row. The tap has to select item 1, which owns the button, and not the row beneath
    // the finger.
    AddButton(list.InsertItem(1, std::make_unique<Layout>()), {55, -25}, "stray ");
    director->RunFrame();
    Tap({70, 55});
    EXPECT_EQ(Heard(), "stray 1");
}

TEST_F(InputTest, AnEditBoxComposesVietnameseAndCountsCharacters) {
    auto& box = scene->Add<EditBox>({.at = {100, 50}}, EditBoxOptions{.size = {120, 30}, .maxLength = 4});
    box.onBegin = [&] { log += "begin "; };
    box.onChange = [&] { log += box.Text().str() + ' '; };
    box.onEnd = [&] { log += "end "; };
    box.onReturn = [&] { log += "return"; };
    box.SetText("V");
    // Nothing is focused yet, so this text goes nowhere.
    director->InputText("ignored");

    Tap({100, 50});
    director->InputComposition("ie");
    // Replaces the composed "ie" and fills the box to its limit of 4.
    director->InputText("iet");
    director->InputKey(EditKey::Left);
    // The caret is after the e, so the two combining marks join it into one character. The text
    // stays 4 long, the x no longer fits, and Backspace then removes the whole letter with its
    // marks.
    director->InputText("\u0323\u0302x");
    director->InputKey(EditKey::Backspace);
    director->InputKey(EditKey::Enter);
    EXPECT_EQ(Heard(), "begin Viet Việt Vit end return");

    Tap({100, 50});
    director->InputComposition("ơ");
    // Tapping elsewhere keeps the unfinished composition as text before editing ends.
    Tap({5, 5});
    EXPECT_EQ(Heard(), "begin Vitơ end ");

    box.BeginEditing();
    box.RemoveFromParent();
    EXPECT_EQ(director->Focus(), nullptr);
}

TEST_F(InputTest, AnEditBoxFiltersNumbersAndHidesSecrets) {
    auto& box = scene->Add<EditBox>(EditBoxOptions{.size = {120, 30}, .mode = InputMode::Numeric, .hidden = true});
    box.BeginEditing();
    // Only the digits remain: a minus inside the number is dropped, while the leading one in "
    // -42x" below counts.
    director->InputText("1a-2\n3");
    EXPECT_EQ(box.IntValue(), 123);
    // Collects the text that is drawn, one bullet for each digit. The comma makes the visitor
    // return true, so the walk goes on.
    box.Walk([&](Node& node) { return log += node.ShownText(), true; });
    EXPECT_EQ(Heard(), "•••");

    // Empty text reads as 0, and a number too large for an int stops at the largest one.
    for (const auto& [text, value] : {std::pair{"", 0}, {" -42x", -42}, {"99999999999999999999999", 2147483647}}) {
        box.SetText(DisplayView(text));
        EXPECT_EQ(box.IntValue(), value);
    }
}

// The placeholder may be smaller than the text; what the keyboard is asked for is the focused box's own.
TEST_F(InputTest, AnEditBoxHasItsPlaceholdersSizeAndAsksTheKeyboardForItsKeys) {
    const KeyboardHints naming{.returnKey = ReturnKey::Send, .capitalization = Capitalization::Words};
    auto& box = scene->Add<EditBox>(EditBoxOptions{
        .size = {200, 30}, .style = {.size = 16}, .placeholder = "Tên", .placeholderSize = 10, .keyboard = naming});
    // Takes the size of the last label found in the box, or 0 if there is none.
    const auto shownSize = [&box] {
        float size = 0;
        box.Walk([&](Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node)) size = label->Style().size;
            return true;
        });
        return size;
    };
    EXPECT_EQ(shownSize(), 10);
    std::vector<std::optional<KeyboardRequest>> told;
    director->onKeyboard = [&told](const std::optional<KeyboardRequest>& wanted) { told.push_back(wanted); };
    box.BeginEditing();
    EXPECT_EQ(director->WantedKeyboard(), KeyboardRequest{.hints = naming});
    director->InputText("An");
    // The typed text replaces the placeholder and has the style's own size.
    EXPECT_EQ(shownSize(), 16);

    // A number box and a password box say so; the keyboard follows a box that turns hidden while it is typed in.
    auto& number = scene->Add<EditBox>(EditBoxOptions{.size = {200, 30}, .mode = InputMode::Numeric});
    number.BeginEditing();
    auto& secret = scene->Add<EditBox>(EditBoxOptions{.size = {200, 30}});
    secret.BeginEditing();
    EXPECT_EQ(director->WantedKeyboard(), KeyboardRequest{});
    secret.SetHidden(true);
    EXPECT_EQ(director->WantedKeyboard(), KeyboardRequest{.password = true});
    secret.EndEditing();
    EXPECT_EQ(director->WantedKeyboard(), std::nullopt);
    // The callback refers to the local vector, while the director lives on until TearDown.
    director->onKeyboard = {};
    EXPECT_THAT(told,
                testing::ElementsAre(KeyboardRequest{.hints = naming}, KeyboardRequest{.mode = InputMode::Numeric},
                                     KeyboardRequest{}, std::nullopt));
}

}  // namespace
}  // namespace engine
