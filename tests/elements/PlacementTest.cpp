/*
 * Checks the geometry that places media and hotspots around a viewer at the origin. Media planes
 * are pulled in to a distance given by their rank, hotspot edges are cut into points, and the
 * plotter turns spherical points into an outline, a bounding box and something a ray can hit. The
 * first three tests call plain functions and types; only the plotter needs a harness and a frame.
 */
#include "elements/hotspot/HotspotPlotter.h"
#include "elements/positional/MediaPositionHelper.h"
#include "engine/physics/Raycast.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "kernel/MathHelper.h"
#include "support/Harness.h"

namespace Kesto::Testing {

namespace {

using Corners = std::array<Vec3, 4>;

// Measures from the origin to the first corner of the mesh, so it holds for the small planes used
// here and is not the distance to a plane's middle.
float distanceAtRank(const Corners& corners, int rank)
{
    return glm::length(MediaPositionHelper::generateMultiplePointMesh(corners, rank)->vertices()[0].position);
}

TEST(MediaPosition, PlanesOfEveryRankLieAheadEachNearerThanTheLast)
{
    const Corners ahead{Vec3(-100, 1, 1), Vec3(-100, 1, -1), Vec3(-100, -1, -1), Vec3(-100, -1, 1)};
    EXPECT_NEAR(distanceAtRank(ahead, 0), 21, 0.01f);
    // Rank 0 lies at 21 and rank 8 at 5, on average 2 nearer for each rank. At that pace rank 11
    // would be behind the viewer, so the later steps have to shrink for the loop below to hold.
    EXPECT_NEAR(distanceAtRank(ahead, 8), 5, 0.01f);
    for (int rank = 1; rank < 100; ++rank) {
        EXPECT_LT(distanceAtRank(ahead, rank), distanceAtRank(ahead, rank - 1)) << rank;
        const Vertex topLeft = MediaPositionHelper::generateMultiplePointMesh(ahead, rank)->vertices()[0];
        // The signs show that the plane was not mirrored. Scaling the whole corner down to 21
        // would leave z at about 0.21, so a z above 0.9 shows that the plane keeps its size as it
        // comes nearer.
        EXPECT_TRUE(topLeft.position.x < 0 && topLeft.position.y > 0 && topLeft.position.z > 0.9f) << rank;
    }
}

TEST(MediaPosition, CornersAtOrAroundTheOriginGiveNumbers)
{
    // Equality also rules out the NaN that normalising a zero vector would give. In the next line
    // the corners are not zero but cancel out to a middle of zero, and the distance must still be
    // 21.
    EXPECT_EQ(distanceAtRank({}, 0), 0);
    EXPECT_FLOAT_EQ(distanceAtRank({Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, -1, 0)}, 0), 21);
}

TEST(HotspotLine, CutsAnEdgeIntoSteps)
{
    struct Case {
        float length;
        float maxDistance;
        std::size_t count;
        float lastShare;
    };
    // The share tells where the last point lies along the edge. Seven points ending at 0.84 are
    // 0.14 apart, just under the limit of 0.15. Ten ending at 0.9 are a tenth of the edge apart,
    // which is 0.025 for a length of 0.25. An edge no longer than the limit, or a limit of 0,
    // gives only two points, the last one at the far end.
    for (const Case& each : {Case{0.25f, 0.1f, 10, 0.9f}, Case{1, 0.15f, 7, 0.84f}, Case{0.25f, 0.25f, 2, 1},
             Case{1, 1 / 128.0f, 128, 127 / 128.0f}, Case{1, 0, 2, 1}}) {
        const HotspotLine line({}, {each.length, 0}, each.maxDistance);
        EXPECT_EQ(line.points.size(), each.count) << each.maxDistance;
        EXPECT_NEAR(line.points.back().x / each.length, each.lastShare, 1e-4f) << each.maxDistance;
    }
}

TEST(HotspotPlotter, OutlinesARegionAndItsBoxAndNothingWithoutPoints)
{
    Harness harness;
    harness.engine.resources.addTemplate("Cursor", [](Node&) {});
    const auto plot = [&](std::vector<HotspotPoint> points) -> HotspotPlotter& {
        Node& node = harness.root().addChild("Plotter");
        node.add<MeshCollider>();
        auto& plotter = node.add<HotspotPlotter>();
        plotter.cursorTemplate = "Cursor";
        plotter.points = std::move(points);
        plotter.maxDistanceBetweenPoints = 1;
        plotter.outlineRenderer = node.add<LineRenderer>();
        plotter.boundingBoxRenderer = node.add<LineRenderer>();
        // The frame comes last, so that the plotter does its work with its points, limit and
        // renderers already set.
        harness.frames();
        return plotter;
    };

    const auto& empty = plot({});
    EXPECT_TRUE(empty.boundingBoxRenderer->points.empty());
    EXPECT_TRUE(empty.node().children().empty());

    const auto& triangle = plot({{1, 0}, {1.4f, 0.1f}, {1.2f, 0.4f}});
    EXPECT_EQ(triangle.node().children().size(), 6u);
    EXPECT_EQ(triangle.outlineRenderer->points.at(1), MathHelper::sphericalToCartesian(4, 1.4f, 0.1f));
    const auto& box = triangle.boundingBoxRenderer->points;
    ASSERT_EQ(box.size(), 5u);
    EXPECT_EQ(box.front(), box.back());
    // The corner joins the largest first coordinate, 1.4 from the second point, with the largest
    // second one, 0.4 from the third. The box lies at 1.2 times the radius of 4.
    EXPECT_EQ(box[2], MathHelper::sphericalToCartesian(4, 1.4f, 0.4f) * 1.2f);
    // At a height of 0.3 the triangle's left edge is at 1.15, so a ray toward 1.1 passes beside
    // the triangle but inside its box. The hit shows that the box is what can be pointed at.
    EXPECT_EQ(raycast({{}, MathHelper::sphericalToCartesian(1, 1.1f, 0.3f)}).node(), &triangle.node());
}

} // namespace

} // namespace Kesto::Testing
