#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cstdint>

// Space is left-handed: x right, y up, z ahead. Angles are degrees.
namespace Kesto {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color black(float alpha = 1) { return {0, 0, 0, alpha}; }
    static constexpr Color clear() { return black(0); }

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Roll (z) is applied first, then pitch (x, positive looks down), then yaw (y, positive turns right).
Quat fromEuler(Vec3 degrees);

/// Each angle in [0, 360). Looking straight up or down, the roll is given as yaw.
Vec3 toEuler(Quat rotation);

/// Turns the z axis to `forward`; the identity for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// Normalised linear interpolation along the shorter way; `amount` is clamped to [0, 1].
Quat lerp(Quat from, Quat to, float amount);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 vector);
Vec2 normalized(Vec2 vector);

/// The same angle in [0, 360).
float wrapDegrees(float degrees);

/// The shortest turn from one angle to the other, in [-180, 180).
float deltaDegrees(float from, float to);

Mat4 composeTransform(Vec3 position, Quat rotation, Vec3 scale);
Vec3 transformPoint(const Mat4& transform, Vec3 point);

} // namespace Kesto
