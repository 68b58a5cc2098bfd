// A node's place in the tree and on the screen. Its life in the running scene is in node_running.cpp.
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/detail/stage.h"
#include "engine/diagnostics.h"
#include "engine/renderer.h"

namespace engine {
namespace {

size_t l_liveNodes = 0;
// Link takes the next number each time, so z and arrival together order siblings without ties.
uint64_t l_lastArrival = 0;

}  // namespace

size_t LiveNodeCount() { return l_liveNodes; }

// The marked children, ordered by their mark and then as they are drawn.
struct Node::ChildIndex {
    static std::pair<int, uint64_t> Order(const Node& node) { return {node.m_z, node.m_arrival}; }

    template <class Mark, auto kField>
    class ByMark {
    public:
        // A node with the unset value stays out, so one marked by name alone is in byName and in
        // neither of the others.
        void Insert(Node& node, Mark none) {
            if (node.*kField != none) m_nodes.insert(&node);
        }
        // The set finds the node by its mark, z and arrival, so all three must still be as they
        // were at insertion. A node that was left out is not found, and nothing happens.
        void Erase(Node& node) { m_nodes.erase(&node); }
        // The search lands on the first node whose mark is not below the one asked for; equal
        // marks go by z and arrival, so that is the first drawn. With tags 3, 5 and 5, asking for
        // 4 lands on a 5 and gives null.
        Node* First(Mark mark) const {
            const auto found = m_nodes.lower_bound(mark);
            return found != m_nodes.end() && (*found)->*kField == mark ? *found : nullptr;
        }

    private:
        struct Less {
            using is_transparent = void;
            bool operator()(const Node* a, const Node* b) const {
                return a->*kField != b->*kField ? a->*kField < b->*kField : Order(*a) < Order(*b);
            }
            bool operator()(const Node* node, Mark mark) const { return node->*kField < mark; }
        };

        std::set<Node*, Less> m_nodes;
    };

    static bool IsMarked(const Node& node) { return node.m_tag != kNoTag || node.m_key != 0 || !node.m_name.empty(); }

    static void Insert(Node& parent, Node& child) {
        if (!IsMarked(child)) return;
        if (!parent.m_index) parent.m_index = std::make_unique<ChildIndex>();
        parent.m_index->byTag.Insert(child, kNoTag);
        parent.m_index->byKey.Insert(child, 0);
        parent.m_index->byName.Insert(child, {});
    }

    static void Erase(Node& parent, Node& child) {
        if (!IsMarked(child)) return;
        // A marked child went through Insert, so the index exists here.
        parent.m_index->byTag.Erase(child);
        parent.m_index->byKey.Erase(child);
        parent.m_index->byName.Erase(child);
    }

    // Where the child is, or belongs, among the parent's children.
    static auto Position(Node& parent, const Node& child) {
        // Relies on m_children being sorted by z and arrival. As the pair is unique, a child
        // already in the list is found exactly.
        return std::ranges::lower_bound(parent.m_children, Order(child), {}, [](auto& node) { return Order(*node); });
    }

