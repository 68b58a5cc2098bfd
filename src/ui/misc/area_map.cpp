/*
 * Shows a map's picture in a clipped frame that can be dragged and tapped, beside searchable lists
 * of maps and NPCs. Choosing a map goes through showPicMap, which sets the texture, geometry and
 * offset that the touch handlers and markers share. Walks by tap, coordinates or NPC start only on
 * the player's own map. Update redraws the player, team, route and flags every frame, reusing
 * marker sprites by tag. These are children of the frame, not of the picture, so the scroll offset
 * is added to each position and they outlive a change of picture.
 */
#include "ui/misc/area_map.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/analytics.h"
#include "base/format.h"
#include "base/ini_file.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/player/team.h"
#include "core/world/max_map.h"
#include "core/world/sub_world.h"
#include "engine/layer.h"
#include "engine/shapes.h"
#include "engine/texture_cache.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "scene/geometry.h"
#include "scene/scene_place.h"
#include "scene/scene_place_map.h"
#include "scene/sprite_frames.h"
#include "ui/misc/world_map.h"

namespace {

// Positions inside m_Container are in this space. The constructor centres it in the window: at a
// width of 1560 it starts at (1560 - 1280) / 2 = 140.
constexpr Size kDesignSize{1280, 720};
constexpr engine::Rgba kGradientTop{76, 62, 85, 230};
constexpr engine::Rgba kGradientBottom{40, 18, 4, 255};

constexpr Vec2 kMapBoxAt{397, 129};
// Taken off each side of the box, so a box 810 wide leaves a frame 800 wide.
constexpr float kFrameInset = 5;
constexpr int kFrameTag = 1;
constexpr int kPictureTag = 2;

constexpr float kFontSize = 22;
constexpr Color kButtonTitleColor = kDialogTextColor;
constexpr Color kMapNameColor{251, 166, 25};
constexpr Color kRowColor{165, 105, 6};
constexpr Color kHighlightColor = kHighlightGreen;
constexpr float kListWidth = 316;
constexpr float kRowHeight = 30;

constexpr ButtonLook kTabButton{"ui/common/tab-148-x-48-normal.png", "ui/common/tab-148-x-48-click.png"};
constexpr ButtonLook kWorldButton{"ui/common/bt-xanh-la-120-x-40-normal.png",
                                  "ui/common/bt-xanh-la-120-x-40-click.png"};
constexpr ButtonLook kGoButton{"ui/map/button-search-pos-normal.png", "ui/map/button-search-pos-click.png"};
constexpr ButtonLook kSearchButton{"ui/map/button-search-normal.png", "ui/map/button-search-click.png"};
constexpr ButtonLook kClearSearchButton{"ui/map/button-x-normal.png", "ui/map/button-x-click.png"};

// Below this many units between the touch's beginning and its end in both axes, a touch is a tap.
constexpr float kTapDistance = 5;

// Marker tags are split into ranges that must not meet, since a marker is found again by its tag
// alone. The tag is also the z order, so the route lies over the team and the flags over both.
constexpr int kPlayerArrowTag = 1000;
constexpr int kFirstTeamTag = 1001;
// Slots take the tags 1001 to 1012, and the same number of m_Lines entries is read.
constexpr int kTeamSlots = 12;
constexpr int kFirstPathTag = 2000;
// Closes the route's range: at most 2999 - 2000 = 999 points get squares, with tags up to 2998,
// and this tag stays free for the flag at the route's end.
constexpr int kPathEndTag = 2999;
constexpr int kFirstFlagTag = 3000;
// Looked up beneath a single marker, so it does not clash with kFrameTag, which has the same value
// under another parent.
constexpr int kMarkerLabelTag = 1;
constexpr float kMarkerFontSize = 12;
constexpr Color kTeamColor{0, 255, 0};
constexpr Size kTeamSquare{5, 5};
constexpr Color kPathColor{255, 255, 0};
constexpr Size kPathSquare{3, 3};
constexpr Color kFlagTextColor{255, 255, 0};
constexpr int kArrowFrames = 8;

// Typed coordinates and the NPC list are in units of 8 cells across and 16 down; the path finder takes half cells
// across and cells down.
constexpr int kListedUnitToTarget = 16;

}  // namespace

// ---- Building

