/*
 * Keeps moving things in two slot arrays and buildings in a tree of branches, and joins the two
 * anew for each Paint. PlaceRto and PluckRto only change a slot; Paint picks the slots in view,
 * sorts them and hands pointers to the leaf lists under Root(), and the walk visits and then drops
 * them. The pointers stay valid because the arrays get their size once, in the constructor.
 * Buildings have to go in as PlantBuildings does it, branches before lines and lines before
 * points, since each finds its place among what is already there.
 */
#include "scene/ipo_tree.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

constexpr int kDefaultPermanentLength = 2048;

// Base lines that differ by less than these are one wall.
constexpr float kSlopeTolerance = 0.01f;
constexpr float kInterceptTolerance = 16;

int64_t SquaredLength(KRPosition2 start, KRPosition2 end) {
    const int64_t dx = end.nX - start.nX;
    const int64_t dy = end.nY - start.nY;
    return dx * dx + dy * dy;
}

bool IsInside(KRPosition3 point, const RECT& area) {
    return point.nX >= area.left && point.nX < area.right && point.nY >= area.top && point.nY < area.bottom;
}

struct Wall {
    KRPosition2 start;
    KRPosition2 end;
    std::vector<KIpotBuildinObj> pieces;  // from left to right, all with one slope and intercept

    bool Takes(const KIpotBuildinObj& piece) const {
        // All pieces carry the slope and intercept of the wall's first one, so the tolerance
        // cannot drift as the wall grows. Slopes 0.500 and 0.505 with intercepts 100 and 110 make
        // one wall.
        return std::abs(piece.fSlope - pieces.front().fSlope) < kSlopeTolerance &&
               std::abs(piece.fIntercept - pieces.front().fIntercept) < kInterceptTolerance;
    }

    void Add(KIpotBuildinObj piece) {
        // KIpotBranch::AddBranch compares these for exact equality; without the copy, pieces of
        // one wall could end up dividing each other.
        piece.fSlope = pieces.front().fSlope;
        piece.fIntercept = pieces.front().fIntercept;
        if (piece.oStart.nX < start.nX) start = piece.oStart;
        if (piece.oEnd.nX > end.nX) end = piece.oEnd;
        const auto startX = [](const KIpotBuildinObj& other) { return other.oStart.nX; };
        pieces.insert(std::ranges::upper_bound(pieces, piece.oStart.nX, {}, startX), piece);
    }
};

// Longest first; of two equal ones, the one begun later.
std::vector<Wall> GroupIntoWalls(const std::vector<KIpotBuildinObj>& branches) {
    std::vector<Wall> walls;
    for (const auto& piece : branches) {
        const auto wall = std::find_if(walls.rbegin(), walls.rend(), [&](const Wall& it) { return it.Takes(piece); });
        if (wall == walls.rend()) {
            walls.push_back({piece.oStart, piece.oEnd, {piece}});
        } else {
            wall->Add(piece);
        }
    }
    // Has to precede the stable sort, which then keeps the later wall ahead among equal lengths.
    std::ranges::reverse(walls);
    std::ranges::stable_sort(walls, std::greater{}, [](const Wall& it) { return SquaredLength(it.start, it.end); });
    return walls;
}

}  // namespace

KIpoTree::KIpoTree(int characterSlots, int missileSlots) : m_Characters(characterSlots), m_Missiles(missileSlots) {
    m_InView.reserve(m_Characters.size() + m_Missiles.size());
    SetPermanentBranchPos(0, 0, 0);
}

void KIpoTree::Fell() {
    m_pRoot.reset();
    m_PermanentBranch = {};
    SetPermanentBranchPos(0, 0, 0);
}

void KIpoTree::Clear() {
    Fell();
    std::ranges::fill(m_Characters, KIpotRuntimeObj{});
    std::ranges::fill(m_Missiles, KIpotRuntimeObj{});
}

void KIpoTree::SetPermanentBranchPos(int x1, int x2, int y) {
    if (x1 == x2) x2 += kDefaultPermanentLength;
    m_PermanentBranch.SetLine({std::min(x1, x2), y}, {std::max(x1, x2), y});
}