    ByMark<int, &Node::m_tag> byTag;
    ByMark<uint64_t, &Node::m_key> byKey;
    ByMark<std::string_view, &Node::m_name> byName;
};

Node::Node() { ++l_liveNodes; }

Node::~Node() {
    m_life.reset();
    // The children's destructors find no parent to reach into.
    for (const auto& child : m_children) child->m_parent = nullptr;
    --l_liveNodes;
}

// The marks and z are set while the child has no parent, so Link files it once, in its final
// place. Enter comes last, so that OnEnter finds the node in the tree.
void Node::AdoptNode(std::unique_ptr<Node> child, const Placement& placement) {
    Node& node = *child;
    node.Place(placement);
    Link(std::move(child));
    if (m_running) node.Enter();
}

void Node::Link(std::unique_ptr<Node> child) {
    child->m_parent = this;
    // Must precede the two steps below, since both the index and the list sort by arrival.
    child->m_arrival = ++l_lastArrival;
    ChildIndex::Insert(*this, *child);
    const auto position = ChildIndex::Position(*this, *child);
    m_children.insert(position, std::move(child));
}

// Finds the child by its present marks and z, so change those only afterwards. The caller becomes
// the owner.
std::unique_ptr<Node> Node::Unlink(Node& child) {
    ChildIndex::Erase(*this, child);
    const auto position = ChildIndex::Position(*this, child);
    std::unique_ptr<Node> owned = std::move(*position);
    m_children.erase(position);
    child.m_parent = nullptr;
    return owned;
}

// The order matters. m_leaving makes a second call, such as one from OnExit, return at once. Exit
// runs while the parent is still linked, so OnExit can reach it. Only then is the node taken out
// and handed to the stage; with no current stage it is destroyed on return.
void Node::RemoveFromParent() {
    if (!m_parent || std::exchange(m_leaving, true)) return;
    Exit();
    ExpireHandles();
    std::unique_ptr<Node> self = m_parent->Unlink(*this);
    if (Stage* stage = Stage::Current()) stage->Retire(std::move(self));
}

void Node::RemoveAllChildren() {
    // From the back, so that the others need not move up.
    const std::vector<Node*> children = ChildSnapshot();
    std::for_each(children.rbegin(), children.rend(), [this](Node* child) {
        // The OnExit of a child removed earlier in this loop may have removed this one too.
        if (child->m_parent == this) child->RemoveFromParent();
    });
}

bool Node::RemoveByTag(int tag) { return RemoveIfAny(ChildByTag(tag)); }

bool Node::RemoveByKey(uint64_t key) { return RemoveIfAny(ChildByKey(key)); }

bool Node::RemoveByName(std::string_view name) { return RemoveIfAny(ChildByName(name)); }

bool Node::RemoveIfAny(Node* child) {
    if (child) child->RemoveFromParent();
    return child != nullptr;
}

Node* Node::ChildByTag(int tag) const { return m_index ? m_index->byTag.First(tag) : nullptr; }

Node* Node::ChildByKey(uint64_t key) const { return m_index ? m_index->byKey.First(key) : nullptr; }

Node* Node::ChildByName(std::string_view name) const { return m_index ? m_index->byName.First(name) : nullptr; }

std::vector<Node*> Node::ChildSnapshot() const {
    std::vector<Node*> children(m_children.size());
    std::ranges::transform(m_children, children.begin(), [](const auto& child) { return child.get(); });
    return children;
}

// The index sorts by the very fields that `change` writes. Writing them while the node is filed
// would break the sets' order, so it is taken out first and filed again under the new mark, or
// left out if no mark remains.
template <class Change>
void Node::Reindex(Change change) {
    if (m_parent) ChildIndex::Erase(*m_parent, *this);
    change();
    if (m_parent) ChildIndex::Insert(*m_parent, *this);
}

void Node::SetTag(int tag) {
    if (tag != m_tag) Reindex([&] { m_tag = tag; });
}

void Node::SetKey(uint64_t key) {
    if (key != m_key) Reindex([&] { m_key = key; });
}

void Node::SetName(std::string_view name) {
    if (name != m_name) Reindex([&] { m_name = name; });
}

// Linking again gives a new arrival, which puts the node behind its new equals: going from 0 to 2
// lands after the children already at 2. Neither Enter nor Exit is called, so a running node keeps
// running.
void Node::SetZ(int z) {
    if (z == m_z) return;
    Node* parent = m_parent;
    std::unique_ptr<Node> self = parent ? parent->Unlink(*this) : nullptr;
    m_z = z;
    if (parent) parent->Link(std::move(self));
}

void Node::Place(const Placement& placement) {
    if (placement.at) m_position = *placement.at;
    if (placement.anchor) m_anchor = *placement.anchor;
    if (placement.z) SetZ(*placement.z);
    if (placement.tag) SetTag(*placement.tag);
    if (placement.key) SetKey(*placement.key);
    // An empty name counts as left out, so it cannot clear a name here, whereas an explicit kNoTag
    // or key 0 does clear its mark.
    if (!placement.name.empty()) SetName(placement.name);
}

void Node::SetSize(Size size) {
    if (size == m_size) return;
    m_size = size;
    OnResize();
}

Transform Node::LocalTransform() const {
    Transform transform{m_scale.x, 0, 0, m_scale.y};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // The rotation goes on the left and so acts after the scale, which keeps an uneven scale
        // along the node's own axes.
        transform = Transform{cosine, -sine, sine, cosine} * transform;
    }
    const Vec2 pivot = m_size.At(m_anchor);
    // There is no translation yet, so this finds where scale and rotation alone take the pivot.
    // With pivot (50, 20), scale 2 and position (200, 100), the shift is (-100, -40) and the pivot
    // lands on (200, 100). By corner it is (-50, -20), and the pivot stays at (250, 120), where it
    // would be unscaled.
    const Vec2 shift = (m_positionByCorner ? pivot : Vec2()) - transform.Apply(pivot);
    transform.tx = m_position.x + shift.x;
    transform.ty = m_position.y + shift.y;
    return transform;
}

