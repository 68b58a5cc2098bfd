// Walking, running, jumping and dashing.
#include <algorithm>

#include "core/npc/npc.h"
#include "core/skill/skill.h"
#include "core/world/sub_world.h"

namespace {

constexpr int kLongestStep = kCellSize - 1;  // so that no cell is stepped over
constexpr int kRunAttackExtraSpeed = 50;

constexpr int kShortestJump = 51;
constexpr int kJumpGravity = 5;
constexpr int kJumpHeightDivisor = 8;

constexpr int kDashProbeSpacing = 20;

enum DashStage { kDashCheck, kDashWait, kDashArrive };

enum class Ground { kFree, kJumpable, kSolid, kUnknown };

Ground GroundAt(int x, int y) {
    constexpr Ground kByObstacleKind[] = {Ground::kFree, Ground::kSolid, Ground::kSolid, Ground::kJumpable,
                                          Ground::kJumpable};
    const int kind = CurrentWorld().GetBarrier(x, y);
    if (kind == kBarrierUnloaded) return Ground::kSolid;
    return kind >= 0 && kind < std::ssize(kByObstacleKind) ? kByObstacleKind[kind] : Ground::kUnknown;
}

bool IsFreeGround(MapPoint point) { return GroundAt(point.x, point.y) == Ground::kFree; }

}  // namespace

void KNpc::OnWalk() { Walk(m_Cur.walkSpeed); }

void KNpc::OnRun() { Walk(m_Cur.runSpeed + (GetDoing() == DO_RUNATTACK ? kRunAttackExtraSpeed : 0)); }

void KNpc::Walk(int speed) {
    if (!CheckCanMove()) return EndAction();
    WaitForFrame();
    ServeMove(speed);
}

void KNpc::ServeMove(int speed) {
    if (IsMoving() || GetDoing() == DO_RUNATTACK) StepTowardDestination(speed);
}

// True when it took a full step and has further to go. A flight goes straight over whatever lies below it: TestJump
// has looked at the ground on the way.
bool KNpc::StepTowardDestination(int speed, bool flying) {
    if (speed <= 0 || m_Dest.subWorld != m_nSubWorld) return false;
    const int step = std::min(speed, kLongestStep);
    const MapPoint at = GetMpsPos();

    if (!KNpcFindPath::CheckDistance(at, GetDestPoint(), step)) {
        const int dx = (m_Dest.x - at.x) * kOffsetScale;
        const int dy = (m_Dest.y - at.y) * kOffsetScale;
        if (flying || m_PathFinder.CheckBarrier(dx, dy) == kNoBarrier) {
            MovePos(dx, dy);
            m_PathFinder.ClearSomeParameter();
        }
        DoStand(true);
        return false;
    }

    int dir = 0;
    auto way = KNpcFindPath::Result::kGo;
    if (flying) {
        dir = WrapDirection(DirectionTo(at, GetDestPoint()));
    } else {
        way = m_PathFinder.GetDir(at, GetDestPoint(), step, dir);
    }
    switch (way) {
        case KNpcFindPath::Result::kGo:
            m_nDir = dir;
            MovePos(step * g_nCos[dir], step * g_nSin[dir]);
            return true;
        case KNpcFindPath::Result::kOffMap: LeaveMap(); break;
        case KNpcFindPath::Result::kStop: DoStand(true); break;
    }
    return false;
}

bool KNpc::TestMovePos(int& x, int& y, int& distance, int step, bool canJump) const {
    if (x < 0 || y < 0 || step < 1 || step > kCellSize || distance <= 0) return false;
    const MapPoint from = GetMpsPos();
    const int length = Distance(from, {x, y});
    if (length == 0) return false;

    const int64_t stepX = (int64_t{x} - from.x) * step * kOffsetScale / length;
    const int64_t stepY = (int64_t{y} - from.y) * step * kOffsetScale / length;
    const auto after = [&](int steps) {
        return MapPoint{from.x + static_cast<int>(steps * stepX >> kOffsetShift),
                        from.y + static_cast<int>(steps * stepY >> kOffsetShift)};
    };

    // A jump may cross low obstacles, but lands on free ground only.
    int lastFree = 0;
    for (int steps = 1, count = std::min(distance, length) / step; steps <= count; ++steps) {
        const MapPoint point = after(steps);
        const Ground ground = GroundAt(point.x, point.y);
        if (ground == Ground::kUnknown) return false;
        if (ground == Ground::kSolid || (ground == Ground::kJumpable && !canJump)) break;
        if (ground == Ground::kFree) lastFree = steps;
    }
    const MapPoint end = after(lastFree);
    x = end.x;
    y = end.y;
    distance = step * lastFree;
    return true;
}