KuiMaxMap::KuiMaxMap(iCoreShell& shell)
    : KuiWindow(TouchPolicy::Modal),
      m_Shell(shell),
      m_Container(Add<engine::Node>({.at = {(Width() - kDesignSize.width) / 2, (Height() - kDesignSize.height) / 2}})) {
    Add<engine::GradientLayer>({.z = -1}, kGradientTop, kGradientBottom);
    m_Container.SetSize(kDesignSize);
    ScheduleUpdate();

    // The way out comes first: the window can be closed even when the map has no picture.
    AddButton(m_Container, {.at = {1208, 649}, .look = kCloseButton, .z = 2}, [this] { closePopLayer(); });

    m_CurrentTexture = engine::TextureCache::Instance().Find(FileTextureKey(maxMapPicPath));
    // Without the current map's texture the window keeps only its background and close button. The
    // handlers below therefore test m_pFrame before they use it.
    if (!m_CurrentTexture) return;

    auto& box = AddPicture(m_Container, "ui/map/map-box.png", kMapBoxAt);
    const Size frameSize{box.Width() - 2 * kFrameInset, box.Height() - 2 * kFrameInset};
    m_pFrame = &m_Container.Add<engine::ClipNode>(
        {.at = {kMapBoxAt.x + kFrameInset, kMapBoxAt.y + kFrameInset}, .anchor = kBottomLeft, .tag = kFrameTag},
        frameSize);
    m_pFrame->SetSize(frameSize);
    // Must precede the lists: for the current map it sets m_nShownMapId, which decides the row to
    // highlight and the NPCs to list.
    showPicMap(m_CurrentTexture);

    const auto addTab = [this](Tab tab, DisplayView title, float x) {
        m_Tabs[tab].tab = &AddButton(m_Container, {.title = title, .at = {x, 653}, .look = kTabButton},
                                     [this, tab] { SelectTab(tab); });
    };
    addTab(kNpcTab, "NPC", 13);
    addTab(kMapTab, "Bản đồ", 164);
    AddButton(m_Container, {.title = "Thế giới", .at = {418, 40}, .look = kWorldButton}, [this] {
        auto& world = Adopt(std::make_unique<KuiWorldMap>(), {.z = kChildWindowZ});
        world.onSelectMap = [this](int mapId) { onSelectMapInWorldMap(mapId); };
    });
    AddButton(m_Container, {.at = {1142, 38}, .look = kGoButton}, [this] { OnGo(); });

    auto& nameBox = AddPicture(m_Container, "ui/map/box_2.png", {548, 40});
    // Has to exist before showMapListView runs, because highlighting a row writes the map's name
    // here.
    m_pMapName =
        &AddLabel(nameBox, {.at = nameBox.GetSize().Center(), .anchor = kCenter, .look = {kFontSize, kMapNameColor}});

    auto& entry = AddPicture(m_Container, "ui/map/bg-xy.png", {879, 40});
    const auto addCoordinate = [&entry](DisplayView axis, float x, float boxX, std::string_view name) {
        AddLabel(entry, {.text = axis,
                         .at = {x, 0},
                         .look = kHeadingText,
                         .box = {32, 44},
                         .align = Align::Center,
                         .verticalAlign = VerticalAlign::Center});
        return &entry.Add<engine::EditBox>(
            {.at = {boxX, 4}, .anchor = kBottomLeft, .name = name},
            engine::EditBoxOptions{.size = {96, 36},
                                   .style = {.size = kFontSize, .color = kButtonTitleColor, .align = Align::Center},
                                   .mode = engine::InputMode::Numeric});
    };
    m_pX = addCoordinate("X", 0, 31, "x");
    m_pY = addCoordinate("Y", 126, 156, "y");

    BuildTab(kNpcTab, "Nhập tên NPC cần tìm");
    BuildTab(kMapTab, "Nhập tên bản đồ cần tìm");
    showMapListView({});
    showNpcListViewOfMapId(m_nShownMapId, {});
    // Comes last, as it touches the button, layer and list of both tabs.
    SelectTab(kNpcTab);
}

