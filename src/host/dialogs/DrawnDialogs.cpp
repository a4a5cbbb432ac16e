/*
 * Builds an alert or a share sheet as a tree of nodes under the engine's root. Both start with
 * `open`, which removes the dialog that is up and returns an empty sheet. The helper functions
 * then add texts, a picture and a row of buttons to it from top to bottom. The buttons' handlers
 * call `close`, and so does the Escape key on a share sheet. `dialog` refers to the one dialog
 * that can be up.
 */
#include "host/dialogs/DrawnDialogs.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/events/Input.h"
#include "engine/ports/PictureDecoder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Place.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "host/Display.h"

namespace Kesto::Host {

namespace {

constexpr int overTheApp = 10000;
constexpr float sheetWidth = 360;
constexpr float buttonHeight = 44;
constexpr float pictureHeight = 104;
// It is both the sheet's side padding and part of the width at which `addScrollingText` measures,
// so the two cannot drift apart.
constexpr float sheetPadding = 24;
constexpr Color paper = Color::hex(0xF7F8FA);
constexpr Color heavyInk = Color::hex(0x14181F);
constexpr Color lightInk = Color::hex(0x444B57);
constexpr Color actionInk = Color::hex(0x00758C);

// The column gives the text its width, and the fitter sets its height, up to `tallest`.
void addText(
    Node& column, std::string name, std::string words, const TextStyle& style, Color color, float tallest = 200)
{
    Node& node = box(column, std::move(name), {Anchor::topStretch});
    node.add<Text>(std::move(words), style).color = color;
    node.add<ContentSizeFitter>().maxSize.y = tallest;
}

/// A text taller than `tallest` scrolls, so that its end, where a shared link is, can still be read.
void addScrollingText(
    Node& column, std::string name, std::string words, const TextStyle& style, Color color, float tallest)
{
    // The probe measures the words at the width they will have in the sheet, 360 - 2 * 24 = 312,
    // before any node is made.
    Text probe(words, style);
    if (probe.preferredSize(sheetWidth - 2 * sheetPadding).y <= tallest)
        return addText(column, std::move(name), std::move(words), style, color, tallest);

    // The viewport has a fixed height of `tallest` and masks what lies outside it. The text inside
    // gets a fitter with no limit, so it takes its full height and scrolls.
    Node& viewport = box(column, std::move(name) + " View", {Anchor::topStretch, {0, tallest}});
    viewport.add<HitArea>();
    viewport.add<Mask>();
    auto& scrollView = viewport.add<ScrollView>();
    Node& node = scrollView.addContent().node();
    node.name = "Text";
    Text& text = node.add<Text>(std::move(words), style);
    text.color = color;
    text.overflow = Text::Overflow::wrap;
    node.add<ContentSizeFitter>();
}

Node& addButtonRow(Node& column)
{
    Node& row = box(column, "Buttons", {Anchor::topStretch, {0, buttonHeight}});
    row.add<LayoutGroup>(LayoutGroup::Direction::row, 24.0f).alignment = {1, 0.5f};
    return row;
}

void addButton(Node& row, const std::string& caption, std::function<void()> onClick)
{
    // The width of 0 is a placeholder, which the fitter replaces by that of the caption.
    Node& node = box(row, caption, {Anchor::left, {0, buttonHeight}});
    Text& text = node.add<Text>(caption, TextStyle{.size = 14, .weight = FontWeight::semiBold});
    text.color = actionInk;
    // The caption itself is what the pointer hits, with a margin around it, as the button has no
    // background.
    text.raycastTarget = true;
    text.hitMargin = 12;
    node.add<ContentSizeFitter>(ContentSizeFitter::Fit::width);

    auto& button = node.add<Button>();
    button.pressedChanged.connect(text, [&text](bool pressed) { text.color.a = pressed ? 0.6f : 1; });
    button.clicked.connect(button, std::move(onClick));
}

/// The picture takes no room until it has been read, and so none if it cannot be.
void addPicture(Node& column, const std::string& path)
{
    Node& node = box(column, "Picture", {Anchor::topStretch, {0, pictureHeight}});
    // It stays inactive until `show` has a texture to put in it, so a failed read leaves the sheet
    // as it was.
    node.setActive(false);
    const auto show = [&node](PictureDecoder::Result result) {
        if (!result.texture)
            return;
        auto& image = node.add<Image>(Color::white(), 8.0f);
        image.texture = std::move(result.texture);
        image.fit = Image::Fit::cover;
        node.setActive(true);
    };
    engine().ports.pictures->decodeFile(path, {node, show});
}

} // namespace

void DrawnDialogs::showAlert(const Alert& alert, Callback<void(std::size_t)> onAnswer)
{
    Node& sheet = open("System Alert");
    addText(sheet, "Title", alert.title, {.size = 18, .weight = FontWeight::semiBold}, heavyInk);
    addText(sheet, "Message", alert.message, {.size = 14, .lineHeight = 1.45f}, lightInk);
    Node& row = addButtonRow(sheet);
    for (std::size_t index = 0; index < alert.buttons.size(); ++index) {
        addButton(row, alert.buttons[index], [this, index, onAnswer] {
            // The alert is closed before the answer is given, because `onAnswer` may show another
            // dialog. Closing afterwards would remove that new one, as `dialog` would refer to it
            // by then.
            close();
            onAnswer(index);
        });
    }
}

void DrawnDialogs::showShareSheet(const SharedItem& item)
{
    Node& sheet = open("Share Sheet");
    if (!item.picture.empty())
        addPicture(sheet, item.picture);
    addText(sheet, "Subject", item.subject, {.size = 16, .weight = FontWeight::semiBold}, heavyInk, 44);
    addScrollingText(sheet, "Text", item.text, {.size = 12, .lineHeight = 1.35f}, lightInk, 84);

    Node& row = addButtonRow(sheet);
    // Copies the text alone, without subject or picture, and leaves the sheet open.
    addButton(row, "Copy", [this, text = item.text, &row] {
        display.copyToClipboard(text);
        // Only the caption's words change. The node keeps the name "Copy", by which a second click
        // finds it again.
        row.find("Copy")->get<Text>()->text = "Copied";
    });
    addButton(row, "Close", [this] { close(); });

    // Only the share sheet listens to the keyboard. An alert has to be answered with one of its
    // buttons, since its caller waits for an index.
    engine().input().captureKeys(sheet);
    engine().input().keyEvent.connect(sheet, [this](const KeyEvent& event) {
        if (event.key == Key::escape && event.isDown)
            close();
    });
}

Node& DrawnDialogs::open(std::string name)
{
    close();
    dialog = engine().root().addChild(std::move(name));
    dialog->add<Canvas>(Canvas::Space::screen, overTheApp);
    box(*dialog, "Shade").add<Image>(Color::black(0.5f));

    // The height starts at 0 and is fitted to what the callers add to the column.
    Node& sheet = box(*dialog, "Sheet", {Anchor::center, {sheetWidth, 0}});
    sheet.add<Image>(paper, 14.0f).shadow = Shadow{.offset = {0, -6}, .softness = 32};
    sheet.add<ContentSizeFitter>();
    sheet.add<LayoutGroup>(LayoutGroup::Direction::column, 8.0f, Padding{sheetPadding, 22, sheetPadding, 8})
        .stretchesChildren = true;
    return sheet;
}

void DrawnDialogs::close()
{
    if (dialog) {
        dialog->setActive(false);
        dialog->destroy();
    }
}

} // namespace Kesto::Host
