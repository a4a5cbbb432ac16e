/*
 * Describes what things are made of and how a point on them looks. A Paint pairs a material, which
 * decides the pattern, with a base colour, and a Surface carries the same pair along with the
 * point's place, normal and gloss. applyPattern takes the Surface by reference and works on it in
 * place, so a caller that still needs the plain colour has to copy it first.
 */
#pragma once

#include "recipe/Math.h"

namespace Kesto::Sample {

enum class Material : uint8_t {
    plain,
    polished,
    brick,
    stone,
    ashlar,
    slate,
    copper,
    paving,
    gravel,
    grass,
    bark,
    wood,
    parquet,
    globe,
    glass,
    water,
    leaf,
    cloth,
    spray,
    lamp,
};

struct Paint {
    Material material;
    Colour colour;

    // Scales the colour and keeps the material, so the pattern stays the same. The result is not
    // clamped here.
    Paint times(float brightness) const { return {material, colour * brightness}; }
};

namespace Paints {
inline constexpr Paint brick{Material::brick, {0.31f, 0.085f, 0.048f}};
inline constexpr Paint stone{Material::stone, {0.5f, 0.44f, 0.34f}};
inline constexpr Paint ashlar{Material::ashlar, {0.46f, 0.38f, 0.27f}};
inline constexpr Paint slate{Material::slate, {0.085f, 0.095f, 0.12f}};
inline constexpr Paint copper{Material::copper, {0.11f, 0.32f, 0.28f}};
inline constexpr Paint paving{Material::paving, {0.36f, 0.32f, 0.27f}};
inline constexpr Paint gravel{Material::gravel, {0.46f, 0.37f, 0.26f}};
inline constexpr Paint grass{Material::grass, {0.1f, 0.185f, 0.04f}};
inline constexpr Paint bark{Material::bark, {0.12f, 0.085f, 0.06f}};
// Oak and plank share Material::wood and differ in colour alone, as iron, gold and navy do under
// Material::polished.
inline constexpr Paint oak{Material::wood, {0.27f, 0.13f, 0.05f}};
inline constexpr Paint plank{Material::wood, {0.25f, 0.18f, 0.12f}};
inline constexpr Paint white{Material::plain, {0.8f, 0.79f, 0.74f}};
inline constexpr Paint iron{Material::polished, {0.015f, 0.018f, 0.02f}};
inline constexpr Paint gold{Material::polished, {0.75f, 0.48f, 0.1f}};
inline constexpr Paint navy{Material::polished, {0.015f, 0.05f, 0.13f}};
inline constexpr Paint water{Material::water, {0.008f, 0.035f, 0.04f}};
} // namespace Paints

/// A point of something, as light finds it.
struct Surface {
    Vec position;
    Vec normal;
    Material material;
    Colour colour;
    float gloss = 0; ///< How much it mirrors at a grazing angle.
    float headOnGloss = 0;
};

/// Gives a surface its material's pattern. Detail finer than `blur` metres fades to its mean.
void applyPattern(Surface&, float blur);

} // namespace Kesto::Sample