// Creates one tab's search box, search button and list. The tab's own button is made earlier, by
// addTab, and SelectTab later shows one page and hides the other.
void KuiMaxMap::BuildTab(Tab tab, DisplayView placeholder) {
    TabPage& page = m_Tabs[tab];
    page.layer = &m_Container.Add<engine::Node>();
    page.layer->SetSize(kDesignSize);
    AddPicture(*page.layer, "ui/map/search-box.png", {13, 600});
    page.search = &page.layer->Add<engine::EditBox>(
        {.at = {13, 600}, .anchor = kBottomLeft, .tag = tab + 1},
        engine::EditBoxOptions{.size = {kListWidth, 48},
                               .style = {.size = kFontSize, .color = kButtonTitleColor},
                               .placeholder = placeholder});
    page.search->onEnd = [this, tab] { OnSearchEnded(tab); };
    page.searchButton =
        &AddButton(*page.layer, {.at = {336, 600}, .look = kSearchButton}, [this, tab] { OnSearchButton(tab); });
    page.list = &page.layer->Add<engine::ListView>({.at = {14, 68}}, Size{kListWidth, 512});
    if (tab == kMapTab) {
        page.list->onSelect = [this](int index) { OnSelectMapRow(index); };
    } else {
        page.list->onSelect = [this](int index) { OnSelectNpcRow(index); };
    }
}

// ---- Tabs and searches

void KuiMaxMap::SelectTab(Tab tab) {
    if (tab == m_CurrentTab) return;
    m_CurrentTab = tab;
    for (int other = 0; other < kTabCount; ++other) {
        TabPage& page = m_Tabs[other];
        const bool shown = other == tab;
        page.tab->SetHighlighted(shown);
        page.layer->SetVisible(shown);
        // The hidden page is also moved two screen widths to the left, out of the area that the
        // shown page fills.
        page.layer->SetPosition({shown ? 0 : -2 * VisibleSize().width, 0});
    }
    if (tab == kMapTab) m_Tabs[kMapTab].list->ScrollToPercent(m_fMapListPercent);
}

void KuiMaxMap::switchSearchBtn(engine::Button& button, bool on) {
    button.SetPictures((on ? kClearSearchButton : kSearchButton).Load());
}

// The button has two roles, told apart by page.searching: it applies the typed filter, or clears
// the text and brings the whole list back. The flag and the button's picture must change together.
void KuiMaxMap::OnSearchButton(Tab tab) {
    TabPage& page = m_Tabs[tab];
    if (page.searching) {
        page.search->SetText({});
        FilterList(tab, {});
        page.searching = false;
    } else {
        FilterList(tab, page.search->Text());
        page.searching = true;
    }
    switchSearchBtn(*page.searchButton, page.searching);
}

void KuiMaxMap::OnSearchEnded(Tab) {
    // kTabCount stands for no tab and is one past the end of m_Tabs, so it must not be used as an
    // index.
    if (m_CurrentTab == kTabCount) return;
    TabPage& page = m_Tabs[m_CurrentTab];
    FilterList(m_CurrentTab, page.search->Text());
    page.searching = true;
    switchSearchBtn(*page.searchButton, true);
}

void KuiMaxMap::FilterList(Tab tab, const DisplayText& filter) {
    if (tab == kMapTab) {
        showMapListView(filter);
    } else {
        showNpcListViewOfMapId(m_nShownMapId, filter);
    }
}

// ---- The picture

engine::TexturePtr KuiMaxMap::getPicTexture(int mapId) {
    KIniFile list;
    if (!list.Load("\\settings\\MapList.ini")) return nullptr;
    constexpr size_t kMaxFolder = 128;
    const std::string folder = list.GetString("List", std::to_string(mapId), {}, kMaxFolder);
    if (folder.empty()) return nullptr;
    return GetPackedPicture("\\maps\\" + folder + "24.jpg");
}

