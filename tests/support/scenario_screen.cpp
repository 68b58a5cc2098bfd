// The scenario driver: looking at the screen and touching it.
#include <stdexcept>
#include <utility>

#include "base/string_util.h"
#include "engine/widgets/edit_box.h"
#include "scene/sprite_frames.h"
#include "support/build_paths.h"
#include "support/scenario_rig.h"

namespace support {
namespace {

using engine::Node;
using engine::TouchPhase;

// Counted on the frozen game clock through Advance, so it costs no such wait in real time.
constexpr int kRestMilliseconds = 300;

// The steps that act on the client come through here and end in an exception when none runs.
// ShownNodes asks Current() itself instead, and takes a missing client for an empty screen.
engine::Director& RunningDirector() {
    if (!engine::Director::Current()) throw std::logic_error("The client is not running");
    return engine::Director::Instance();
}

// A node without a size, such as a plain holder, cannot be clipped away.
bool IsClippedAway(const Node& node) {
    return !node.GetSize().IsEmpty() && node.UnclippedWorldBounds().GetSize().IsEmpty();
}

// The list keeps the order of the walk, on which both Nth and the choice of the last match in Find
// rest. A node that is clipped away is left out, yet the walk is told to go on from it as from a
// shown one.
std::vector<Node*> ShownNodes(const std::function<bool(const Node&)>& matches) {
    std::vector<Node*> found;
    Node* scene = engine::Director::Current() ? engine::Director::Instance().RunningScene() : nullptr;
    if (!scene) return found;
    scene->Walk([&](Node& node) {
        if (!node.IsVisible()) return false;
        if (matches(node) && !IsClippedAway(node)) found.push_back(&node);
        return true;
    });
    return found;
}

std::string TextOf(const Node& node) { return std::string(TrimText(node.ShownText())); }

// A node counts as within itself. A null root gives false for every node, so a caller that means
// the whole screen must test for null first, as Texts does.
bool IsWithin(const Node& node, const Node* root) {
    const Node* ancestor = &node;
    while (ancestor && ancestor != root) ancestor = ancestor->Parent();
    return ancestor != nullptr;
}

// An edit box that is hidden or clipped away is not found even while it is being edited. The
// static cast needs no check, because the predicate admits edit boxes only.
const engine::EditBox* EditedBox() {
    const auto edited = ShownNodes([](const Node& node) {
        const auto* box = dynamic_cast<const engine::EditBox*>(&node);
        return box && box->IsEditing();
    });
    return edited.empty() ? nullptr : static_cast<const engine::EditBox*>(edited.front());
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace

// Both sides are trimmed, so " 12 " finds a node showing "12". The predicate owns its copy, since
// the view may end before the target is used.
Target::Target(std::string_view text)
    : Target("the text " + Quoted(text),
             [wanted = std::string(TrimText(text))](const Node& node) { return TextOf(node) == wanted; }) {}

// Compares addresses and keeps a reference, so the node must outlive the target.
Target::Target(const Node& wanted)
    : Target("the given node", [&wanted](const Node& node) { return &node == &wanted; }) {}

Target::Target(std::string description, std::function<bool(const Node&)> matches)
    : m_description(std::move(description)), m_matches(std::move(matches)) {}

// The root is held by reference and must outlive the result. An index set earlier is kept but
// applied after the narrowing, so Nth(1).In(root) means the same as In(root).Nth(1): the second
// match inside the root.
Target Target::In(const Node& root) const {
    Target within = *this;
    within.m_description += " inside the given node";
    within.m_matches = [matches = m_matches, &root](const Node& node) {
        return matches(node) && IsWithin(node, &root);
    };
    return within;
}

Target Target::Nth(size_t index) const {
    Target one = *this;
    one.m_description += ", match " + std::to_string(index);
    one.m_index = index;
    return one;
}

std::vector<Node*> Target::FindAll() const {
    const auto nodes = ShownNodes(m_matches);
    if (!m_index) return nodes;
    // With two matches, Nth(2) gives an empty list, which Shows reports as lacking and Find as a
    // failure.
    return *m_index < nodes.size() ? std::vector{nodes[*m_index]} : std::vector<Node*>{};
}

// Texts stay in drawing order with their repeats, while pictures are sorted and named once each. A
// picture whose name does not end in ".png" is left out.
std::string DescribeScreen() {
    std::string texts;
    std::set<std::string> files;
    for (const Node* node : ShownNodes([](const Node&) { return true; })) {
        if (const std::string text = TextOf(*node); !text.empty()) texts += " " + Quoted(text);
        if (const std::string file = node->ShownPicture(); file.ends_with(".png")) files.insert(file);
    }
    std::string description = "Texts shown:" + texts + "\nPictures shown:";
    for (const std::string& file : files) description += " " + file;
    return description;
}

// ---- The screen

Target Scenario::TextWith(std::string_view part) {
    // Searches the untrimmed text, so blanks in the part count, unlike in a target made from a
    // plain text.
    return {"a text with " + Quoted(part),
            [part = std::string(part)](const Node& node) { return node.ShownText().find(part) != std::string::npos; }};
}

Target Scenario::Pic(std::string_view file) {
    return {"the picture " + Quoted(file),
            [file = std::string(file)](const Node& node) { return node.ShownPicture() == file; }};
}

// The frame is looked up when the target is made, so the packs must be readable by then. A wrong
// path or frame number throws here and cannot pass for a sprite that is merely not shown. The path
// is in GBK and is converted for the messages only.
Target Scenario::Spr(std::string_view path, int frame) {
    const SpriteFrame wanted = _getinidata.GetFrameTexture(SpriteName(path), frame);
    if (!wanted) throw std::runtime_error("The packs lack that frame of " + gbk2utf8(path));
    return {"the sprite " + Quoted(gbk2utf8(path)),
            [name = wanted.texture->Name()](const Node& node) { return node.ShownPicture() == name; }};
}

// Success carries a message too, so that EXPECT_FALSE can say what was on the screen.
testing::AssertionResult Scenario::Shows(const Target& target) const {
    if (Count(target) > 0) return testing::AssertionSuccess() << "the screen shows " << target.Description();
    return testing::AssertionFailure() << "the screen lacks " << target.Description() << "\n" << DescribeScreen();
}

Node& Scenario::Find(const Target& target, Caller caller) const {
    const auto nodes = target.FindAll();
    if (nodes.empty()) m_rig->Fail("The screen lacks " + target.Description(), caller);
    // Fail does not return, so the list has at least one node here.
    return *nodes.back();
}

engine::Vec2 Scenario::CenterOf(const Target& target, Caller caller) const {
    const Node& node = Find(target, caller);
    // A node without a size has no bounds to halve, so its origin is taken. Otherwise a node from
    // x = 100 to 200 that is cut off at 150 gives 125, and a tap lands on the part that shows.
    return node.GetSize().IsEmpty() ? node.ToWorld({}) : node.UnclippedWorldBounds().Center();
}

std::vector<std::string> Scenario::Texts(const Node* root) const {
    const auto hasText = [root](const Node& node) { return !TextOf(node).empty() && (!root || IsWithin(node, root)); };
    std::vector<std::string> texts;
    for (const Node* node : ShownNodes(hasText)) texts.push_back(TextOf(*node));
    return texts;
}

void Scenario::Screenshot(std::string_view name) {
    // A failed save marks the test as failed but lets it go on.
    EXPECT_TRUE(RunningDirector().SaveScreenshot(ScreenshotPath(name))) << "Cannot save the screenshot " << name;
}

// ---- Input

void Scenario::Press(Vec2 point, int finger) {
    // Remembered because Release is given no point, and because Hold picks a finger that is not in
    // the map.
    m_rig->fingers[finger] = point;
    RunningDirector().InputTouch(TouchPhase::Began, point, finger);
    RunFrames();
}

void Scenario::MoveTo(Vec2 point, int finger) {
    // at() throws for a finger that is not down, so a move needs a Press before it.
    m_rig->fingers.at(finger) = point;
    RunningDirector().InputTouch(TouchPhase::Moved, point, finger);
    RunFrames();
}

void Scenario::Release(int finger) {
    // Lifts the finger where it was last put; the entry must be read before it is erased.
    RunningDirector().InputTouch(TouchPhase::Ended, m_rig->fingers.at(finger), finger);
    m_rig->fingers.erase(finger);
    RunFrames();
}

void Scenario::TapAt(Vec2 point) { Hold(point, 0); }

// Takes the number after the highest in use: with fingers 0 and 2 down, it is 3. Even at 0
// milliseconds a frame runs between press and release.
void Scenario::Hold(Vec2 point, int milliseconds) {
    // A finger of its own, so that a test can tap while it holds another down.
    const int finger = m_rig->fingers.empty() ? 0 : m_rig->fingers.rbegin()->first + 1;
    Press(point, finger);
    Advance(milliseconds);
    Release(finger);
    // The answer to the release arrives after that step's own frame, so one more is needed to show
    // it.
    RunFrames();
}

void Scenario::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because Press already put the finger at the start. From x = 100 to 400 in 6
    // frames the stops are 150, 200 and so on to 400, so the last is the end point itself.
    for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * i / frames);
    Advance(kRestMilliseconds);
    Release();
    RunFrames();
}

// Uses fingers 0 and 1 without entering them in the rig's map, so neither may be held down by a
// Press at the time. Both go in one call, so that the client gets them together. From 100 to 220
// in 6 frames the distance grows by 20 a frame, 10 for each finger.
void Scenario::Pinch(Vec2 center, float fromDistance, float toDistance, int frames) {
    const auto touch = [&](TouchPhase phase, float distance) {
        const Vec2 half(distance / 2, 0);
        const engine::Finger both[] = {{0, center - half}, {1, center + half}};
        RunningDirector().InputTouches(phase, both);
        RunFrames();
    };
    touch(TouchPhase::Began, fromDistance);
    for (int i = 1; i <= frames; ++i) touch(TouchPhase::Moved, fromDistance + (toDistance - fromDistance) * i / frames);
    touch(TouchPhase::Ended, toDistance);
}

void Scenario::Type(std::string_view text) {
    if (!RunningDirector().Focus()) throw std::runtime_error("No edit box is being edited\n" + DescribeScreen());
    RunningDirector().InputText(text);
    RunFrames();
}

void Scenario::PressKey(engine::EditKey key) {
    RunningDirector().InputKey(key);
    // The first frame handles the key and brings the sandbox's answer, the second shows it.
    RunFrames(2);
}

void Scenario::Fill(const Target& box, std::string_view text, Caller caller) {
    Tap(box, caller);
    const auto* edited = EditedBox();
    if (!edited) m_rig->Fail("A tap on " + box.Description() + " began no editing", caller);
    // The tap may have put the cursor anywhere in the text; from the end, backspaces reach all of
    // it.
    RunningDirector().InputKey(engine::EditKey::End);
    // The size is read once, before the first backspace shortens the text.
    for (size_t left = edited->Text().size(); left > 0; --left) RunningDirector().InputKey(engine::EditKey::Backspace);
    Type(text);
    PressKey(engine::EditKey::Enter);
}

}  // namespace support
