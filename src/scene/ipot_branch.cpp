/*
 * Divides the ground by base lines, so that what lies behind a line is drawn before the buildings
 * on it and what lies in front is drawn after them. A KIpotBranch passes a building or point down
 * to the side it lies on, until it reaches a side that has no further branch but a KIpotLeafList.
 * There a line building has two lists of its own, before and after, so that order by side nests
 * inside order by y. Moving things are merged in during Paint, which empties their lists for the
 * next frame.
 */
#include "scene/ipot_branch.h"

#include <algorithm>

#include "scene/line_geometry.h"

namespace {

// No real map nests this deep; the limit keeps a damaged one from exhausting the stack.
constexpr int kMaxDepth = 128;

// How far, in map units, a line building's influence reaches beyond its ends.
constexpr int kLineMarginForLines = 7;
constexpr int kLineMarginForPoints = 13;
constexpr int kLineReachAbove = 3;
constexpr int kLineReachBelow = 128;

// The box around a base line; all four bounds are included.
RECT BoundsOf(const KIpotBuildinObj& object) {
    const auto [left, right] = std::minmax(object.oStart.nX, object.oEnd.nX);
    const auto [top, bottom] = std::minmax(object.oStart.nY, object.oEnd.nY);
    return {left, top, right, bottom};
}

// A point with a smaller y is drawn before the building.
int OrderY(const KIpotBuildinObj& object) {
    return object.pBuilding->HasFootprint() ? BoundsOf(object).top : object.oStart.nY;
}

// One end may touch the line or reach slightly across it, so the end farther away decides the side
// of the whole building.
KRPosition2 FartherEnd(const KIpotBuildinObj& object, KRPosition2 a, KRPosition2 b) {
    return SM_Distance_PointLine(object.oStart, a, b) > SM_Distance_PointLine(object.oEnd, a, b) ? object.oStart
                                                                                                 : object.oEnd;
}

bool Encloses(const KIpotBuildinObj& outer, const KIpotBuildinObj& inner) {
    const RECT box = BoundsOf(outer);
    const RECT other = BoundsOf(inner);
    return other.left >= box.left - kLineMarginForLines && other.right <= box.right + kLineMarginForLines &&
           other.top >= box.top && other.bottom <= box.bottom;
}

}  // namespace

void KIpotLeafList::Insert(Leaves::iterator place, const KIpotBuildinObj& object) {
    m_Leaves.insert(place, std::make_unique<KIpotLeaf>(object));
    if (!object.pBuilding->IsLine()) return;
    // Rebuilt from m_Leaves to keep the same order, on which ListFor relies. The pointers survive
    // later insertions because the vector moves only the unique_ptrs, not the leaves.
    m_Lines.clear();
    for (const auto& leaf : m_Leaves) {
        if (leaf->object.pBuilding->IsLine()) m_Lines.push_back(leaf.get());
    }
}

void KIpotLeafList::AddLineLeafToList(const KIpotBuildinObj& object, int depth) {
    const auto outer = std::ranges::find_if(m_Leaves, [&](const auto& leaf) { return Encloses(leaf->object, object); });
    // At the depth limit the line stays in this list as a neighbour of the one that encloses it.
    if (outer != m_Leaves.end() && depth < kMaxDepth) {
        KIpotLeaf& leaf = **outer;
        const KRPosition2 a = leaf.object.oStart;
        const KRPosition2 b = leaf.object.oEnd;
        const bool inFront = SM_Relation_PointLine(FartherEnd(object, a, b), a, b) == LineSide::Front;
        (inFront ? leaf.after : leaf.before).AddLineLeafToList(object, depth + 1);
        return;
    }
    const int top = BoundsOf(object).top;
    Insert(std::ranges::find_if(m_Leaves, [&](const auto& leaf) { return top < BoundsOf(leaf->object).top; }), object);
}

// A point beside a line building is ordered by the side of the line it is on, whatever its y.
KIpotLeafList& KIpotLeafList::ListFor(KRPosition2 point) {
    // Lines are in order of their top, so of several that the point is in front of, the last one
    // wins. Being behind a line and within its height ends the search at once. With a line from
    // (0, 100) to (100, 150), the point (80, 110) is behind and goes to before, although its y is
    // greater than the building's order y of 100.
    KIpotLeafList* nearest = nullptr;
    for (KIpotLeaf* leaf : m_Lines) {
        const RECT box = BoundsOf(leaf->object);
        if (point.nX <= box.left - kLineMarginForPoints || point.nX >= box.right + kLineMarginForPoints) continue;
        if (point.nY < box.top - kLineReachAbove || point.nY > box.bottom + kLineReachBelow) continue;
        const LineSide side = SM_Relation_PointLine(point, leaf->object.oStart, leaf->object.oEnd);
        if (side != LineSide::Behind) {
            // A point on the line goes to before, whereas KIpotBranch::ChildAt counts it as in
            // front.
            nearest = side == LineSide::Front ? &leaf->after : &leaf->before;
        } else if (point.nY >= box.top && point.nY <= box.bottom) {
            return leaf->before.ListFor(point);
        }
    }
    return nearest ? nearest->ListFor(point) : *this;
}