void KuiMaxMap::showPicMap(const engine::TexturePtr& texture) {
    // A map without a picture leaves the earlier picture, its geometry and its offset in place.
    if (!texture || !m_pFrame) return;
    if (m_pPicture) m_pPicture->RemoveFromParent();
    m_pPicture = &m_pFrame->Add<engine::Sprite>({.anchor = kBottomLeft, .tag = kPictureTag}, engine::Picture(texture));
    m_ShownTexture = texture;

    const Size frame = m_pFrame->GetSize();
    // Marker positions and tap targets are both computed from this geometry, so it has to change
    // together with the picture.
    m_Geometry = {.regions = maxMapRc,
                  .texture = texture->GetSize(),
                  .scale = MapPictureGeometry::FitScale(frame, texture->GetSize())};
    m_pPicture->SetScale(m_Geometry.scale);
    // Offsets belong to the old picture. Ending the drag here also keeps a touch still in progress
    // from moving the new one.
    m_Offset = {};
    m_DragOffset = {};
    m_bDragging = false;

    if (!IsCurrentMapShown()) return;
    // Reached whenever the shown texture is the current map's, whatever id the caller had stored,
    // so the id becomes that of the player's world.
    m_nShownMapId = m_Shell.GetWorld().m_nMapId;
    // The player's position comes into view.
    const MapPoint at = m_Shell.GetPlayerNpc().GetMpsPos();
    // Measured with the offset at zero, so it is the place in the frame where the player would
    // appear without scrolling.
    const Vec2 player = m_Geometry.PicturePoint(at.x, at.y);
    if (player.x < 0) m_Offset.x += 100;
    // Puts the player 100 units inside the right edge: with a frame 800 wide and the player at
    // 900, the offset is -200 and the marker lands at 700. The upper edge below works alike.
    if (player.x > frame.width) m_Offset.x = -(player.x - frame.width) - 100;
    if (player.y < 0) m_Offset.y += 100;
    if (player.y > frame.height) m_Offset.y = -(player.y - frame.height) - 100;
}

// Compares textures, not map ids. A null shown texture never counts as the current map, even if
// m_CurrentTexture is null too.
bool KuiMaxMap::IsCurrentMapShown() const { return m_ShownTexture && m_ShownTexture == m_CurrentTexture; }

// ---- Lists

namespace {

// The id travels in the row's tag, where the select handlers read it back. A row's index would not
// do, because filtering changes it.
std::unique_ptr<engine::Label> MakeRow(const GameText& name, int id) {
    auto row = std::make_unique<engine::Label>(
        tcvn2utf8(name), TextLook{kFontSize, kRowColor}.Style(
                             {.box = {kListWidth - 10, kRowHeight}, .verticalAlign = VerticalAlign::Center}));
    row->SetTag(id);
    return row;
}

// A plain search for the filter's bytes in the converted name, so case and accents must match. An
// empty filter lets every name through.
bool Contains(const GameText& name, const DisplayText& filter) {
    return filter.empty() || tcvn2utf8(name).view().find(filter.view()) != std::string_view::npos;
}

}  // namespace

// Rebuilds the map list and highlights the shown map if the filter kept it. Otherwise the title
// and the stored scroll percentage stay as they were.
void KuiMaxMap::showMapListView(const DisplayText& filter) {
    engine::ListView& list = *m_Tabs[kMapTab].list;
    list.RemoveAllItems();
    // The old index would point at some other row of the new list.
    m_nHighlightedRow = -1;
    const auto maps = filter.empty() ? MaxMap.GetAllMaps() : MaxMap.GetMapMasterByName(filter);
    for (const MapMaster& map : maps) {
        list.AdoptItem(MakeRow(map.name, map.id));
        if (map.id == m_nShownMapId) HighlightMapRow(list.ItemCount() - 1);
    }
    // Rows are laid out before scrolling, so that the percentage applies to the new contents.
    list.LayOutItems();
    list.ScrollToPercent(m_fMapListPercent);
}

// Moves the highlight, the title and the stored scroll percentage to one row. An index without a
// row still removes the old highlight but changes nothing else.
void KuiMaxMap::HighlightMapRow(int index) {
    engine::ListView& list = *m_Tabs[kMapTab].list;
    if (auto* previous = list.Item(m_nHighlightedRow)) previous->SetColor(kRowColor);
    auto* row = list.Item<engine::Label>(index);
    if (!row) return;
    row->SetColor(kHighlightColor);
    m_nHighlightedRow = index;
    m_pMapName->SetText(row->Text());
    // Of all maps, even while the list is filtered.
    const auto all = static_cast<float>(std::max<size_t>(MaxMap.GetAllMaps().size(), 1));
    m_fMapListPercent = static_cast<float>(index) * 100 / all;
}

