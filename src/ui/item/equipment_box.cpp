/*
 * Lays out equipment boxes on a parent node and keeps each box's picture, caption, worn item and
 * marks in step. Build makes the box pictures and must run before Set, which does nothing where it
 * finds none. Set records the pool index in m_Items and adds or removes nodes named after the
 * place. The lookups and Touch find those nodes again by name, so the parent's node tree is state
 * that they all share.
 */
#include "ui/item/equipment_box.h"

#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/item/item.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "scene/sprite_frames.h"
#include "ui/base/show_sprite.h"
#include "ui/base/vocabulary.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Drawing order in the parent: the clear square may lie under the icon, because touches are tested
// against its bounds and not by what is drawn on top.
constexpr int kTouchZ = 1;
constexpr int kIconZ = 2;
constexpr int kEnhanceMarkZ = 3;
constexpr int kAttribMarkZ = 4;
constexpr std::string_view kCaptionName = "caption";  // of the label on a box picture

// A magic level of this value marks an attribute generated at the top of its range.
constexpr int kTopMagicLevel = 25600;

constexpr std::string_view kMaleEnding = "_big_male.spr";
constexpr std::string_view kFemaleEnding = "_big_female.spr";
constexpr std::string_view kSprEnding = ".spr";

const std::string& AttribMarkFile() { return "\\Spr\\Ui4\\道具栏\\胸1.spr"_gbk; }
const std::string& EnhanceMarkFile() { return "\\Spr\\Ui4\\道具栏\\shen.spr"_gbk; }

// The path with its last `from` replaced by `to`; unchanged when it has none.
std::string ReplaceLast(std::string path, std::string_view from, std::string_view to) {
    const size_t at = path.rfind(from);
    if (at != std::string::npos) path.replace(at, from.size(), to);
    return path;
}

}  // namespace

bool HasAllMaxAttribs(const KItem& item) {
    if (item.m_aryMagicAttrib[0].nAttribType <= 0) return false;
    for (size_t slot = 0; slot < item.m_aryMagicAttrib.size(); ++slot) {
        const KMagicAttrib& attrib = item.m_aryMagicAttrib[slot];
        if (attrib.nAttribType <= 0) continue;
        // Either sign is enough. Types 3, 0, 8 pass when the first slot has its flag and the third
        // has flag 0 but level 25600; at level 25599 the third fails the whole item.
        if (attrib.nAtMaximum == 0 && item.m_nMagicLevels[slot] != kTopMagicLevel) return false;
    }
    return true;
}

engine::Picture EquipPicture(const KItem& item, bool male) {
    const auto fallback = [] { return engine::Picture(KGetIniData::getinidata_new(kDefaultItemImage).texture); };
    if (item.m_szImageName.empty()) return fallback();
    // Lower case comes first, so that the ".spr" ending is found below even in a name written with
    // capitals.
    std::string path = g_StrLower(item.m_szImageName);
    if (!item.m_bSexSpecific) {
        if (auto frame = KGetIniData::getinidata_one(path)) return frame.texture;
        return fallback();
    }
    // For a man, "robe.spr" is tried as "robe_big_male.spr" and then as "robe_big_female.spr"; for
    // a woman the order is reversed.
    const std::string own = ReplaceLast(path, kSprEnding, male ? kMaleEnding : kFemaleEnding);
    if (auto frame = KGetIniData::getinidata_one(own)) return frame.texture;
    const std::string other = ReplaceLast(path, kSprEnding, male ? kFemaleEnding : kMaleEnding);
    if (auto frame = KGetIniData::getinidata_new(other)) return frame.texture;
    return fallback();
}

// The parent and the table are held by reference and must outlive this object; the look is copied.
EquipmentBoxes::EquipmentBoxes(iCoreShell& shell, engine::Node& parent, const EquipBoxTable& table,
                               const EquipBoxLook& look, float top)
    : m_Shell(shell), m_Parent(parent), m_Table(table), m_Look(look), m_fTop(top) {}

void EquipmentBoxes::Build() {
    for (const EquipBoxLayout& box : m_Table) {
        if (box.picture.empty()) continue;
        const std::string name(box.name);
        auto& picture = m_Parent.Add<engine::Sprite>({.anchor = kBottomLeft, .z = m_Look.boxZ, .name = "box_" + name},
                                                     engine::Picture(box.picture));
        // The table gives the box's top edge, but the node is placed by its bottom-left corner, so
        // the height comes off too: top 600, y 98 and height 80 give 422.
        picture.SetPosition({box.at.x, m_fTop - box.at.y - picture.Height()});
        picture.Add<engine::Label>(
            {.at = picture.GetSize().Center(), .name = kCaptionName}, box.caption,
            TextLook{m_Look.captionSize, m_Look.captionColor}.Style(
                {.box = picture.GetSize(), .align = Align::Center, .verticalAlign = VerticalAlign::Center}));
        if (!box.pressed.empty()) {
            auto& pressed = m_Parent.Add<engine::Sprite>(
                {.anchor = kBottomLeft, .z = m_Look.boxZ, .name = "box_click_" + name}, engine::Picture(box.pressed));
            pressed.SetPosition(picture.Position());
            // Hidden until Touch swaps it with the normal picture on the same spot.
            pressed.SetVisible(false);
        }
    }
}

