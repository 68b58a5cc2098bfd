// The draw-order tree: a partition of the ground by the base lines of large buildings, walked from back to front.
#pragma once

#include <memory>
#include <vector>

#include "scene/building.h"
#include "scene/ipot_branch.h"

// Moving things are only noted when they move, and find their places among the buildings once a frame. So a move takes
// constant time, and a painter may move or remove things during the walk.
class KIpoTree {
public:
    // The things of each kind are known by their indices below these.
    KIpoTree(int characterSlots, int missileSlots);

    // Drops the buildings and keeps the moving things. Then come all branches, the lines, and the points last.
    void Fell();
    // Forgets the moving things as well.
    void Clear();

    // The line that stands in for the root while there is no branch building.
    void SetPermanentBranchPos(int x1, int x2, int y);
    void AddBranch(const KIpotBuildinObj& object);
    void AddLeafLine(const KIpotBuildinObj& object) { Root().AddLeafLine(object); }
    void AddLeafPoint(const KIpotBuildinObj& object) { Root().AddLeafPoint(object); }

    // Adds or moves a thing; one that has not moved keeps its turn among others of the same y.
    void PlaceRto(SceneObjectKind kind, int id, KRPosition3 position, int flags);
    void PluckRto(SceneObjectKind kind, int id);

    // Visits the moving things of the layer that lie in the area and, for kSceneLayerObjects, every building.
    void Paint(const RECT& area, int layer, IpoVisitor& visitor);

private:
    KIpotBranch& Root() { return m_pRoot ? *m_pRoot : m_PermanentBranch; }
    KIpotRuntimeObj* FindRto(SceneObjectKind kind, int id);
    void StrewRtoLeafs(const RECT& area, int layer);

    std::unique_ptr<KIpotBranch> m_pRoot;
    KIpotBranch m_PermanentBranch;
    std::vector<KIpotRuntimeObj> m_Characters;  // by pool index
    std::vector<KIpotRuntimeObj> m_Missiles;
    std::vector<const KIpotRuntimeObj*> m_InView;
    uint64_t m_nMoves = 0;
};

// Fills a felled tree. Branch buildings on nearly the same line count as one wall, and the longest walls divide first.
void PlantBuildings(KIpoTree& tree, const std::vector<KIpotBuildinObj>& branches, std::vector<KIpotBuildinObj> lines,
                    const std::vector<KIpotBuildinObj>& points);
