// The scene graph's node: a place, a look and the children that it owns.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class Action;
class Renderer;

inline constexpr int kNoTag = -1;

// A point that may be left out. Unlike std::optional it can be written as {x, y}.
struct OptionalPoint : std::optional<Vec2> {
    constexpr OptionalPoint() = default;
    constexpr OptionalPoint(Vec2 point) : optional(point) {}
    constexpr OptionalPoint(Number auto x, Number auto y) : optional(Vec2(x, y)) {}
};

// Where a new child goes. A field that is left out leaves the node as its constructor made it.
struct Placement {
    OptionalPoint at;
    OptionalPoint anchor;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<uint64_t> key;
    std::string_view name;
};

// Nodes are built in their constructors and owned by their parent:
//
//     auto& frame = Add<Sprite>({.at = VisibleSize().Center()}, "ui/frame.png");
//     frame.Add<Label>({.at = {20, 8}, .anchor = kBottomLeft}, "Túi đồ", TextStyle{.size = 22});
//
// A removed node leaves the scene at once but is destroyed only after the current frame or input event, so any
// callback may remove any node, its own included, and go on using it. Work that must happen at the moment of removal
// belongs in OnExit, not in the destructor. Everything here runs on the render thread.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- Children ---

    template <std::derived_from<Node> T, class... Args>
    T& Add(Placement placement, Args&&... args) {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...), placement);
    }
    template <std::derived_from<Node> T, class... Args>
    T& Add(Args&&... args) {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <std::derived_from<Node> T>
    T& Adopt(std::unique_ptr<T> child, const Placement& placement = {}) {
        T& node = *child;
        AdoptNode(std::move(child), placement);
        return node;
    }

    // Does nothing for a node that has no parent, such as one that has been removed already.
    void RemoveFromParent();
    void RemoveAllChildren();
    // Each removes the child that the matching Find gives, and tells whether there was one.
    bool RemoveByTag(int tag);
    bool RemoveByKey(uint64_t key);
    bool RemoveByName(std::string_view name);

    Node* Parent() const { return m_parent; }
    // In drawing order: by z, then by arrival. Adding, removing or reordering a child invalidates the span.
    std::span<const std::unique_ptr<Node>> Children() const { return m_children; }

    // Each gives the first direct child, in drawing order, that carries the mark; null when there is none or it is
    // not a T. They take logarithmic time.
    template <class T = Node>
    T* FindByTag(int tag) const {
        return dynamic_cast<T*>(ChildByTag(tag));
    }
    template <class T = Node>
    T* FindByKey(uint64_t key) const {
        return dynamic_cast<T*>(ChildByKey(key));
    }
    template <class T = Node>
    T* FindByName(std::string_view name) const {
        return dynamic_cast<T*>(ChildByName(name));
    }
    template <class T>
    T* FindAncestor() const {
        for (Node* node = m_parent; node; node = node->m_parent) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    // Three independent marks to find a node by. kNoTag, key 0 and the empty name mark nothing.
    int Tag() const { return m_tag; }
    void SetTag(int tag);
    void SetKey(uint64_t key);
    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name);

    // Children of negative z are drawn before their parent. A node whose z changes goes last among its new equals.
    int Z() const { return m_z; }
    void SetZ(int z);

    // --- Place: in the parent's space, whose origin is the parent's bottom-left corner ---

    void Place(const Placement& placement);
    Vec2 Position() const { return m_position; }
    void SetPosition(Vec2 position) { m_position = position; }
    void SetX(float x) { m_position.x = x; }
    void SetY(float y) { m_position.y = y; }
    // Also the centre of scaling and rotation. Bottom left, unless a kind of node says otherwise.
    void SetAnchor(Vec2 anchor) { m_anchor = anchor; }
    // Before scaling.
    Size GetSize() const { return m_size; }
    float Width() const { return m_size.width; }
    float Height() const { return m_size.height; }
    void SetSize(Size size);
    float ScaleX() const { return m_scale.x; }
    float ScaleY() const { return m_scale.y; }
    void SetScale(float scale) { m_scale = {scale, scale}; }
    void SetScale(float x, float y) { m_scale = {x, y}; }
    // Degrees, clockwise.
    void SetRotation(float degrees) { m_rotation = degrees; }

    Transform LocalTransform() const;  // from this node's space to its parent's
    Transform WorldTransform() const;  // from this node's space to the screen's design units
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }
    Rect LocalBounds() const { return {{}, m_size}; }
    Rect Bounds() const { return LocalTransform().Bounds(LocalBounds()); }  // in the parent's space
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalBounds()); }
    // Whether the point lies in this node's rectangle and no ancestor clips it away. Visibility is not considered.
    bool HitTest(Vec2 worldPoint) const;

    // --- Look: colour and opacity tint this node's own drawing, not its children ---

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    uint8_t Opacity() const { return m_opacity; }
    void SetOpacity(uint8_t opacity) { m_opacity = opacity; }
    Rgba Tint() const { return m_color.WithAlpha(m_opacity); }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    // Visible together with all its ancestors.
    bool IsShown() const;

    // --- Time: passes only while the node is in the running scene ---

    bool IsRunning() const { return m_running; }
    // Has Update called once a frame, before drawing.
    void ScheduleUpdate();
    void UnscheduleUpdate();
    // A delayed call. It is an action, so StopActions cancels it.
    void ScheduleOnce(float delaySeconds, std::function<void()> call);
    // See engine/actions.h. Several may run side by side.
    void RunAction(Action action);
    void StopActions();
    bool HasActions() const { return !m_actions.empty(); }

    // --- Drawing ---

    // How a parent draws this node: DrawTree. Override it to draw elsewhere, otherwise or not at all.
    virtual void Visit(Renderer& renderer);
    // Unless hidden, draws this node and its children, taking the renderer's current space as the parent's.
    void DrawTree(Renderer& renderer);

    // --- Inspection, for tools and tests ---

    // The text or the picture's name that this node itself shows, or empty.
    virtual std::string ShownText() const { return {}; }
    virtual std::string ShownPicture() const { return {}; }
    // Calls `visit` for this node, then for its children in drawing order; where it returns false the node's children
    // are left out. The tree must not change meanwhile.
    void Walk(const std::function<bool(Node&)>& visit);
    // The part of WorldBounds that no ancestor clips away.
    Rect UnclippedWorldBounds() const;

