/*
 * Feeds titles to the layout and compares the text with its line break. A title kept on one line
 * starts with the break, so the first character tells which case is expected.
 */
#include "phone/hud/Main2DUIView.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {

TEST(TitleLayout, LongTitlesOfThreeWordsOrMoreBreakNearTheMiddle)
{
    // "The Great Court" has 15 characters and stays whole, "The Reading Room" has 16 and breaks.
    // The Russian title has 11 characters but 20 bytes in UTF-8, so characters count.
    const std::pair<const char*, const char*> cases[] = {
        {"", "\n "},
        {"Main Gate", "\nMain Gate "},
        {"The Great Court", "\nThe Great Court "},
        {"The Reading Room", "The \nReading Room "},
        {"Astronomical Observatory", "\nAstronomical Observatory "},
        {"The Hall of the Muses", "The Hall \nof the Muses "},
        {"Дом на реке", "\nДом на реке "},
    };
    for (const auto& [title, expected] : cases) {
        const MVC::TitleLayout layout(title);
        EXPECT_EQ(layout.text, expected);
        EXPECT_EQ(layout.isSingleLine, expected[0] == '\n') << title;
    }
}

} // namespace Kesto::Testing
