/*
 * Assigns inputs such as head orientation, view mode and languages to the GlobalState of a booted
 * core and checks the values derived from them. The derived values follow within the assignment,
 * so no frames are run. Several of them depend on earlier inputs as well as the latest, which
 * makes the order of the steps part of each test.
 */
#include "core/GlobalState.h"

#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto {

namespace {

struct GlobalStateTest : testing::Test, Testing::BootedCore {
    // The base has booted the core by the time this member is set, so there is a state to refer
    // to.
    GlobalState& state = core().globalState;
};

using enum LanguageName;

} // namespace

TEST_F(GlobalStateTest, TheLookPitchFollowsTheHeadInVrOnly)
{
    state.headOrientationHF = Vec3(26, 0, 0);
    // A pitch of 26 would mean down, but outside VR the state stays undefined.
    EXPECT_EQ(state.lookPitchState.value(), LookPitchState::undefined);

    state.viewMode = ViewMode::vr;
    using enum LookPitchState;
    // The limits differ by direction, so that a head resting near one does not flicker. Down
    // begins by 26, still holds at 24.5 and ends by 23. Up begins by 329, which is 31 degrees
    // above level, holds at 330.5 and ends by 332. At 280 the head is tilted too far to count as
    // up.
    const std::pair<float, LookPitchState> steps[] = {{20, ahead}, {26, down}, {24.5f, down}, {23, ahead}, {1, ahead},
        {359, ahead}, {335, ahead}, {329, up}, {330.5f, up}, {332, ahead}, {280, ahead}};
    for (const auto& [pitch, expected] : steps) {
        state.headOrientationHF = Vec3(pitch, 0, 0);
        EXPECT_EQ(state.lookPitchState.value(), expected) << "at " << pitch;
    }
}

TEST_F(GlobalStateTest, TheLowFrequencyOrientationMovesOnlyOnOneLargeStep)
{
    // Each step is 0.9 degrees. Together they make 1.8, yet the value stays at 10, since a step is
    // measured from the previous reading. The move from 11.8 to 13 is 1.2 and passes.
    for (const float yaw : {10.0f, 10.9f, 11.8f})
        state.headOrientationHF = Vec3(10, yaw, 0);
    EXPECT_EQ(state.headOrientationLF.value().y, 10);
    state.headOrientationHF = Vec3(10, 13, 0);
    EXPECT_EQ(state.headOrientationLF.value().y, 13);
}

TEST_F(GlobalStateTest, ALocationsLanguagesGiveTheChoicesAndTheFonts)
{
    // The repeated arabic is dropped, and chinese is offered as mandarin while the selected type
    // remains chinese. The flag marks the language to select.
    state.loadLanguages({{arabic}, {chinese, true}, {cantonese}, {arabic}});
    EXPECT_EQ(state.languageChoices, (std::vector{arabic, mandarin, cantonese}));
    EXPECT_EQ(state.languageType.value(), chinese);
    EXPECT_EQ(state.getFontAsset(mandarin), "Mandarin");
    EXPECT_EQ(state.getFontAsset(arabic), "Arabic");
    EXPECT_EQ(state.getFontAsset(korean), "LatinBased");

    // An unsupported language is still selected, but it gives no choices, is logged and falls back
    // to the Latin font.
    state.loadLanguages({{thai, true}});
    EXPECT_TRUE(state.languageChoices.empty());
    EXPECT_EQ(state.languageType.value(), thai);
    EXPECT_EQ(state.currentFontAsset(), "LatinBased");
    EXPECT_TRUE(log.contains("Thai Language is not Supported"));

    // An empty list means english, both as the only choice and as the selection.
    state.loadLanguages({});
    EXPECT_EQ(state.languageChoices, std::vector{english});
    EXPECT_EQ(state.languageType.value(), english);
}

} // namespace Kesto