protected:
    // On joining the running scene, parents before children, and on leaving it, children before parents.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void Update(float /*seconds*/) {}
    // This node's own drawing, in its own space, before its children of z >= 0. It may add and remove nodes.
    virtual void Draw(Renderer& /*renderer*/) {}
    virtual void OnResize() {}

    // Draws the children and, in their midst, this node; the renderer is already in this node's space.
    virtual void DrawContent(Renderer& renderer);
    // The rectangle, in this node's space, outside which its descendants can be neither seen nor touched.
    virtual std::optional<Rect> ClipBounds() const { return std::nullopt; }
    // Makes the position name the bottom-left corner whatever the anchor.
    void PositionByCorner() { m_positionByCorner = true; }

private:
    template <class>
    friend class Handle;
    friend class Stage;
    friend class Touchable;
    struct ChildIndex;
    struct RunningAction;

    // Lets Touchable follow the node into and out of the scene without relying on subclasses to call it.
    virtual void OnRunningChanged() {}

    void AdoptNode(std::unique_ptr<Node> child, const Placement& placement);
    void Link(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Unlink(Node& child);
    template <class Change>
    void Reindex(Change change);
    static bool RemoveIfAny(Node* child);
    Node* ChildByTag(int tag) const;
    Node* ChildByKey(uint64_t key) const;
    Node* ChildByName(std::string_view name) const;
    std::vector<Node*> ChildSnapshot() const;
    void DrawChildren(Renderer& renderer, bool behind);

    void Enter();
    void Exit();
    void ExpireHandles();
    std::weak_ptr<const void> LifeToken() const;
    void RefreshTicking();
    void Tick(float seconds);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Color m_color = kWhite;
    uint8_t m_opacity = kOpaque;
    bool m_visible = true;
    bool m_positionByCorner = false;
    bool m_running = false;
    bool m_leaving = false;  // RemoveFromParent has begun
    bool m_removed = false;  // this node or an ancestor has been removed
    bool m_updateScheduled = false;

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::unique_ptr<ChildIndex> m_index;
    int m_z = 0;
    int m_tag = kNoTag;
    uint64_t m_arrival = 0;
    uint64_t m_key = 0;
    std::string m_name;

    uint64_t m_tickTicket = 0;  // the node's place in the scheduler, or 0
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    mutable std::shared_ptr<const void> m_life;
};

}  // namespace engine
