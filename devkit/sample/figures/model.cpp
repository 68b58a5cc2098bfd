/*
 * Turns solids placed in three dimensions into flat convex outlines and paints them into the
 * frames of a sprite. A Joint carries points from a figure's own axes to map units; the shape
 * methods project them to the screen, and AddSolid() or AddDecal() stores their hull with a
 * nearness. Draw() then paints the stored shapes from far to near. Nearer(), Patch() and Spot()
 * refer to the last stored shape, so the order of calls matters. RenderFigure() builds all models
 * first, measures them together, and draws them on canvases of one size.
 */
#include "sample/figures/model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "sample/kit/sprite.h"

namespace sample {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Include() counts this in its margin, so a wider line also makes larger frames.
constexpr double kOutlineWidth = 1.3;

// The viewer looks down at 30 degrees.
constexpr Vec3 kScreenRight = {1, 0, 0};
// With kScreenRight and kToViewer these are unit vectors square to each other. A step of 10 toward
// the viewer lands 5 pixels lower, and a height of 10 rises 8.66.
constexpr Vec3 kScreenDown = {0, 0.5, -0.866};
constexpr Vec3 kToViewer = {0, 0.866, 0.5};

Point Project(Vec3 point) { return {point.Dot(kScreenRight), point.Dot(kScreenDown)}; }
double Radians(double degrees) { return degrees * kTurn / 360; }
// The vector must not be zero, as its length is the divisor.
Vec3 Unit(Vec3 vector) { return vector * (1 / vector.Length()); }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Turns the first axis toward the second.
void Rotate(Vec3& first, Vec3& second, double degrees) {
    const double cosine = std::cos(Radians(degrees));
    const double sine = std::sin(Radians(degrees));
    // The pair is worked out from the old axes before either is overwritten. At 90 degrees the
    // first becomes the second, and the second becomes the first reversed.
    std::tie(first, second) = std::pair(first * cosine + second * sine, second * cosine - first * sine);
}

// Points of a circle around the origin, square to `axis`.
std::vector<Vec3> Circle(Vec3 axis, double radius) {
    // Any vector not parallel to the axis will do here. An axis close to x takes y instead, or the
    // cross product would shrink to nothing.
    const Vec3 across = Unit(Cross(axis, std::abs(Unit(axis).x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0}));
    const Vec3 along = Unit(Cross(axis, across));
    // A radius of 0 gives a single point, the tip of a cone. A radius of 5 gives 13 points, and
    // from 24 up it stays at 32.
    const int count = radius == 0 ? 1 : std::min(8 + static_cast<int>(radius), 32);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        points.push_back((across * std::cos(kTurn * i / count) + along * std::sin(kTurn * i / count)) * radius);
    }
    return points;
}

void AddCircle(std::vector<Point>& points, Vec3 center, Vec3 axis, double radius) {
    for (const Vec3& point : Circle(axis, radius)) points.push_back(Project(center + point));
}

// What bounds the visible part of a ball's cap: the near side of its rim, and the ball's own edge within it.
std::vector<Point> CapPoints(const Joint& joint, double radius, Vec3 axis, double degrees) {
    // Along() scales vectors but not plain numbers, so radii take the joint's scale from the
    // length of `up`. This needs all three axes to be equally long.
    radius *= joint.up.Length();
    axis = Unit(joint.Along(axis));
    // The distance from the ball's middle to the plane of the rim. A radius of 10 and 60 degrees
    // give 5, with a rim of radius 8.66; beyond 90 degrees it is negative and the cap is more than
    // half the ball.
    const double depth = radius * std::cos(Radians(degrees));
    std::vector<Point> points;
    for (const Vec3& offset : Circle(axis, radius * std::sin(Radians(degrees)))) {
        const Vec3 point = axis * depth + offset;
        if (point.Dot(kToViewer) >= 0) points.push_back(Project(joint.origin + point));
    }
    // A cap wholly on the far side passes neither test and leaves no points. Its shape is still
    // stored, but Draw() skips it.
    for (const Vec3& point : Circle(kToViewer, radius)) {
        if (point.Dot(axis) >= depth) points.push_back(Project(joint.origin + point));
    }
    return points;
}

// Clockwise on the screen.
std::vector<Point> ConvexHull(std::vector<Point> points) {
    // Sorted from left to right, the first pass finds the upper edge; the reversed list then gives
    // the lower one.
    std::ranges::sort(points, {}, [](Point point) { return std::pair(point.x, point.y); });
    std::vector<Point> hull;
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t start = hull.size();
        for (const Point& next : points) {
            while (hull.size() >= start + 2) {
                const Point a = hull[hull.size() - 2];
                const Point b = hull.back();
                // Keeps b only where the outline turns clockwise. For (0,0), (1,0), (2,0) the
                // product is 0, so the middle point goes, as do duplicates.
                if ((b.x - a.x) * (next.y - a.y) - (b.y - a.y) * (next.x - a.x) > 1e-6) break;
                hull.pop_back();
            }
            hull.push_back(next);
        }
        // The end of one half is the start of the other. A lone point is removed here too, which
        // leaves an empty hull.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// Filling this behind a shape is much quicker than stroking the shape.
std::vector<Point> Widened(const std::vector<Point>& hull, double width) {
    std::vector<Point> wider;
    for (size_t i = 0; i < hull.size(); ++i) {
        const Point a = hull[i];
        const Point b = hull[(i + 1) % hull.size()];
        const double scale = width / std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-6);
        // Points outward only because the hull runs clockwise: an edge from (0,0) to (2,0) moves
        // up by `width`. Both ends of an edge are moved, so corners come out cut off, and a hull
        // of two points becomes a strip.
        const Point out = {(b.y - a.y) * scale, (a.x - b.x) * scale};
        wider.insert(wider.end(), {{a.x + out.x, a.y + out.y}, {b.x + out.x, b.y + out.y}});
    }
    return wider;
}