void KIpotLeafList::AddPointLeafToList(const KIpotBuildinObj& object) {
    KIpotLeafList& list = ListFor(object.oStart);
    const auto inFront = [&](const auto& leaf) { return object.oStart.nY < OrderY(leaf->object); };
    list.Insert(std::ranges::find_if(list.m_Leaves, inFront), object);
}

void KIpotLeafList::AddRuntimeObject(const KIpotRuntimeObj& object) {
    ListFor({object.oPosition.nX, object.oPosition.nY}).m_Things.push_back(&object);
}

void KIpotLeafList::Paint(bool withBuildings, IpoVisitor& visitor) {
    auto thing = m_Things.begin();
    const auto paintThingsBehind = [&](int y) {
        // The comparison is strict, so a thing at exactly the building's order y is drawn over it.
        for (; thing != m_Things.end() && (*thing)->oPosition.nY < y; ++thing) {
            // A visitor may pluck things during the walk, so the flag is read only at this moment.
            if ((*thing)->nFlags != 0) visitor.VisitRuntimeObject(**thing);
        }
    };
    for (const auto& leaf : m_Leaves) {
        paintThingsBehind(OrderY(leaf->object));
        // The nested lists are walked without buildings too, because moving things stand in them.
        leaf->before.Paint(withBuildings, visitor);
        if (withBuildings) visitor.VisitLeafObject(leaf->object);
        leaf->after.Paint(withBuildings, visitor);
    }
    paintThingsBehind(INT32_MAX);
    m_Things.clear();
}

void KIpotBranch::SetLine(KRPosition2 start, KRPosition2 end) {
    m_Start = start;
    m_End = end;
}

void KIpotBranch::AddAObject(const KIpotBuildinObj& object) {
    // The first building replaces any line set before; later ones can only lengthen it.
    if (m_Objects.empty()) SetLine(object.oStart, object.oEnd);
    if (object.oStart.nX < m_Start.nX) m_Start = object.oStart;
    if (object.oEnd.nX > m_End.nX) m_End = object.oEnd;
    m_Objects.push_back(object);
}

void KIpotBranch::AddSubBranch(bool front, const KIpotBuildinObj& object, int depth) {
    auto& branch = m_Children[front].branch;
    if (!branch) branch = std::make_unique<KIpotBranch>();
    branch->AddBranch(object, depth + 1);
}

void KIpotBranch::AddBranch(KIpotBuildinObj object, int depth) {
    // Equal slope and intercept mean one wall, which stays together without a geometric test. At
    // the depth limit a building joins this branch wherever it lies.
    if (m_Objects.empty() || depth >= kMaxDepth ||
        (object.fSlope == m_Objects.front().fSlope && object.fIntercept == m_Objects.front().fIntercept)) {
        AddAObject(object);
        return;
    }
    KRPosition2 cut;
    const LineSide side = SM_Relation_LineLine_CheckCut(object.oStart, object.oEnd, m_Start, m_End, cut);
    if (side == LineSide::On) {
        AddAObject(object);
    } else if (side != LineSide::Crossing) {
        AddSubBranch(side == LineSide::Front, object, depth);
    } else {
        const bool startInFront = SM_Relation_PointLine(object.oStart, m_Start, m_End) == LineSide::Front;
        // The cut is rounded to whole map units and can fall on the start's x. A part without
        // width could not divide anything, so the building stays in one piece and goes to the side
        // of its end.
        if (cut.nX == object.oStart.nX) {
            object.oStart = cut;
            AddSubBranch(!startInFront, object, depth);
            return;
        }
        // Clone also shortens object to its start part, so it must run before object itself is
        // passed on below.
        if (cut.nX != object.oEnd.nX) AddSubBranch(!startInFront, object.Clone(cut), depth);
        AddSubBranch(startInFront, object, depth);
    }
}

KIpotBranch::Child& KIpotBranch::ChildAt(KRPosition2 point) {
    // Index 0 is behind and 1 in front; a point on the line counts as in front.
    return m_Children[SM_Relation_PointLine(point, m_Start, m_End) != LineSide::Behind];
}

void KIpotBranch::AddLeafLine(const KIpotBuildinObj& object) {
    // Leaf lines are not cut, even where they cross the dividing line.
    Child& child = ChildAt(FartherEnd(object, m_Start, m_End));
    if (child.branch) {
        child.branch->AddLeafLine(object);
    } else {
        child.list.AddLineLeafToList(object, 0);
    }
}

KIpotLeafList& KIpotBranch::ListAt(KRPosition2 point) {
    Child& child = ChildAt(point);
    return child.branch ? child.branch->ListAt(point) : child.list;
}

void KIpotBranch::Paint(bool withBuildings, IpoVisitor& visitor) {
    const auto paint = [&](Child& child) {
        if (child.branch) child.branch->Paint(withBuildings, visitor);
        child.list.Paint(withBuildings, visitor);
    };
    paint(m_Children[0]);
    if (withBuildings) {
        for (const auto& object : m_Objects) visitor.VisitBranchObject(object);
    }
    paint(m_Children[1]);
}
