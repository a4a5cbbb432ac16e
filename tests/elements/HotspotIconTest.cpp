/*
 * Starts each of the icon's four sequences from nothing and measures how long the root takes to
 * reach its full scale. Time passes only through play(), so the check just before the end and the
 * one just after it are exact to a few frames.
 */
#include "elements/hotspot/HotspotIcon.h"
#include "core/Cadence.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace Kesto::Testing {
namespace {

using MVC::HotspotIcon;

struct HotspotIconSequences : testing::Test, Harness {
    Node& rootTransform = root().addChild("Root");
    CanvasGroup& hoverGroup = rootTransform.addChild("Hover").add<CanvasGroup>();
    // Members are built in the order they are declared, so the two nodes passed in here must stay
    // above the icon.
    HotspotIcon& icon = HotspotIcon::build(rootTransform, hoverGroup, 0.01f);
};

TEST_F(HotspotIconSequences, EachGrowsTheHotspotOverItsOwnTime)
{
    const struct {
        const char* name;
        void (HotspotIcon::*start)();
        float seconds;
    } cases[] = {
        {"default", &HotspotIcon::playDefault, Cadence::normal},
        {"pan", &HotspotIcon::playPan, Cadence::longer},
        {"hover", &HotspotIcon::playHover, Cadence::longer},
        {"press", &HotspotIcon::playPress, Cadence::normal},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Without this reset the full scale left by the previous case would already satisfy the
        // last check.
        rootTransform.localScale = Vec3(0);
        std::invoke(each.start, icon);
        play(0.8 * each.seconds);
        EXPECT_LT(rootTransform.localScale.x, HotspotIcon::rootScale);
        // The two extra frames make up for time being cut into whole frames, so the end is surely
        // passed.
        play(0.2 * each.seconds + 2 * frameSeconds);
        EXPECT_FLOAT_EQ(rootTransform.localScale.x, HotspotIcon::rootScale);
    }
}

} // namespace
} // namespace Kesto::Testing
