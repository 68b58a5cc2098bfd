// The large map of the current area: its picture with the player, the team, the route and the server's flags, the
// lists of maps and NPCs with their searches, and walks started by a tap, by typed coordinates or by an NPC's row.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/texture.h"
#include "ui/base/window.h"
#include "ui/misc/map_picture_geometry.h"

class iCoreShell;

namespace engine {
class Button;
class EditBox;
class ListView;
}  // namespace engine

class KuiMaxMap final : public KuiWindow {
public:
    // Only the gradient and the close button unless the current map's picture is in the texture cache.
    explicit KuiMaxMap(iCoreShell& shell);

    int ShownMapId() const { return m_nShownMapId; }

protected:
    void Update(float seconds) override;
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

private:
    enum Tab { kNpcTab, kMapTab, kTabCount };
    struct TabPage {
        engine::Node* layer = nullptr;
        engine::Button* tab = nullptr;
        engine::EditBox* search = nullptr;
        engine::Button* searchButton = nullptr;
        engine::ListView* list = nullptr;
        bool searching = false;
    };

    void BuildTab(Tab tab, std::string_view placeholder);
    void SelectTab(Tab tab);
    void OnSearchButton(Tab tab);
    void OnSearchEnded(Tab tab);
    void FilterList(Tab tab, const std::string& filter);
    static void switchSearchBtn(engine::Button& button, bool on);

    static engine::TexturePtr getPicTexture(int mapId);
    void showPicMap(const engine::TexturePtr& texture);
    bool IsCurrentMapShown() const;
    void showMapListView(const std::string& filter);
    void showNpcListViewOfMapId(int mapId, const std::string& filter);
    void OnSelectMapRow(int index);
    void OnSelectNpcRow(int index);
    void HighlightMapRow(int index);
    void onSelectMapInWorldMap(int mapId);

    void OnGo();
    void OnTap(Vec2 onFrame);

    // Where a map point's marker goes in the frame.
    Vec2 MarkerAt(int x, int y) const;
    Vec2 ScrollOffset() const;
    void DrawMarkers();
    engine::Sprite& MarkerSprite(int tag, bool solid);
    static void SetMarkerLabel(engine::Sprite& marker, Vec2 at, std::string_view name, Color color);
    void DrawSquare(int tag, Vec2 at, Size size, Color color, std::string_view name = {});
    void DrawPicture(int tag, Vec2 at, std::string_view sprFile, int frame);
    void DrawText(int tag, Vec2 at, std::string_view name, Color color);
    void HideMarker(int tag);

    iCoreShell& m_Shell;
    engine::Node& m_Container;
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Label* m_pMapName = nullptr;
    engine::EditBox* m_pX = nullptr;
    engine::EditBox* m_pY = nullptr;
    std::array<TabPage, kTabCount> m_Tabs;
    Tab m_CurrentTab = kTabCount;

    engine::TexturePtr m_CurrentTexture;
    engine::TexturePtr m_ShownTexture;
    int m_nShownMapId = -1;
    MapPictureGeometry m_Geometry;

    Vec2 m_Offset;      // of the picture in the frame
    Vec2 m_BaseOffset;  // when the drag began
    Vec2 m_DragOffset;
    Vec2 m_TouchBegin;  // in the frame's space
    Vec2 m_Reference;
    bool m_bDragging = false;

    int m_nHighlightedRow = -1;
    float m_fMapListPercent = 0;
    int m_nPathPoints = 0;
    int m_nFlagMarkers = 0;
};
