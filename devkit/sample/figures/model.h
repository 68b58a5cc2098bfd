// A figure as a handful of convex solids, seen as the game sees its map and painted like a cartoon.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "sample/kit/canvas.h"
#include "writers/sprite_writer.h"

namespace sample {

inline constexpr int kFigureDirections = 8;

struct Vec3 {
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr double Dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    double Length() const;

    double x = 0, y = 0, z = 0;
};

// A joint's own axes, in which x is to the figure's right, y ahead and z up. They are given in map units, with the
// figure's feet at the origin, x to the right of the screen and y toward the viewer.
struct Joint {
    // On the ground, facing one of the eight directions.
    static Joint Facing(int direction, double scale = 1);

    Vec3 At(Vec3 point) const { return origin + Along(point); }
    Vec3 Along(Vec3 vector) const { return right * vector.x + ahead * vector.y + up * vector.z; }

    Joint Moved(Vec3 offset) const { return {At(offset), right, ahead, up}; }
    // In degrees: the top goes ahead, the top goes to the right, the front goes to the left.
    Joint Pitched(double degrees) const;
    Joint Rolled(double degrees) const;
    Joint Turned(double degrees) const;
    // Leans back and turns toward the viewer, so that a face shows from the side and from under a hat.
    Joint Presented(double degrees) const;

    Vec3 origin, right, ahead, up;
};

// Points and radii are given in the joint's axes. Solids cover each other by how near their middles are.
class Model {
public:
    Model& Ball(const Joint& joint, Vec3 center, double radius, Color color);
    // With round ends.
    Model& Limb(const Joint& joint, Vec3 from, Vec3 to, double fromRadius, double toRadius, Color color);
    // With flat ends.
    Model& Cone(const Joint& joint, Vec3 from, Vec3 to, double fromRadius, double toRadius, Color color);
    // Whatever the corners enclose: a blade, an ear, a rock.
    Model& Block(const Joint& joint, std::initializer_list<Vec3> corners, Color color);
    // The part of a ball that lies within `degrees` of an axis, as seen from outside.
    Model& Dome(const Joint& joint, double radius, Vec3 axis, double degrees, Color color);

    // Moves the last solid forward in the order of painting.
    Model& Nearer(double amount);

    // These two are painted on the last solid, a ball of `radius` around the joint's origin.
    Model& Patch(const Joint& joint, double radius, Vec3 axis, double degrees, Color color);
    Model& Spot(const Joint& joint, double radius, Vec3 axis, double halfWidth, double halfHeight, Color color);

    bool Empty() const { return m_Shapes.empty(); }
    // In pixels from the feet.
    void Include(Point& topLeft, Point& bottomRight) const;
    void Draw(Canvas& canvas) const;

private:
    struct Shape {
        std::vector<Point> outline;  // convex
        double nearness = 0;
        Color color;
        bool solid = true;
    };

    Model& AddSolid(std::vector<Point> points, Vec3 middle, Color color);
    Model& AddDecal(std::vector<Point> points, Color color);

    std::vector<Shape> m_Shapes;
};

// `frames` for each of the eight directions. With a `width`, every frame keeps that width and the common height.
devkit::Sprite RenderFigure(int frames, const std::function<Model(int direction, int frame)>& build, int width = 0);

}  // namespace sample
