/*
 * Makes a label or a picture tappable, with a kind and a data string, both fixed at construction,
 * that decide what a tap does. Both public constructors go through the private one, which sets the
 * tag and enables touch, and then size the node to its content. A tap runs onLinkSelected, which
 * hands the data to the action for its kind and does nothing when the data is empty.
 */
#include "ui/social/link_element.h"

#include "base/string_util.h"
#include "base/wrapping.h"
#include "core/client_callback.h"
#include "core/core_shell.h"
#include "core/item/item_link.h"
#include "core/world/sub_world.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "ui/base/scene_views.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr Color kPressedColor{255, 101, 156};
constexpr float kUnderlineHeight = 2;
constexpr float kPictureMargin = 2;

void ShowItem(std::string_view data) {
    const LinkedItem item(data);
    // Index 0 stands for data that gave no item. In that case, or without a description view, the
    // tap has no effect.
    if (item.Index() != 0 && g_pLinkDescView) g_pLinkDescView->OpenLinkedItemDesc(item.Index());
}

void WalkTo(std::string_view data) {
    // Each call takes one number and the comma after it off the front of the data. The three calls
    // must therefore stay separate statements in the order map, x, y; as arguments of one call
    // their order would not be fixed.
    const auto next = [&] {
        const int value = VDM_StringGetInt(data, 0, true);
        VDM_StringSkipSymbol(data, ',');
        return value;
    };
    const int map = next();
    const int x = next();
    const int y = next();
    if (map == g_pCoreShell->GetWorld().m_nMapId) {
        // Only x is doubled: "200,190" after the map number walks to 400, 190.
        g_pCoreShell->AutoWalkTo(WrappingMultiply(x, 2), y);
    } else {
        PostSystemMessage("Tọa độ không phải của Bản đồ này"_tcvn);
    }
}

}  // namespace

LinkElementNode::LinkElementNode(LinkKind kind, std::string_view data) : m_Kind(kind), m_Data(data) {
    SetTag(static_cast<int>(kind));
    SetTouchEnabled(true);
}

LinkElementNode::LinkElementNode(LinkKind kind, DisplayView label, std::string_view data,
                                 const engine::TextStyle& style)
    : LinkElementNode(kind, data) {
    m_pLabel = &Add<engine::Label>({.anchor = kBottomLeft}, label, style);
    // The node keeps the normal colour as its own, so Draw can give it back to the label once the
    // press ends.
    SetColor(style.color);
    SetSize(m_pLabel->GetSize());
}

LinkElementNode::LinkElementNode(const engine::Picture& picture, std::string_view data)
    : LinkElementNode(LinkKind::Item, data) {
    const auto& sprite = AddPicture(*this, picture, {kPictureMargin, 0});
    SetSize({sprite.Width() + 2 * kPictureMargin, sprite.Height()});
}

void LinkElementNode::Draw(engine::Renderer& renderer) {
    // A picture link has no label, so it gets neither the pressed colour nor an underline.
    if (!m_pLabel) return;
    m_pLabel->SetColor(IsPressed() ? kPressedColor : GetColor());
    renderer.FillRect({0, 0, Width(), kUnderlineHeight}, Tint());
}

void LinkElementNode::onLinkSelected() const {
    if (m_Data.empty()) return;
    switch (m_Kind) {
        case LinkKind::Item: ShowItem(m_Data); break;
        case LinkKind::Position: WalkTo(m_Data); break;
        case LinkKind::Command:
            g_pCoreShell->OperationRequest(OP_CHAT_LINK_COMMAND, utf2tcvn(DisplayView(m_Data)));
            break;
        case LinkKind::Web: engine::OpenUrl(m_Data); break;
    }
}
