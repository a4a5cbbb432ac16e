#pragma once

#include "recipe/Builder.h"

/// Pieces of buildings. A wall's frame has its origin at the middle of the wall's foot; x runs along it, and the
/// outside is towards -z.
namespace Kesto::Sample {

enum class Infill { glazed, barsOnly, open };

struct Storey {
    float bottom;
    float top;
    float sill; ///< Above the ground, as are the others.
    float head; ///< Where the window's arch or lintel begins.
    float windowWidth;
    bool arched = false;
    Infill infill = Infill::glazed;
};

struct Side {
    Builder frame;
    float length;
};

/// South, west, north, east.
std::array<Side, 4> sidesOf(const Builder&, const Campus::Plot&);

void wall(const Side&, const Storey&, int bays, Paint);
/// All four walls, with bays of about `bayWidth`.
void walls(const Builder&, const Campus::Plot&, const Storey&, float bayWidth, Paint);
void quoins(const Builder&, const Campus::Plot&, float top);
/// Reaches up 0.6 m from `height`.
void cornice(const Builder&, const Campus::Plot&, float height);
void balustrade(const Side&, float bottom);
void door(const Builder&, float width, float height, Paint);
void steps(const Builder&, float width, float height);
void column(const Builder&, float radius, float height);
void chimney(const Builder&, float bottom, float top);
void hippedRoof(const Builder&, const Campus::Plot&, float eaves, float rise, Paint);
/// A gable in the wall's plane, and its roof running back `depth`.
void gable(const Builder&, float width, float depth, float eaves, float rise, Paint wall, Paint roof);

} // namespace Kesto::Sample
