// The inner parts of the draw-order tree: branches that divide the ground, and ordered lists of what lies between them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/building.h"
#include "scene/scene_place.h"

// A character or a missile. Every move rewrites the whole record, so it never straddles two cache lines.
struct alignas(32) KIpotRuntimeObj {
    SceneObjectKind eKind = SceneObjectKind::Character;
    int nId = 0;
    KRPosition3 oPosition;
    int nFlags = 0;      // 0 while it is not in the tree
    uint64_t nTurn = 0;  // of two things with the same y, the one that came there later is drawn later
};

// Is told what the tree holds, from back to front.
class IpoVisitor {
public:
    virtual void VisitBranchObject(const KIpotBuildinObj& object) = 0;
    virtual void VisitLeafObject(const KIpotBuildinObj& object) = 0;
    virtual void VisitRuntimeObject(const KIpotRuntimeObj& object) = 0;

protected:
    ~IpoVisitor() = default;
};

struct KIpotLeaf;

// Small buildings in drawing order, and the moving things that stand among them in this frame.
class KIpotLeafList {
public:
    void AddLineLeafToList(const KIpotBuildinObj& object, int depth);
    void AddPointLeafToList(const KIpotBuildinObj& object);
    // In order of y.
    void AddRuntimeObject(const KIpotRuntimeObj& object);

    // Forgets the moving things as it goes.
    void Paint(bool withBuildings, IpoVisitor& visitor);

private:
    using Leaves = std::vector<std::unique_ptr<KIpotLeaf>>;

    KIpotLeafList& ListFor(KRPosition2 point);
    void Insert(Leaves::iterator place, const KIpotBuildinObj& object);

    Leaves m_Leaves;
    std::vector<KIpotLeaf*> m_Lines;  // the line buildings among them, in the same order
    std::vector<const KIpotRuntimeObj*> m_Things;
};

struct KIpotLeaf {
    KIpotBuildinObj object;
    KIpotLeafList before;
    KIpotLeafList after;
};

class KIpotBranch {
public:
    void SetLine(KRPosition2 start, KRPosition2 end);
    void AddBranch(KIpotBuildinObj object, int depth = 0);
    void AddLeafLine(const KIpotBuildinObj& object);
    void AddLeafPoint(const KIpotBuildinObj& object) { ListAt(object.oStart).AddPointLeafToList(object); }
    KIpotLeafList& ListAt(KRPosition2 point);

    void Paint(bool withBuildings, IpoVisitor& visitor);

private:
    // One side of the line: divided further, or else a list.
    struct Child {
        std::unique_ptr<KIpotBranch> branch;
        KIpotLeafList list;
    };

    void AddAObject(const KIpotBuildinObj& object);
    void AddSubBranch(bool front, const KIpotBuildinObj& object, int depth);
    Child& ChildAt(KRPosition2 point);

    KRPosition2 m_Start;
    KRPosition2 m_End;
    std::vector<KIpotBuildinObj> m_Objects;  // the buildings on the line
    std::array<Child, 2> m_Children;         // behind, in front
};