void KIpoTree::AddBranch(const KIpotBuildinObj& object) {
    // SM_Relation_PointLine tells front from back by ordering the ends by x, so a dividing line
    // needs two different x.
    if (object.oStart.nX == object.oEnd.nX) return;
    // From here on Root() no longer returns the permanent branch, and leaves planted there earlier
    // would not be painted.
    if (!m_pRoot) m_pRoot = std::make_unique<KIpotBranch>();
    m_pRoot->AddBranch(object);
}

KIpotRuntimeObj* KIpoTree::FindRto(SceneObjectKind kind, int id) {
    auto& things = kind == SceneObjectKind::Character ? m_Characters : m_Missiles;
    return id > 0 && id < std::ssize(things) ? &things[id] : nullptr;
}

void KIpoTree::PlaceRto(SceneObjectKind kind, int id, KRPosition3 position, int flags) {
    KIpotRuntimeObj* thing = FindRto(kind, id);
    if (!thing) return;
    // In a crowd whether a character stood still is a coin toss, so the answer is computed rather than branched on.
    const bool moved =
        (thing->nFlags == 0) | (thing->oPosition.nX != position.nX) | (thing->oPosition.nY != position.nY);
    // Read before the record is overwritten. If a thing with turn 5 steps sideways, it gets a turn
    // above all others and is drawn over one with turn 7 at the same y; if it stands still, it
    // keeps 5 and stays beneath.
    const uint64_t kept = thing->nTurn;
    m_nMoves += moved;
    *thing = {kind, id, position, flags, moved ? m_nMoves : kept};
}

void KIpoTree::PluckRto(SceneObjectKind kind, int id) {
    // The record stays in its slot, so a pointer held by a walk in progress remains valid and
    // KIpotLeafList::Paint skips the thing.
    if (KIpotRuntimeObj* thing = FindRto(kind, id)) thing->nFlags = 0;
}

void KIpoTree::StrewRtoLeafs(const RECT& area, int layer) {
    m_InView.clear();
    for (const auto* things : {&m_Characters, &m_Missiles}) {
        for (const auto& thing : *things) {
            if ((thing.nFlags & layer) && IsInside(thing.oPosition, area)) {
                m_InView.push_back(&thing);
            }
        }
    }
    // The leaf lists only append, so the things must be handed out in drawing order.
    std::ranges::sort(m_InView, [](const KIpotRuntimeObj* a, const KIpotRuntimeObj* b) {
        return std::tie(a->oPosition.nY, a->nTurn) < std::tie(b->oPosition.nY, b->nTurn);
    });
    for (const auto* thing : m_InView) {
        Root().ListAt({thing->oPosition.nX, thing->oPosition.nY}).AddRuntimeObject(*thing);
    }
}

void KIpoTree::Paint(const RECT& area, int layer, IpoVisitor& visitor) {
    const bool withBuildings = layer == kSceneLayerObjects;
    StrewRtoLeafs(area, layer);
    // With nothing in view no list was filled, so leaving out the walk leaves no old pointers
    // behind.
    if (withBuildings || !m_InView.empty()) Root().Paint(withBuildings, visitor);
}

void PlantBuildings(KIpoTree& tree, const std::vector<KIpotBuildinObj>& branches, std::vector<KIpotBuildinObj> lines,
                    const std::vector<KIpotBuildinObj>& points) {
    for (const Wall& wall : GroupIntoWalls(branches)) {
        for (const auto& piece : wall.pieces) tree.AddBranch(piece);
    }
    // AddLineLeafToList nests a line only in an enclosing one that is already there, so the longer
    // ones go first.
    std::ranges::stable_sort(lines, std::greater{}, [](const auto& it) { return SquaredLength(it.oStart, it.oEnd); });
    for (const auto& line : lines) tree.AddLeafLine(line);
    for (const auto& point : points) tree.AddLeafPoint(point);
}