void KuiMaxMap::OnSelectMapRow(int index) {
    const auto* row = m_Tabs[kMapTab].list->Item(index);
    if (!row) return;
    HighlightMapRow(index);
    m_nShownMapId = row->Tag();
    showPicMap(getPicTexture(m_nShownMapId));
    // Read again from the id, since showPicMap replaces it with the player's map when the chosen
    // picture is that map's texture.
    m_pMapName->SetText(tcvn2utf8(MaxMap.GetMapMasterById(m_nShownMapId).name));
    showNpcListViewOfMapId(m_nShownMapId, m_Tabs[kNpcTab].search->Text());
}

// Lists the map's NPCs whose names contain the filter. Callers that change the map pass the text
// still in the NPC search box, so a search carries over from map to map.
void KuiMaxMap::showNpcListViewOfMapId(int mapId, const DisplayText& filter) {
    engine::ListView& list = *m_Tabs[kNpcTab].list;
    list.RemoveAllItems();
    for (const NpcMaster& npc : MaxMap.GetNpcsByMapId(mapId)) {
        if (Contains(npc.name, filter)) list.AdoptItem(MakeRow(npc.name, npc.id));
    }
    list.LayOutItems();
    list.ScrollToTop();
}

void KuiMaxMap::OnSelectNpcRow(int index) {
    const auto* row = m_Tabs[kNpcTab].list->Item(index);
    // The NPC's coordinates belong to the shown map and walking happens in the player's world, so
    // a row of another map does nothing and the window stays open.
    if (!row || m_nShownMapId != m_Shell.GetWorld().m_nMapId) return;
    const NpcMapMaster place = MaxMap.GetNpcMapMasterByMapIdAndNpcId(m_nShownMapId, row->Tag());
    m_Shell.AutoWalkTo(kListedUnitToTarget * place.x, kListedUnitToTarget * place.y);
    closePopLayer();
}

void KuiMaxMap::onSelectMapInWorldMap(int mapId) {
    m_nShownMapId = mapId;
    showPicMap(getPicTexture(mapId));
    TabPage& maps = m_Tabs[kMapTab];
    // A filter left in place could hide the chosen map's row. With it cleared, showMapListView can
    // find and highlight the map among all of them.
    maps.search->SetText({});
    maps.searching = false;
    switchSearchBtn(*maps.searchButton, false);
    showMapListView({});
    showNpcListViewOfMapId(mapId, m_Tabs[kNpcTab].search->Text());
}

// ---- Walking

void KuiMaxMap::OnGo() {
    // Coordinates carry no map id, so they are taken only while the picture is the player's own
    // map.
    if (!IsCurrentMapShown()) return;
    m_Shell.AutoWalkTo(kListedUnitToTarget * m_pX->IntValue(), kListedUnitToTarget * m_pY->IntValue());
}

void KuiMaxMap::OnTap(Vec2 onFrame) {
    // Subtracting the picture's position turns a point on the frame into one on the picture: a tap
    // at 300 with the picture at -200 is 500 on the picture.
    const POINT target = m_Geometry.WalkTarget(onFrame - m_pPicture->Position());
    m_Shell.AutoWalkTo(target.x, target.y);
    logAppEvent("path_finder__max_map_touch_map", 0, 0);
}

bool KuiMaxMap::OnTouchBegan(const engine::Touch& touch) {
    if (m_pFrame && m_pFrame->HitTest(touch.position)) {
        m_TouchBegin = m_Reference = m_pFrame->ToLocal(touch.position);
        // m_Offset stays untouched until the touch ends. Meanwhile the drag is kept apart in
        // m_DragOffset and ScrollOffset adds the two.
        m_BaseOffset = m_Offset;
        m_DragOffset = {};
        m_bDragging = true;
    }
    return KuiWindow::OnTouchBegan(touch);
}

void KuiMaxMap::OnTouchMoved(const engine::Touch& touch) {
    // m_bDragging is set only when the touch began on an existing frame, so testing it first makes
    // the use of m_pFrame valid.
    if (!m_bDragging || !m_pFrame->HitTest(touch.position)) return;
    const Vec2 point = m_pFrame->ToLocal(touch.position);
    const Vec2 moved = m_BaseOffset + m_DragOffset;
    const Size frame = m_pFrame->GetSize();
    const Size picture = m_Geometry.Displayed();
    const Vec2 step{ClampDragStep(point.x - m_Reference.x, moved.x, frame.width, picture.width),
                    ClampDragStep(point.y - m_Reference.y, moved.y, frame.height, picture.height)};
    // The reference follows the limited step, not the finger. If the finger goes from 100 to 130
    // and only 20 is allowed, the reference becomes 120 and the drag 20, and the next step is
    // measured from 120.
    m_Reference = m_Reference + step;
    m_DragOffset = m_Reference - m_TouchBegin;
}