engine::Node* EquipmentBoxes::Find(int box, std::string_view suffix) const {
    if (!IsBox(box) || m_Table[box].picture.empty()) return nullptr;
    std::string name(m_Table[box].name);
    name += suffix;
    return m_Parent.FindByName(name);
}

engine::Node* EquipmentBoxes::BoxPicture(int box, bool pressed) const {
    if (!IsBox(box) || m_Table[box].picture.empty()) return nullptr;
    return m_Parent.FindByName(std::string(pressed ? "box_click_" : "box_") + std::string(m_Table[box].name));
}

Rect EquipmentBoxes::BoxRect(int box) const {
    const engine::Node* picture = BoxPicture(box, false);
    if (!picture) return {};
    return {picture->Position(), picture->GetSize()};
}

void EquipmentBoxes::Set(int box, int item, bool added, bool male) {
    if (!BoxPicture(box, false)) return;
    const std::string name(m_Table[box].name);
    // The caption names an empty box; a worn item's picture, which may be smaller than the box, takes its place.
    engine::Node* caption = BoxPicture(box, false)->FindByName(kCaptionName);
    if (!added) {
        m_Items[box] = 0;
        // The empty suffix takes out the icon, whose name is the place's own; the others are its
        // touch square and marks.
        for (std::string_view suffix : {"", "_color", "_maxattr", "_maxenhance"}) {
            m_Parent.RemoveByName(name + std::string(suffix));
        }
        if (caption) caption->SetVisible(true);
        return;
    }
    // Tested after the removal branch, so that taking an item out works whatever index comes with
    // it.
    if (!IsItemIndex(item)) return;
    m_Items[box] = item;
    if (caption) caption->SetVisible(false);
    const KItem& worn = m_Shell.GetItem(item);
    const engine::Picture picture = EquipPicture(worn, male);
    const Rect area = BoxRect(box);

    auto* icon = m_Parent.FindByName<engine::Sprite>(name);
    // Nodes are added only while absent, so repeated calls for a box don't stack copies under one
    // name.
    if (!icon) icon = &m_Parent.Add<engine::Sprite>({.anchor = kBottomLeft, .z = kIconZ, .name = name}, picture);
    if (!m_Parent.FindByName(name + "_color")) {
        auto& touch = m_Parent.Add<engine::Sprite>({.anchor = kBottomLeft, .z = kTouchZ, .name = name + "_color"},
                                                   area.GetSize(), engine::kBlack);
        touch.SetPosition(area.Origin());
        touch.SetOpacity(0);
    }
    if (HasAllMaxAttribs(worn) && !m_Parent.FindByName(name + "_maxattr")) {
        m_Parent.Add<KuiShowSprite>({.at = area.Origin(), .z = kAttribMarkZ, .name = name + "_maxattr"},
                                    AttribMarkFile(), KuiShowSprite::Play::Looping, area.GetSize());
    }
    if (worn.m_nEnhanceLevel > kFullEnhanceAbove && !m_Parent.FindByName(name + "_maxenhance")) {
        m_Parent.Add<KuiShowSprite>({.at = area.Origin(), .z = kEnhanceMarkZ, .name = name + "_maxenhance"},
                                    EnhanceMarkFile(), KuiShowSprite::Play::Looping, area.GetSize());
    }

    // The picture goes in before the position, which depends on the icon's size. In a box at x 168
    // and 100 wide, an icon 60 wide lands at 168 + 50 - 30 = 188.
    icon->SetPicture(picture);
    const engine::Vec2 at = m_Table[box].at;
    icon->SetPosition({at.x + area.width / 2 - icon->Width() / 2, m_fTop - at.y - (area.height + icon->Height()) / 2});
}

Rect EquipmentBoxes::TouchRect(int box) const {
    const engine::Node* touch = Find(box, "_color");
    if (!touch || !Icon(box)) return {};
    return touch->WorldBounds();
}

int EquipmentBoxes::Touch(engine::Vec2 point) {
    int touched = -1;
    for (int box = 0; box < PLACE_COUNT; ++box) {
        engine::Node* icon = Icon(box);
        if (!icon || !Find(box, "_color")) continue;
        // The first hit wins, but the loop goes on so that later boxes lose an earlier highlight.
        // A point that hits nothing clears the highlight of the boxes that show items.
        const bool hit = touched < 0 && TouchRect(box).Contains(point);
        if (hit) touched = box;
        icon->SetColor(hit ? engine::kYellow : engine::kWhite);
        if (engine::Node* pressed = BoxPicture(box, true)) {
            pressed->SetVisible(hit);
            // The normal picture is hidden only where a pressed one exists to replace it.
            if (engine::Node* normal = BoxPicture(box, false)) normal->SetVisible(!hit);
        }
    }
    return touched;
}
