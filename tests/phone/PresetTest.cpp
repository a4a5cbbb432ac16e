/*
 * Checks the pieces that phone layouts are built from: stored label layouts for two orientations,
 * named pivots, persisted switches, a draggable handle and the language sample. Each test builds
 * just the nodes it needs on a bare harness, changes them, and reads back the resulting fields.
 * The label test depends on call order, because a snapshot records whatever the label holds at
 * that moment.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "phone/presets/KestoPreset.h"
#include "phone/presets/LanguagePicker.h"
#include "phone/presets/PivotPresets.h"
#include "phone/presets/SliderHandle.h"
#include "presentation/widgets/Widgets.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

struct Preset : testing::Test, Harness {};

TEST_F(Preset, ALabelGoesBackToItsSnapshotAndItsRotationInTheWorld)
{
    Node& parent = box(root(), "Parent");
    RichTextPreset preset;
    // Adopting the label takes the first snapshot, which loadPortrait() brings back below although
    // savePortrait() is never called.
    Text& text = preset.adopt(label(parent, "Label", Theme::body, {Anchor::topLeft, {80, 20}, {4, 8}}, "Tall"));
    Place{Anchor::bottomRight, {10, 10}}.applyTo(text.node());
    text.text = "Wide";
    text.style.size = 40;
    preset.saveLandscape();
    parent.localRotation = fromEuler({0, 0, 30});

    preset.loadPortrait();
    const RectTransform& rect = text.node().rect();
    EXPECT_EQ(std::tuple(text.text, text.style.size), std::tuple("Tall", Theme::body.size));
    // The top-left anchor is (0, 1) and the offset's y is turned round, so {4, 8} is stored as (4,
    // -8).
    EXPECT_EQ(std::tuple(rect.anchorMin, rect.sizeDelta, rect.anchoredPosition),
        std::tuple(Vec2(0, 1), Vec2(80, 20), Vec2(4, -8)));
    // The label was unrotated in the world when adopted. Under a parent turned by 30 degrees it
    // needs a local angle of -30, read back as 330.
    EXPECT_NEAR(toEuler(text.node().localRotation).z, 330, 0.01);
    preset.loadLandscape();
    EXPECT_EQ(text.text, "Wide");
}

TEST_F(Preset, PivotsAreNamedAndAnUnknownOneChangesNothing)
{
    RectTransform& rect = box(root(), "Box").rect();
    setPivot(rect, PivotPresets::bottomCenter);
    setPivot(rect, PivotPresets(9));
    EXPECT_EQ(rect.pivot, Vec2(0.5f, 0));
}

TEST_F(Preset, OnlyAStoredOneSwitchesASettingOn)
{
    // A stored 2 still counts as off; a setting that was never stored is off too, as isPortrait()
    // shows.
    device.setPreference("IS_AUTO_SAVING", 2);
    EXPECT_FALSE(PresetGlobalValues::isAutoSaving());
    PresetGlobalValues::setAutoSaving(true);
    EXPECT_TRUE(PresetGlobalValues::isAutoSaving());
    EXPECT_FALSE(PresetGlobalValues::isPortrait());
}

TEST_F(Preset, ASliderHandleTellsAPressFromADrag)
{
    auto& handle = panel(root().addChild("Screen").add<Canvas>().node(), "Handle").node().add<SliderHandle>();
    std::string heard;
    handle.pointerDown.connect(*this, [&] { heard += "down "; });
    handle.dragBegin.connect(*this, [&] { heard += "drag "; });
    tap("Handle");
    drag({640, 360}, {900, 360});
    // The tap gives the first "down"; the drag gives another before its own "drag".
    EXPECT_EQ(heard, "down down drag ");
}

TEST_F(Preset, TheLanguagePickerShowsEachSampleInItsFont)
{
    auto& picker = root().addChild("Picker").add<LanguagePicker>();
    picker.languageDropDown = box(root(), "Languages").add<Dropdown>();
    picker.text = label(root(), "Sample", Theme::body);
    picker.fontList.assign(10, "Latin");
    picker.fontList[9] = "Spare";
    frames();
    EXPECT_EQ(picker.text->text, "Hi! How are you Doing?");

    picker.languageDropDown->valueChanged.emit(5);
    // Entry 9 has a font but no sample of its own, so the font changes and the text of entry 5
    // stays.
    picker.languageDropDown->valueChanged.emit(9);
    EXPECT_EQ(picker.text->text, "नमस्ते ! आप कैसे हैं?");
    EXPECT_EQ(picker.text->style.font, "Spare");
}

} // namespace
} // namespace Kesto::Testing