void KuiMaxMap::OnTouchEnded(const engine::Touch& touch) {
    if (!m_bDragging) return;
    m_bDragging = false;
    // Done before the returns below, so a drag that ends outside the frame or on another map keeps
    // its scroll. Adding the drag and then clearing it leaves ScrollOffset unchanged.
    m_Offset = m_Offset + m_DragOffset;
    m_DragOffset = {};
    if (!m_pFrame->HitTest(touch.position) || !IsCurrentMapShown()) return;
    const Vec2 end = m_pFrame->ToLocal(touch.position);
    // Only the two ends are compared, so a touch that wanders off and comes back within 5 units is
    // still a tap.
    if (std::abs(end.x - m_TouchBegin.x) < kTapDistance && std::abs(end.y - m_TouchBegin.y) < kTapDistance) {
        OnTap(end);
    }
}

// ---- Markers

Vec2 KuiMaxMap::ScrollOffset() const { return m_bDragging ? m_Offset + m_DragOffset : m_Offset; }

// Turns map coordinates into a place on the frame, scroll included. Truncation puts markers on
// whole units: 10.7 becomes 10 and -3.4 becomes -3.
Vec2 KuiMaxMap::MarkerAt(int x, int y) const {
    const Vec2 at = m_Geometry.PicturePoint(x, y) + ScrollOffset();
    return {std::trunc(at.x), std::trunc(at.y)};
}

void KuiMaxMap::Update(float) {
    if (m_pFrame && m_pPicture) DrawMarkers();
}

// Places the picture and every marker from the same scroll offset, so they move together. Each
// group is either drawn or hidden on every frame, because marker sprites stay in the frame once
// made.
void KuiMaxMap::DrawMarkers() {
    m_pPicture->SetPosition(ScrollOffset());
    const bool current = IsCurrentMapShown();

    int mapId = 0, focusX = 0, focusY = 0;
    g_ScenePlace.GetSceneFocus(mapId, focusX, focusY);
    if (current) {
        // The remainder keeps the frame number below the arrow's 8 pictures.
        const int frame = ToEightDirections(m_Shell.GetPlayerNpc().m_nDir) % kArrowFrames;
        static const std::string kArrowFile = "\\spr\\ui4\\小地图\\人物坐标方向.spr"_gbk;
        DrawPicture(kPlayerArrowTag, MarkerAt(focusX, focusY), kArrowFile, frame);
    } else {
        HideMarker(kPlayerArrowTag);
    }

    const KTeam& team = m_Shell.GetTeam();
    const bool inTeam = team.m_nCaptain != KTeam::kNone;
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        const KTeamLine& member = team.m_Lines[slot];
        // The player is left out by name, having the arrow already. A member with a zero
        // coordinate on either axis is not drawn.
        const bool shown = current && inTeam && !member.name.empty() &&
                           member.name != m_Shell.GetPlayerNpc().m_strName && member.mapX != 0 && member.mapY != 0;
        if (shown) {
            DrawSquare(kFirstTeamTag + slot, MarkerAt(member.mapX, member.mapY), kTeamSquare, kTeamColor, member.name);
        } else {
            HideMarker(kFirstTeamTag + slot);
        }
    }

    const std::vector<KRPosition2> path = m_Shell.GetWalkingRoute();
    // The route is walked on the current map: another map's picture shows none of it.
    const int points = current ? std::min<int>(static_cast<int>(path.size()), kPathEndTag - kFirstPathTag) : 0;
    // Squares of a longer route would stay behind: going from 40 points to 25 leaves 15 of them,
    // and going to none leaves the end flag too. With an equal count each sprite is simply moved.
    if (points != m_nPathPoints) {
        for (int tag = kFirstPathTag; tag <= kPathEndTag; ++tag) HideMarker(tag);
        m_nPathPoints = points;
    }
    for (int point = 0; point < points; ++point) {
        const Vec2 at = MarkerAt(path[point].nX, path[point].nY);
        DrawSquare(kFirstPathTag + point, at, kPathSquare, kPathColor);
        static const std::string kPathEndFile = "\\Spr\\Ui4\\小地图\\小旗子.spr"_gbk;
        // The last point gets this flag as well as its square. The flag has its own tag, so it is
        // the same sprite however long the route is.
        if (point == points - 1) DrawPicture(kPathEndTag, at, kPathEndFile, 0);
    }

    // The map's first region, counted in cells. Flag positions are relative to it, so its distance
    // is added back before MarkerAt converts them.
    const int gridLeft = maxMapRc.left * (kRegionWidth / kCellSize);
    const int gridTop = maxMapRc.top * (kRegionHeight / kCellSize);
    // The flags are the current map's, as the minimap has them.
    int flags = 0;
    for (const KMapFlag& flag : m_mapFlagMap) {
        if (!current) break;
        if (flag.nKind != KMapFlag::kText && flag.nKind != KMapFlag::kPicture) continue;
        const Vec2 at = MarkerAt(flag.nX * kMapPictureUnitsX + gridLeft * kCellSize + 8,
                                 flag.nY * kMapPictureUnitsY + gridTop * kCellSize + 8);
        if (flag.nKind == KMapFlag::kText) {
            DrawText(kFirstFlagTag + flags, at, flag.szName, kFlagTextColor);
        } else {
            DrawPicture(kFirstFlagTag + flags, at, flag.szName, 0);
        }
        // Counts only the kinds that are drawn, so the tags run without gaps and the loop below
        // can hide exactly those left from the last frame.
        ++flags;
    }
    // Flags that the server has taken away since the last frame, or all of them over another map.
    for (int gone = flags; gone < m_nFlagMarkers; ++gone) HideMarker(kFirstFlagTag + gone);
    m_nFlagMarkers = flags;
}

