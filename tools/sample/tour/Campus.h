#pragma once

#include <glm/vec3.hpp>

/// Where things stand at Larkmere College, in metres: x east, y up, z north. The renderer builds on these places, the
/// hotspots point at them and the map draws them, so moving one here moves it everywhere.
namespace Kesto::Sample::Campus {

using Point = glm::vec3;

/// A building's or a path's outline on the ground.
struct Plot {
    float west, south, east, north;

    constexpr Point centre(float height = 0) const { return {(west + east) / 2, height, (south + north) / 2}; }
    constexpr float width() const { return east - west; }
    constexpr float depth() const { return north - south; }
};

inline constexpr Plot court{-27, -24, 27, 30};
inline constexpr Plot foundersHall{-30, 35, 30, 47};
inline constexpr Plot tower{-4, 32, 4, 40};
inline constexpr Plot library{35, -11, 49, 23};
inline constexpr Plot weaversRow{-44, -20, -34, 28};
inline constexpr Plot boathouse{-26, -56, -16, -42};
inline constexpr Plot jetty{-1.5f, -72, 1.5f, -44};
inline constexpr Plot cherryWalk{30, -33, 84, -30};
inline constexpr Plot promenade{-70, cherryWalk.south, cherryWalk.west, cherryWalk.north};
inline constexpr Plot avenue{-2, jetty.north, 2, court.north};
inline constexpr Plot crossing{court.west, 4.5f, court.east, 7.5f};

inline constexpr Point fountain{0, 0, crossing.centre().z};
inline constexpr Point clock{0, 21, tower.south};
inline constexpr Point observatory{96, 0, -20};
inline constexpr Point sundial{85, 0, -34.5f};
inline constexpr Point island{-48, 0, -112};

inline constexpr Point lakeCentre{0, -0.4f, -110};
inline constexpr float lakeHalfWidth = 120;
inline constexpr float lakeHalfDepth = 63;

inline constexpr Point globe{44.6f, 1.9f, 4.6f};
/// The centre of a display board in the reading room; it faces south.
inline constexpr Point board{42, 2.6f, 7};
inline constexpr float boardWidth = 2.56f;
inline constexpr float boardHeight = 1.44f;

} // namespace Kesto::Sample::Campus