Transform Node::WorldTransform() const {
    return m_parent ? m_parent->WorldTransform() * LocalTransform() : LocalTransform();
}

bool Node::HitTest(Vec2 worldPoint) const {
    if (LocalBounds().IsEmpty() || !LocalBounds().Contains(ToLocal(worldPoint))) return false;
    // Each clip is in its own ancestor's space, so the world point is converted anew at each step.
    for (const Node* node = m_parent; node; node = node->m_parent) {
        const auto clip = node->ClipBounds();
        if (clip && !clip->Contains(node->ToLocal(worldPoint))) return false;
    }
    return true;
}

Rect Node::UnclippedWorldBounds() const {
    Rect bounds = WorldBounds();
    for (const Node* node = m_parent; node; node = node->m_parent) {
        // The clip is turned into an upright rectangle in world space, so under a rotated ancestor
        // the result may be larger than the part really shown.
        if (const auto clip = node->ClipBounds()) bounds = bounds.Intersection(node->WorldTransform().Bounds(*clip));
    }
    return bounds;
}

bool Node::IsShown() const { return m_visible && (!m_parent || m_parent->IsShown()); }

void Node::Walk(const std::function<bool(Node&)>& visit) {
    if (!visit(*this)) return;
    for (const auto& child : m_children) child->Walk(visit);
}

void Node::Visit(Renderer& renderer) { DrawTree(renderer); }

void Node::DrawTree(Renderer& renderer) {
    if (!m_visible) return;
    const Renderer::Space space(renderer, LocalTransform());
    DrawContent(renderer);
}

void Node::DrawContent(Renderer& renderer) {
    // The children are sorted by z, so the first alone tells whether there are negative ones. The
    // test after Draw is made afresh, because Draw may add or remove children.
    if (!m_children.empty() && m_children.front()->m_z < 0) DrawChildren(renderer, true);
    Draw(renderer);
    if (!m_children.empty()) DrawChildren(renderer, false);
}

void Node::DrawChildren(Renderer& renderer, bool behind) {
    // Drawing a child may change the children, so the walk is over a copy.
    std::vector<Node*>& list = renderer.m_drawList;
    // Nested calls share this list as a stack: each appends above `begin` and trims back to it. If
    // A and B take slots 4 and 5, A's children start at 6 and are gone before B is read. Indices
    // are used because growth may move the elements.
    const size_t begin = list.size();
    for (const auto& child : m_children) {
        if ((child->m_z < 0) == behind) list.push_back(child.get());
    }
    for (size_t i = begin, end = list.size(); i < end; ++i) {
        // Skips a child that an earlier sibling's drawing took out of this node.
        if (list[i]->m_parent == this) list[i]->Visit(renderer);
    }
    list.resize(begin);
}

}  // namespace engine
