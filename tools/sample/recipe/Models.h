#pragma once

#include "recipe/Builder.h"

/// The campus, part by part. `leafiness` in (0, 1] thins the foliage for small pictures.
namespace Kesto::Sample {

void buildBuildings(const Builder&);
void buildReadingRoom(const Builder&);
void buildGrounds(const Builder&);
void buildPlants(const Builder&, float leafiness);

inline constexpr float libraryFloor = 0.9f;
inline constexpr float libraryCeiling = 9.8f;

/// 1 on the lake's shore, less in the water, more inland.
float distanceFromLake(Vec);
float groundHeight(Vec);
/// Floats at the frame's origin, its bow towards +z.
void hull(const Builder&, Colour);

} // namespace Kesto::Sample
