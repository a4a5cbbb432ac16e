/*
 * Fills a single list row with data, lets its animations run and reads the resulting widgets: the
 * icon that stands for the element, and the mark that shows it was visited. The cell is built once
 * for each test, after which setData() starts the change and play() moves time forward.
 */
#include "elements/interactions/InteractionButton.h"

#include "engine/text/Utf8.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using MVC::InteractiveElementType;
using QKContent::MediaType;

struct InteractionRow : testing::Test, Harness {
    // The cell exists before this body runs, and the template must be built before a test looks up
    // any widget in it.
    InteractionRow() { cell.buildTemplate(); }

    MVC::InteractionButton& cell = box(root(), "Row").add<MVC::InteractionButton>();
};

TEST_F(InteractionRow, TheIconTellsTheKindAndTheMedium)
{
    using enum InteractiveElementType;
    // The kind is looked at before the medium: an action zone shows video even for a photo, and a
    // 360 moment shows explore even for a video. An empty icon means that none may be visible.
    const struct {
        InteractiveElementType kind;
        MediaType medium;
        std::optional<Icon> icon;
    } cases[] = {
        {positionalMedia, MediaType::photo, Icon::photo},
        {positionalMedia, MediaType::panorama, {}},
        {actionZone, MediaType::photo, Icon::video},
        {moment360, MediaType::video, Icon::explore},
        {hotspot, MediaType::panorama, Icon::panorama},
        {hotspot, MediaType::audio, {}},
        {hotspot, MediaType::text, Icon::info},
        {undefined, MediaType::video, {}},
    };
    const Text& glyph = *widget("Kind/Icon").get<Text>();
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        cell.setData({.mediaType = each.medium, .buttonType = each.kind});
        play(0.4);
        std::string expected;
        if (each.icon)
            appendUtf8(expected, char32_t(*each.icon));
        // A hidden glyph may keep the text of the case before it, so full transparency counts as
        // no icon.
        EXPECT_EQ(glyph.color.a > 0 ? glyph.text : "", expected);
        EXPECT_EQ(widget("Kind/Ring").get<Image>()->color.a, each.kind == moment360 ? 0 : 1);
    }
}

TEST_F(InteractionRow, TheThirdRowsMarkWaitsForTheTwoAboveIt)
{
    const Image& outline = *widget("Outline").get<Image>();
    // A reference to the live anchor, so each check below reads the current width.
    const float& drawn = widget("Window").rect().anchorMax.x;
    // Index 2 is the third row. Its outline is untouched after one second, has drained to 0.8
    // after 1.5, and the mark is fully drawn by 1.65. Refreshing the cell winds the mark back to
    // 0.
    cell.setData({.isVisited = true, .index = 2});
    play(1);
    EXPECT_EQ(outline.fillAmount, 1);
    play(0.5);
    EXPECT_FLOAT_EQ(outline.fillAmount, 0.8f);
    EXPECT_LT(drawn, 1);
    play(0.15);
    EXPECT_EQ(drawn, 1);
    cell.refreshCellView();
    EXPECT_EQ(drawn, 0);
}

} // namespace
} // namespace Kesto::Testing