// Squares are solid sprites; the other kinds show a picture or nothing.
engine::Sprite& KuiMaxMap::MarkerSprite(int tag, bool solid) {
    // Reuses the sprite if there is one and undoes an earlier HideMarker. The solid argument
    // therefore matters only when the marker is first made.
    if (auto* sprite = m_pFrame->FindByTag<engine::Sprite>(tag)) {
        sprite->SetVisible(true);
        return *sprite;
    }
    const engine::Placement placement{.anchor = kBottomLeft, .z = tag, .tag = tag};
    return solid ? m_pFrame->Add<engine::Sprite>(placement, Size(), engine::kWhite)
                 : m_pFrame->Add<engine::Sprite>(placement);
}

void KuiMaxMap::HideMarker(int tag) {
    if (auto* sprite = m_pFrame->FindByTag(tag)) sprite->SetVisible(false);
}

void KuiMaxMap::DrawSquare(int tag, Vec2 at, Size size, Color color, std::string_view name) {
    engine::Sprite& marker = MarkerSprite(tag, true);
    marker.SetPosition(at);
    marker.SetSize(size);
    marker.SetColor(color);
    // Team squares pass a name. Route squares pass none and get no label.
    if (!name.empty()) SetMarkerLabel(marker, {0, -5}, name, color);
}

void KuiMaxMap::DrawText(int tag, Vec2 at, std::string_view name, Color color) {
    engine::Sprite& marker = MarkerSprite(tag, false);
    marker.SetPosition(at);
    SetMarkerLabel(marker, {}, name, color);
}

void KuiMaxMap::SetMarkerLabel(engine::Sprite& marker, Vec2 at, std::string_view name, Color color) {
    auto* label = marker.FindByTag<engine::Label>(kMarkerLabelTag);
    // The position is used only when the label is created; later calls change just its text and
    // colour.
    if (!label) label = &AddLabel(marker, {.at = at, .look = OutlinedText(kMarkerFontSize), .tag = kMarkerLabelTag});
    label->SetText(tcvn2utf8(name));
    label->SetColor(color);
}

void KuiMaxMap::DrawPicture(int tag, Vec2 at, std::string_view sprFile, int frame) {
    const engine::Picture picture = SprPicture(sprFile, frame);
    // Tested before MarkerSprite, which would otherwise create or show a marker with no picture to
    // give it.
    if (!picture) return;
    engine::Sprite& marker = MarkerSprite(tag, false);
    marker.SetPicture(picture);
    marker.SetPosition(at);
}
