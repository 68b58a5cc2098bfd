/*
 * Turns the layout records of the windows into engine nodes and fetches sprite frames as pictures.
 * The builders add the node to the parent and return a reference to it, so the parent owns it and
 * the reference is good only while the node lives.
 */
#include "ui/base/vocabulary.h"

#include <string>
#include <utility>

#include "base/string_util.h"
#include "scene/sprite_frames.h"

engine::Label& AddLabel(engine::Node& parent, const LabelLayout& layout) {
    return parent.Add<engine::Label>(
        {.at = layout.at, .anchor = layout.anchor, .z = layout.z, .tag = layout.tag}, layout.text,
        layout.look.Style({.box = layout.box, .align = layout.align, .verticalAlign = layout.verticalAlign}));
}

engine::Button& AddButton(engine::Node& parent, const ButtonLayout& layout, std::function<void()> onTap) {
    auto& button = parent.Add<engine::Button>(
        {.at = layout.at, .anchor = layout.anchor, .z = layout.z, .tag = layout.tag}, layout.look.Load());
    button.SetTitle(layout.title, layout.titleLook.Style(), layout.titleOffset);
    button.onTap = std::move(onTap);
    return button;
}

engine::Button& AddButton(engine::Node& parent, const ButtonLayout& layout, std::function<void(int tag)> onTap) {
    // The tag is copied because the layout may be gone before a tap. The lambda takes no argument,
    // which selects the other overload and not this one again.
    return AddButton(parent, layout, [onTap = std::move(onTap), tag = layout.tag] { onTap(tag); });
}

engine::Sprite& AddPicture(engine::Node& parent, const engine::Picture& picture, Vec2 at, Vec2 anchor) {
    return parent.Add<engine::Sprite>({.at = at, .anchor = anchor}, picture);
}

engine::Picture SprPicture(std::string_view path, int frame) {
    // The path is put in lower case first, so spellings that differ only in case ask for the same
    // file.
    return KGetIniData::getinidata_one(g_StrLower(path), frame).texture;
}

std::optional<engine::ButtonPictures> SprButtonPictures(std::string_view path, int normalFrame, int pressedFrame) {
    engine::ButtonPictures pictures{SprPicture(path, normalFrame), SprPicture(path, pressedFrame)};
    // Both frames must be there, so a file with a single frame gives nothing under the default
    // frames 0 and 1.
    if (!pictures.normal || !pictures.pressed) return std::nullopt;
    return pictures;
}
