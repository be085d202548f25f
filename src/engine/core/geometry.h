// Points, rectangles and plane transforms. Everywhere in the engine x runs right and y runs up.

#pragma once

#include "engine/data/fields.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    /// Axis 0 is x, 1 is y.
    float& operator[](int axis) { return axis == 0 ? x : y; }
    float operator[](int axis) const { return axis == 0 ? x : y; }
    float Length() const { return std::hypot(x, y); }

    bool operator==(const Vec2&) const = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// The world is flat: z is carried along but moves nothing.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec2 XY() const { return {x, y}; }

    bool operator==(const Vec3&) const = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

/// `x` and `y` are the bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Distances inwards from a rectangle's edges.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Maps a point p to `XAxis * p.x + YAxis * p.y + Origin`.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    Vec2 Map(Vec2 point) const { return XAxis * point.x + YAxis * point.y + Origin; }
    /// The box around the mapped corners.
    Rect MapBounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; it answers one that maps everything to the origin.
    Affine Inverse() const;

    bool operator==(const Affine&) const = default;

    /// Applies `inner` first.
    friend Affine operator*(const Affine& outer, const Affine& inner)
    {
        const Affine linear{outer.XAxis, outer.YAxis, {}};
        return {linear.Map(inner.XAxis), linear.Map(inner.YAxis), outer.Map(inner.Origin)};
    }
};

enum class Axis { Horizontal, Vertical };
NAME_ENUM(Axis, Horizontal, Vertical)

template <typename T>
T Lerp(const T& from, const T& to, float amount)
{
    return from + (to - from) * amount;
}

/// Authored as "x y" or one number for both; stored as a record.
void Visit(Fields& fields, Vec2& value);
/// Authored as "x y z", "x y" or one number for all three.
void Visit(Fields& fields, Vec3& value);
/// Authored as "x y width height".
void Visit(Fields& fields, Rect& value);
/// Authored as "all", "horizontal vertical" or "left top right bottom".
void Visit(Fields& fields, Insets& value);

} // namespace Engine
