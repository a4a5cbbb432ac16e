/*
 * Works a text field and a dropdown as a user would, with taps, keys and typed text. The fixtures
 * wire up the parts that the widgets expect, such as label, caret, placeholder and caption, and
 * record what the widgets report. The tests then compare those records with what is shown on the
 * screen.
 */
#include "UiFixture.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace Kesto::Testing {
namespace {

struct InputFieldTest : UiFixture {
    InputFieldTest()
    {
        frame.add<Mask>();
        Node& label = frame.addChild("Label");
        label.rect().stretch();
        field.label = label.add<Text>();
        // Long text has to run on past the label, and the mask on the frame cuts it off there.
        field.label->overflow = Text::Overflow::spill;
        field.caret = box(label, "Caret", {{0, 0}, {1, 0}}).get<Image>();
        field.placeholder = frame.addChild("Placeholder").add<Text>();
        field.valueChanged.connect(*this, [this](const std::string& text) { changes.push_back(text); });
    }

    // The screen position is in pixels, two to a unit, so halving it gives canvas units.
    float caretX() const { return screenPosition(field.caret->node())->x / 2; }

    Node& frame = box(screen, "Field", {{100, 100}, {300, 144}}, Color::black());
    InputField& field = frame.add<InputField>();
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, ItEditsWholeCharactersAndReportsOnlyChanges)
{
    tap("Field");
    EXPECT_TRUE(field.placeholder->isEnabled());
    // The line break is dropped, and the other three characters arrive as one change.
    type("é大\n😀");
    EXPECT_FALSE(field.placeholder->isEnabled());
    // Deleting at the end and backspacing at the start do nothing and report nothing. In between,
    // backspace removes the middle character and forwardDelete the last, each whole, however many
    // bytes it has.
    for (const Key pressed : {Key::forwardDelete, Key::leftArrow, Key::backspace, Key::home, Key::backspace,
             Key::rightArrow, Key::forwardDelete})
        key(pressed);
    type("x");
    // A tap at the left edge puts the caret before the first character, so y goes in front.
    tap(at(101, 122));
    type("y");
    // The field already holds this text, so no change is reported.
    field.setText("yéx");
    field.setText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"é大😀", "é😀", "é", "éx", "yéx", ""}));
}

TEST_F(InputFieldTest, TheCaretStaysInViewInEitherDirectionOfWriting)
{
    for (const std::string word : {"campus ", "جامعة "}) {
        field.focus();
        for (int i = 0; i < 12; ++i)
            type(word);
        for (const Key pressed : {Key::end, Key::home, Key::end}) {
            key(pressed);
            // The frame reaches from 100 to 300, so this asks only that the caret is inside it.
            EXPECT_NEAR(caretX(), 200, 100) << word;
        }
        field.setText("a");
        // A text that fits again must undo the scrolling left by the long one.
        EXPECT_EQ(field.label->node().localPosition.x, 0);
        field.setText("");
    }
}

TEST_F(InputFieldTest, ItGivesTheKeyboardBack)
{
    // Destroying the frame has to stay last, since the rounds before it still use the field.
    const std::function<void()> ways[] = {
        [this] { key(Key::enter); },
        [this] { tap(at(500, 300)); },
        [this] { field.interactable = false; },
        [this] { frame.destroy(); },
    };
    for (const auto& way : ways) {
        field.interactable = true;
        tap("Field");
        EXPECT_TRUE(display.isTextInputActive);
        way();
        frames();
        EXPECT_FALSE(display.isTextInputActive);
        // Text that arrives after the focus is gone must not reach the field, which is why no
        // change is recorded at the end.
        display.send(TextEvent{"late"});
        frames();
    }
    EXPECT_TRUE(changes.empty());
}

struct DropdownTest : UiFixture {
    DropdownTest()
    {
        // The mask would cut off a list opened inside this small card, so the options can be
        // tapped only if the list escapes it.
        card.add<Mask>();
        for (int i = 0; i < 30; ++i)
            dropdown.options.push_back("Option " + std::to_string(i));
        dropdown.caption = dropdown.node().addChild("Caption").add<Text>();
        dropdown.pointerClicked.connect(*this, [this] { trace += "opened "; });
        dropdown.valueChanged.connect(*this, [this](int index) { trace += std::to_string(index) + " "; });
    }

    Node& card = place(screen, "Card", {{700, 10}, {800, 60}});
    Dropdown& dropdown = box(card, "Language", {{0, 0}, {100, 44}}).add<Dropdown>();
    std::string trace;
};

TEST_F(DropdownTest, TheListOpensOnTheScreenAtTheChosenOptionAndReportsOnlyANewChoice)
{
    dropdown.setValue(20);
    // Option 20 is chosen already, so tapping it closes the list and reports nothing. Setting it
    // from code was not reported either.
    for (const char* option : {"Option 20", "Option 22"}) {
        tap("Language");
        // The control's own middle is at 750, only 50 units from the right edge, so the list has
        // to move inwards.
        EXPECT_LE(locate(option).x, at(800 - 16 - 80, 0).x);
        EXPECT_FALSE(canTap("Option 0"));
        tap(option);
        EXPECT_FALSE(dropdown.isOpen());
    }
    EXPECT_EQ(trace, "opened opened 22 ");
    EXPECT_EQ(dropdown.caption->text, "Option 22");
}

TEST_F(DropdownTest, TheListScrollsAndClosesWithATapElsewhereOrWithItsControl)
{
    tap("Language");
    // A drag that starts on an option scrolls the list and chooses nothing.
    drag(locate("Option 6"), locate("Option 0"), 0.25, 0.5);
    EXPECT_TRUE(canTap("Option 12"));
    tap(at(10, 10));
    EXPECT_FALSE(dropdown.isOpen());

    tap("Language");
    card.setActive(false);
    // Showing the card again must not bring the list back.
    card.setActive(true);
    EXPECT_FALSE(isVisible("Dropdown List"));
    EXPECT_EQ(trace, "opened opened ");
}

} // namespace
} // namespace Kesto::Testing