// The shape drawn in toward the light, which comes from the upper left.
std::vector<Point> LitPart(std::vector<Point> hull) {
    constexpr double kShare = 0.84;
    // The hull must not be empty. The corner found here stays in place while the others move 16%
    // of the way to it, so the shaded rim is widest on the far side.
    const Point light = *std::ranges::min_element(hull, {}, [](Point point) { return point.x + 1.4 * point.y; });
    for (Point& point : hull) point = {light.x + (point.x - light.x) * kShare, light.y + (point.y - light.y) * kShare};
    return hull;
}

}  // namespace

double Vec3::Length() const { return std::sqrt(Dot(*this)); }

// Direction 0 faces the viewer, so the figure's right is on the left of the screen. Each direction
// adds 45 degrees; direction 2 faces the left of the screen.
Joint Joint::Facing(int direction, double scale) {
    const Joint towardViewer = {{}, {-scale, 0, 0}, {0, scale, 0}, {0, 0, scale}};
    return towardViewer.Turned(-360.0 * direction / kFigureDirections);
}

// Like Rolled() and Turned(), this turns a copy about its own origin and along its present axes,
// so the order of chained calls matters.
Joint Joint::Pitched(double degrees) const {
    Joint joint = *this;
    Rotate(joint.up, joint.ahead, degrees);
    return joint;
}

Joint Joint::Rolled(double degrees) const {
    Joint joint = *this;
    Rotate(joint.up, joint.right, degrees);
    return joint;
}

Joint Joint::Turned(double degrees) const {
    Joint joint = *this;
    Rotate(joint.right, joint.ahead, degrees);
    return joint;
}

