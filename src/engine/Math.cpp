#include "engine/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

constexpr float shortestLength = 1e-5f;

template<typename Vector>
Vector unitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > shortestLength ? vector / length : Vector(0);
}

} // namespace

bool Rect::contains(Vec2 point) const
{
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Quat fromEuler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0))
        * glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];

    const double level = std::hypot(forward.x, forward.z);
    const bool atPole = level < shortestLength;
    const double pitch = std::atan2(-forward.y, level);
    const double yaw = atPole ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const double roll = atPole ? 0 : std::atan2(right.y, up.y);

    // Rounding noise just below zero would otherwise read back as almost 360.
    const auto readBack = [](double radians) {
        return std::abs(radians) < 1e-6 ? 0.0f : wrapDegrees(float(glm::degrees(radians)));
    };
    return {readBack(pitch), readBack(yaw), readBack(roll)};
}

Quat lookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 ahead = normalized(forward);
    if (ahead == Vec3(0))
        return {};
    Vec3 right = normalized(glm::cross(up, ahead));
    if (right == Vec3(0))
        right = std::abs(ahead.x) < 0.9f ? normalized(Vec3(1, 0, 0) - ahead * ahead.x) : Vec3(0, 0, -ahead.x);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead)));
}

Quat lerp(Quat from, Quat to, float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - amount) + nearer * amount);
}

Vec3 normalized(Vec3 vector)
{
    return unitOrZero(vector);
}

Vec2 normalized(Vec2 vector)
{
    return unitOrZero(vector);
}

float wrapDegrees(float degrees)
{
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

float deltaDegrees(float from, float to)
{
    return wrapDegrees(to - from + 180) - 180;
}

Mat4 composeTransform(Vec3 position, Quat rotation, Vec3 scale)
{
    Mat4 transform = glm::mat4_cast(rotation);
    transform[0] *= scale.x;
    transform[1] *= scale.y;
    transform[2] *= scale.z;
    transform[3] = Vec4(position, 1);
    return transform;
}

Vec3 transformPoint(const Mat4& transform, Vec3 point)
{
    return transform * Vec4(point, 1);
}

} // namespace Kesto
