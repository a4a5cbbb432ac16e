/*
 * Casts rays at colliders whose nodes are moved, turned and stretched, and checks that results
 * come back in world units. The first test puts four shapes through the same rays; the second
 * covers choosing between colliders and what remains of a hit once its node has died.
 */
#include "engine/physics/Raycast.h"
#include "engine/render/Mesh.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

TEST(Raycast, EachShapeIsHitThroughItsNodesTransformFromEitherSide)
{
    Harness harness;
    Node& node = harness.root().addChild("Shape");
    node.localPosition = {10, 0, 0};
    node.localRotation = fromEuler({0, 90, 0});
    // The quarter turn lays local z along world x, so a half depth of 0.5 becomes 2 along the ray.
    node.localScale = {1, 1, 4};

    const std::pair<Collider*, float> shapes[] = {
        {&node.add<SphereCollider>(0.5f), 2},
        {&node.add<BoxCollider>(Vec3(1)), 2},
        {&node.add<BoxCollider>(Vec3(1, 1, 0)), 0},
        {&node.add<MeshCollider>(Mesh::quad()), 0},
    };
    for (const auto& [collider, halfDepth] : shapes) {
        // The colliders share one node, so the others must be off.
        for (const auto& other : shapes)
            other.first->setEnabled(other.first == collider);

        for (const float side : {-1, 1}) {
            // The direction has length 3, yet distance is in world units: from x = 20 the solid
            // shapes are hit at 12, after 8.
            const RaycastHit hit = raycast({{10 + 10 * side, 0, 0}, {-3 * side, 0, 0}});
            EXPECT_EQ(hit.collider, collider);
            EXPECT_NEAR(hit.distance, 10 - halfDepth, 1e-4);
            EXPECT_NEAR(hit.point.x, 10 + halfDepth * side, 1e-4);
            EXPECT_NEAR(hit.normal.x, side, 1e-4);
        }
        EXPECT_TRUE(raycast({{0, 0.49f, 0}, {1, 0, 0}}));
        EXPECT_FALSE(raycast({{0, 0.51f, 0}, {1, 0, 0}}));
        EXPECT_FALSE(raycast({{0, 0, 0}, {-1, 0, 0}}));
        EXPECT_EQ(bool(raycast({{10.5f, 0, 0}, {1, 0, 0}})), halfDepth > 0) << "from inside";
    }
}

TEST(Raycast, TheNearestLiveColliderThatPassesTheFilterWins)
{
    Harness harness;
    Node& background = harness.root().addChild("Background");
    background.add<SphereCollider>(2500);
    background.layer = "Sky";
    Node& ball = harness.root().addChild("Ball");
    ball.add<SphereCollider>(1, Vec3(0, 0, 5));

    const RaycastHit hit = raycast({});
    EXPECT_EQ(hit.node(), &ball);
    EXPECT_EQ(raycast({}, {.layer = "Sky"}).node(), &background);
    // The ball's near side is at 5 - 1 = 4, just out of reach.
    EXPECT_FALSE(raycast({}, {.maxDistance = 3.9f}));

    // A collider scaled to nothing can't be hit.
    ball.localScale = Vec3(0);
    EXPECT_EQ(raycast({}).node(), &background);
    ball.destroy();
    harness.frames();
    EXPECT_EQ(hit.node(), nullptr);
}

} // namespace
} // namespace Kesto::Testing
