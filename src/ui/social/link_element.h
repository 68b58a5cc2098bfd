// A piece of rich text that can be tapped.
#pragma once

#include <string>
#include <string_view>

#include "base/game_text.h"
#include "engine/widgets/widget.h"

// Also the element's tag.
enum class LinkKind {
    Item = 0,      // shows the item of an item link's data
    Position = 2,  // walks to "map,x,y", in cells
    Command = 3,   // sends a text to the server
    Web = 4,       // opens an address in the browser
};

class LinkElementNode final : public engine::Widget {
public:
    // An underlined text.
    LinkElementNode(LinkKind kind, DisplayView label, std::string_view data, const engine::TextStyle& style);
    // A picture that shows an item.
    LinkElementNode(const engine::Picture& picture, std::string_view data);

    LinkKind Kind() const { return m_Kind; }

    void onLinkSelected() const;

protected:
    void Draw(engine::Renderer& renderer) override;
    void OnTapped() override { onLinkSelected(); }

private:
    LinkElementNode(LinkKind kind, std::string_view data);

    LinkKind m_Kind;
    std::string m_Data;
    engine::Label* m_pLabel = nullptr;  // none in a picture
};
