/*
 * Runs one pass per frame: BeginPass rewinds the count, Show clips and places a record, and
 * RemoveUnusedSprites closes the pass by hiding the tail of the pool.
 */
#include "game/paint/scenery_sprites.h"

#include <algorithm>
#include <span>

#include "engine/screen.h"
#include "game/paint/view_space.h"

engine::Sprite* ScenerySprites::Show(const KRUImage4& record) {
    const SpriteFrame frame = FrameOf(record);
    if (!frame) return nullptr;
    const KRFramePart& wanted = record.oPart;
    const engine::Rect part(wanted.x, wanted.y, std::min(wanted.width, frame.texture->Width() - wanted.x),
                            std::min(wanted.height, frame.texture->Height() - wanted.y));
    const engine::Vec2 corner = FrameCorner(frame, record.oPosition, record.bRenderFlag);
    // Part offsets run down from the corner but the layer's y runs up: corner 300, part y 20 and
    // height 50 put the bottom edge at 230.
    const engine::Rect place({corner.x + part.x, corner.y - part.y - part.height}, part.GetSize());
    // Rejected before a sprite is taken, so m_nUsed counts shown images only.
    if (part.IsEmpty() || !m_Layer.WorldTransform().Bounds(place).Intersects({{}, engine::VisibleSize()})) {
        return nullptr;
    }

    if (m_nUsed == m_Sprites.size()) m_Sprites.push_back(&m_Layer.Add<FrameSprite>());
    engine::Sprite& sprite = *m_Sprites[m_nUsed++];
    if (sprite.GetTexture() != frame.texture) sprite.SetPicture(frame.texture);
    sprite.SetTextureRect(part);
    sprite.SetPosition(place.Origin());
    sprite.SetVisible(true);
    return &sprite;
}

void ScenerySprites::RemoveUnusedSprites() {
    for (engine::Sprite* sprite : std::span(m_Sprites).subspan(m_nUsed)) {
        sprite->SetVisible(false);
        sprite->SetPicture({});
    }
}

void ScenerySprites::Clear() {
    m_Layer.RemoveAllChildren();
    // The pointers do not own the nodes just removed, so they must go too.
    m_Sprites.clear();
    m_nUsed = 0;
}