Joint Joint::Presented(double degrees) const {
    Joint tilt = {{}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Rotate(tilt.ahead, tilt.up, degrees);
    // No turn when the figure faces straight to or from the viewer, and the most from the side: 20
    // degrees of tilt then give a turn of 30. The tilt itself is about the screen's horizontal,
    // whichever way the figure faces.
    const Joint turned = Turned(-1.5 * degrees * Unit(right).y);
    return {origin, tilt.Along(turned.right), tilt.Along(turned.ahead), tilt.Along(turned.up)};
}

Model& Model::Ball(const Joint& joint, Vec3 center, double radius, Color color) {
    std::vector<Point> points;
    AddCircle(points, joint.At(center), kToViewer, radius * joint.up.Length());
    return AddSolid(std::move(points), joint.At(center), color);
}

// The hull around the two end circles supplies the straight sides.
Model& Model::Limb(const Joint& joint, Vec3 from, Vec3 to, double fromRadius, double toRadius, Color color) {
    std::vector<Point> points;
    AddCircle(points, joint.At(from), kToViewer, fromRadius * joint.up.Length());
    AddCircle(points, joint.At(to), kToViewer, toRadius * joint.up.Length());
    return AddSolid(std::move(points), joint.At((from + to) * 0.5), color);
}

// The rims lie square to the line between the ends, so `from` and `to` must differ. A radius of 0
// makes a point.
Model& Model::Cone(const Joint& joint, Vec3 from, Vec3 to, double fromRadius, double toRadius, Color color) {
    std::vector<Point> points;
    AddCircle(points, joint.At(from), joint.Along(to - from), fromRadius * joint.up.Length());
    AddCircle(points, joint.At(to), joint.Along(to - from), toRadius * joint.up.Length());
    return AddSolid(std::move(points), joint.At((from + to) * 0.5), color);
}

// The corners may come in any order, as the hull sorts them out, but there must be at least one.
Model& Model::Block(const Joint& joint, std::initializer_list<Vec3> corners, Color color) {
    std::vector<Point> points;
    Vec3 sum;
    for (const Vec3& corner : corners) {
        points.push_back(Project(joint.At(corner)));
        sum = sum + corner;
    }
    return AddSolid(std::move(points), joint.At(sum * (1.0 / static_cast<double>(corners.size()))), color);
}

// Ranked by the middle of the whole ball. A dome added after a ball with the same middle ties with
// it and is painted over it.
Model& Model::Dome(const Joint& joint, double radius, Vec3 axis, double degrees, Color color) {
    return AddSolid(CapPoints(joint, radius, axis, degrees), joint.origin, color);
}

// Call this before Patch() or Spot(): they copy the nearness when added, and afterwards the last
// shape is the decal.
Model& Model::Nearer(double amount) {
    if (!Empty()) m_Shapes.back().nearness += amount;
    return *this;
}

Model& Model::Patch(const Joint& joint, double radius, Vec3 axis, double degrees, Color color) {
    return AddDecal(CapPoints(joint, radius, axis, degrees), color);
}

Model& Model::Spot(const Joint& joint, double radius, Vec3 axis, double halfWidth, double halfHeight, Color color) {
    constexpr int kCorners = 12;
    constexpr double kGrazing = 0.16;
    const Vec3 normal = Unit(axis);
    // Beyond about 81 degrees from the viewer the spot is left out, and nothing is stored.
    if (Unit(joint.Along(normal)).Dot(kToViewer) < kGrazing) return *this;

    // The slight tilt of 0.01 keeps the product from vanishing when the normal points straight up.
    const Vec3 across = Unit(Cross(normal, {0, 0.01, 1}));
    const Vec3 upward = Cross(across, normal);
    std::vector<Point> points;
    for (int i = 0; i < kCorners; ++i) {
        const double angle = kTurn * i / kCorners;
        const Vec3 offset = across * (halfWidth * std::cos(angle)) + upward * (halfHeight * std::sin(angle));
        points.push_back(Project(joint.At(normal * radius + offset)));
    }
    return AddDecal(std::move(points), color);
}

Model& Model::AddSolid(std::vector<Point> points, Vec3 middle, Color color) {
    m_Shapes.push_back({ConvexHull(std::move(points)), middle.Dot(kToViewer), color});
    return *this;
}

// Needs a shape already stored. The equal nearness keeps the decal with its solid when Draw()
// sorts.
Model& Model::AddDecal(std::vector<Point> points, Color color) {
    m_Shapes.push_back({ConvexHull(std::move(points)), m_Shapes.back().nearness, color, false});
    return *this;
}

// Only ever widens the given box, so one box can gather many models.
void Model::Include(Point& topLeft, Point& bottomRight) const {
    constexpr double kMargin = kOutlineWidth + 1;
    for (const Shape& shape : m_Shapes) {
        for (const Point& point : shape.outline) {
            topLeft = {std::min(topLeft.x, point.x - kMargin), std::min(topLeft.y, point.y - kMargin)};
            bottomRight = {std::max(bottomRight.x, point.x + kMargin), std::max(bottomRight.y, point.y + kMargin)};
        }
    }
}

void Model::Draw(Canvas& canvas) const {
    constexpr Color kInk = 0x241A1C;
    constexpr Color kShade = 0x40305A;

    std::vector<const Shape*> order;
    for (const Shape& shape : m_Shapes) {
        if (shape.outline.size() > 1) order.push_back(&shape);
    }
    // The sort must be stable, or a decal could end up beneath the solid it lies on.
    std::ranges::stable_sort(order, {}, &Shape::nearness);
    for (const Shape* shape : order) {
        if (shape->solid) {
            // Three layers, each leaving a rim of the one below: ink, shade, then the plain color.
            canvas.Polygon(Widened(shape->outline, kOutlineWidth)).Fill(shape->color.Mixed(kInk, 0.78));
            canvas.Polygon(shape->outline).Fill(shape->color.Mixed(kShade, 0.24));
            canvas.Polygon(LitPart(shape->outline)).Fill(shape->color);
        } else {
            canvas.Polygon(shape->outline).Fill(shape->color);
        }
    }
}

devkit::Sprite RenderFigure(int frames, const std::function<Model(int direction, int frame)>& build, int width) {
    std::vector<Model> models;
    // The box starts with the asked width, half on each side of the feet, and is never empty. A
    // wider figure still extends it.
    Point topLeft = {std::min(-width / 2.0, -1.0), -1};
    Point bottomRight = {std::max(width / 2.0, 1.0), 1};
    for (int index = 0; index < frames * kFigureDirections; ++index) {
        // The frames of one direction lie together: with 10 frames, index 23 is direction 2, frame
        // 3.
        models.push_back(build(index / frames, index % frames));
        models.back().Include(topLeft, bottomRight);
    }

    // Rounded up so that the feet fall on a whole pixel in all frames: a left edge at -17.4 puts
    // them at 18.
    const Point feet = {std::ceil(-topLeft.x), std::ceil(-topLeft.y)};
    const SpriteLayout layout = {.centerX = static_cast<int>(feet.x),
                                 .centerY = static_cast<int>(feet.y),
                                 .directions = kFigureDirections,
                                 .crop = width == 0};
    return MakeSprite(static_cast<int>(std::ceil(feet.x + bottomRight.x)),
                      static_cast<int>(std::ceil(feet.y + bottomRight.y)), frames * kFigureDirections, layout,
                      [&](Canvas& canvas, int index) {
                          // Models are measured from the feet, so the canvas origin is moved there
                          // before drawing.
                          const Canvas::Transform origin(canvas, feet);
                          models[index].Draw(canvas);
                      });
}

}  // namespace sample