// A jump lands on free ground: where it aimed, or on the last free point of the line there that its reach and the
// ground allow.
bool KNpc::TestJump(int x, int y) {
    const MapPoint from = GetMpsPos();
    const MapPoint aim{x, y};
    const int speed = m_Cur.jumpSpeed;
    int distance = Distance(from, aim);
    if (!TestMovePos(x, y, distance, speed, true)) return false;

    if (const int reach = speed * m_Cur.jumpReach; reach < distance) {
        x = aim.x;
        y = aim.y;
        distance = reach;
        if (!TestMovePos(x, y, distance, speed, true) || distance == 0) return false;
    } else if (distance < kShortestJump) {
        return false;
    }
    m_Dest = {m_nSubWorld, x, y};
    m_Progress.jumpSteps = distance / speed;
    m_Progress.jumpDir = DirectionTo(from, {x, y});
    return true;
}

void KNpc::OnJump() {
    ServeJump(m_Cur.jumpSpeed);
    if (GetDoing() != DO_JUMP) return EndAction();
    if (!WaitForFrame()) return;

    // Whole steps, aimed afresh at each, can end a unit or so beside the point that TestJump found free.
    if (m_Dest.subWorld == m_nSubWorld) Relocate(CurrentWorld().Mps2Map(m_Dest.x, m_Dest.y), false);
    EndAction();
}

// A parabola that touches the ground at the first and at the last step.
void KNpc::ServeJump(int speed) {
    if (!StepTowardDestination(speed, true)) return;
    m_nHeight = std::max(0, kJumpGravity * m_nFrame * (m_nFrames - 1 - m_nFrame) / kJumpHeightDivisor);
}

// Enters the stage of the dash that the sub-step names.
bool KNpc::DoBlurMove() {
    const KSkill* skill = GetActiveOrdinSkill();
    if (!skill || !IsOnMap() || IsHurtOrDead() || m_Progress.dashLength < 1) return false;
    switch (m_Progress.subStep) {
        case kDashCheck: {
            const std::optional<MapPoint> end = FindDashEnd();
            if (!end) return false;
            m_Dest = {m_nSubWorld, end->x, end->y};
            Begin(DO_BLURMOVE, m_nAction, m_nFrames);
            break;
        }
        case kDashWait: Begin(DO_BLURMOVE, m_nAction, skill->GetMissleGenerateTime(0)); break;
        default: FinishDash(); break;
    }
    return true;
}

void KNpc::OnBlurMove() {
    if (!CheckCanMove()) return EndAction();
    if (m_Progress.subStep == kDashWait && !WaitForFrame()) return;
    ++m_Progress.subStep;
    if (!DoBlurMove()) EndAction();
}

// A dash ends on its destination, or as far toward it as its length goes, and the line there must be clear, and so
// must the cells around its end. None when it is not. Aimed at a character, it goes to where the character stands.
std::optional<MapPoint> KNpc::FindDashEnd() const {
    MapPoint target = GetDestPoint();
    if (m_Dest.x == kCastAtCharacter) {
        if (!IsNpcIndex(m_Dest.y)) return std::nullopt;
        target = Npc[m_Dest.y].GetMpsPos();
    }
    const MapPoint from = GetMpsPos();
    const int distance = Distance(from, target);
    const int length = std::min(distance, m_Progress.dashLength);
    if (length <= 0 || m_Dest.subWorld != m_nSubWorld) return std::nullopt;

    const int dir = DirectionTo(from, target);
    for (int probe = 1; probe <= length / kDashProbeSpacing + 1; ++probe) {
        if (!IsFreeGround(PointAlong(from, dir, probe * kDashProbeSpacing))) return std::nullopt;
    }
    const MapPoint end = PointAlong(from, dir, length);
    const bool endIsFree = IsFreeGround(end) && std::ranges::all_of(kNeighbourOffsets, [end](MapPoint offset) {
                               return IsFreeGround({end.x + offset.x * kCellSize, end.y + offset.y * kCellSize});
                           });
    if (!endIsFree) return std::nullopt;
    return length < distance ? end : target;
}

void KNpc::FinishDash() {
    const MapPoint from = GetMpsPos();
    if (Relocate(CurrentWorld().Mps2Map(m_Dest.x, m_Dest.y), false)) {
        m_Res.MakeBlurLine(m_nIndex, from.x, from.y, m_nHeight, m_Dest.x, m_Dest.y, 0);
    }
    EndAction();
}
