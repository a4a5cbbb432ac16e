/*
 * Checks points on a sphere and the fitting of an image into its parent. The sphere tests call
 * pure functions and compare within a small tolerance, as sines and cosines are inexact. The photo
 * test builds a small node tree and changes it step by step, so each result there depends on the
 * sizes and the texture set before.
 */
#include "kernel/MathHelper.h"

#include "engine/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "kernel/KestoException.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Kesto;
using namespace Kesto::MathHelper;

namespace {

using Points = std::vector<Vec2>;

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

testing::AssertionResult isNear(Vec3 actual, Vec3 expected)
{
    return testing::AssertionResult(glm::distance(actual, expected) < 1e-5f) << toText(actual);
}

} // namespace

TEST(MathHelper, PlacesPointsOnTheSphere)
{
    EXPECT_TRUE(isNear(sphericalToCartesian(2, 0, 0), {-2, 0, 0}));
    EXPECT_TRUE(isNear(averageSphericalToCartesian(Points{{quarterTurn, 0}}), {0, 0, -4}));
    // Opposite points cancel out, so their average is the centre and has no direction.
    EXPECT_TRUE(isNear(averageSphericalToCartesian(Points{{0, 0}, {2 * quarterTurn, 0}}), {}));
    // Without points the result is the origin, not a division by a count of zero.
    EXPECT_TRUE(isNear(averageSphericalToCartesian(Points{}), {}));
    EXPECT_TRUE(isNear(getCoordinateRecord(Points{{quarterTurn, 0}, {quarterTurn, quarterTurn}}, 10), {0, 11, -5}));
    EXPECT_TRUE(isNear(getCoordinateRecord(Points{}, 10), {}));
}

TEST(MathHelper, FitsAPhotoIntoItsParent)
{
    Testing::Harness harness;
    Node& frame = harness.root().addChild("Frame");
    Node& photo = frame.addChild("Photo");
    auto& image = photo.add<RawImage>();
    // The missing texture is not the cause, as the same call works below without one once the
    // sizes are set.
    EXPECT_THROW(setSizeWithAspectRatio(image), KestoException);

    frame.rect().sizeDelta = {800, 600};
    photo.rect().sizeDelta = {10, 20};
    setToParentSize(image);
    setSizeWithAspectRatio(image);
    EXPECT_EQ(photo.rect().sizeDelta, Vec2(20));

    image.texture = Texture::solid(Color::white(), 1, 2);
    setSizeWithAspectRatio(image);
    // The size is a square of 600, the height of the frame, and the scale gives it its shape: 0.5
    // by 1 makes 300 by 600.
    EXPECT_TRUE(isNear(photo.localScale, {0.5f, 1, 1}));
    EXPECT_EQ(photo.rect().sizeDelta, Vec2(600));

    image.texture = Texture::solid(Color::white(), 2, 1);
    setSizeWithAspectRatio(image);
    // The square of 600 is kept: 4/3 and 2/3 of it make 800 by 400, which fills the width of the
    // frame at a ratio of 2 to 1.
    EXPECT_TRUE(isNear(photo.localScale, {4.0f / 3, 2.0f / 3, 1}));
}
