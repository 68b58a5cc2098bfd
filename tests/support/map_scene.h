// The map view on a real, offscreen display, with a minimap and no other HUD.
#pragma once

#include <memory>

#include "base/timer.h"
#include "engine/director.h"
#include "game/paint/map_view.h"
#include "scene/render_bridge.h"
#include "scene/scene_place.h"
#include "support/core_fixture.h"
#include "support/display.h"
#include "support/put_back.h"

namespace support {

class MapScene : public engine::Node {
public:
    MapScene() : view(Add<MapView>()), markers(Add<engine::Node>()) {
        // Where the minimap's markers are painted, as the HUD lays it.
        const engine::Vec2 corner(kMiniMapCorner.nX, engine::VisibleSize().height - kMiniMapCorner.nY);
        miniMap = &markers.Add<engine::Sprite>({.at = corner, .anchor = engine::kTopLeft});
        view.MiniMap().Attach(markers, *miniMap);
        g_ScenePlace.SetMapParam(kMiniMapEverything, kMiniMapWidth | kMiniMapHeight << 16);
    }

    MapView& view;
    engine::Node& markers;
    engine::Sprite* miniMap;

protected:
    void Draw(engine::Renderer&) override {
        IR_UpdateTime();
        g_ScenePlace.Paint();
        g_ScenePlace.PaintMap(kMiniMapCorner.nX, kMiniMapCorner.nY);
        view.PaintGroundObjects();
    }

private:
    static constexpr KRPosition2 kMiniMapCorner{1070, 2};
};

class MapSceneFixture : public CoreFixture {
public:
    void SetUp() override {
        m_director = OffscreenDirector();
        ASSERT_TRUE(m_director);
        CoreFixture::SetUp();
        auto scene = std::make_unique<MapScene>();
        m_scene = scene.get();
        m_director->ReplaceScene(std::move(scene));
    }

    void TearDown() override {
        CoreFixture::TearDown();
        m_director.reset();
    }

    // Enters the map with all its regions loaded, and draws a frame.
    void Visit(const sample::MapInfo& map, MapPoint at) {
        EnterWorld(map, at);
        g_ScenePlace.WaitUntilLoaded();
        Frame();
    }

    // One logic step and one display frame.
    void Frame() {
        Step();
        m_director->RunFrame();
    }

    std::unique_ptr<engine::Director> m_director;
    MapScene* m_scene = nullptr;

private:
    // The zoom belongs to the process, and the next test's view would start from it.
    PutBack m_mapScale{[scale = g_nMapScale] { g_nMapScale = scale; }};
};

}  // namespace support
