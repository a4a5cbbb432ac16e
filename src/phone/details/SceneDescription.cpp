/*
 * Gives the screens of a stop its description text, its share request and a language dropdown.
 * Choosing a row writes the global language and reports the choice, but does not touch the
 * dropdown's caption. That is left to loadLanguages, which whoever observes the language calls
 * again, as the description card does.
 */
#include "phone/details/SceneDescription.h"

#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/ui/Dropdown.h"
#include "kernel/VLogger.h"
#include "phone/share/SocialShareModel.h"

#include <algorithm>

namespace Kesto {

using namespace Notify;

void showSceneDescription(Text& label)
{
    const GlobalState& state = core().globalState;
    const auto& scene = state.currentScene.value();
    label.isRichText = true;
    // Without a current scene the label is emptied, so no earlier stop's text remains.
    label.text = scene ? scene->description() : "";
    label.style.font = state.currentFontAsset();
}

// Needs a current scene. With the title "Great Hall" and the institution "City Museum", the texts
// are "Check out City Museum" and "Check out Great Hall at City Museum Today."
void shareScene(const std::string& picturePath)
{
    const MVC::SceneInfo& scene = *core().globalState.currentScene.value();
    const std::string& institution = scene.stop.location.institution.name;
    const auto model = std::make_shared<MVC::SocialShareModel>(format("Check out {0}", institution),
        format("Check out {0} at {1} Today.", scene.title, institution), picturePath);
    post<RequestUI>(MVC::UIType::socialShare, model, false, Cadence::quick, ScreenOrientation::landscapeLeft);
}

void LanguageDropdown::awake()
{
    // The whole node takes touches, while the visible pill is inset within it.
    node().add<HitArea>();
    dropdown = &node().add<Dropdown>();
    dropdown->minListWidth = size.x;

    const Place pill{.inset = {0, Theme::faceInset}};
    Node& face = shape(node(), "Face", Theme::raised, pill, Image::fullyRound).node();
    addPressFeedback(*dropdown, face);
    icon(face, "Icon", Icon::language, {Anchor::left, Vec2(18), {12, 0}}, 18).color = Theme::accent;
    icon(face, "Arrow", Icon::chevronDown, {Anchor::right, Vec2(18), {10, 0}}, 18).color = Theme::secondaryText;
    // The insets keep the text clear of the icons: on the left 12 + 18 = 30 for the icon and 8 of
    // gap, on the right 10 + 18 = 28 for the arrow.
    dropdown->caption =
        label(face, "Caption", Theme::aligned(Theme::button, TextAlignment::left), Place::within(38, 0, 28, 0));
    dropdown->caption->overflow = Text::Overflow::ellipsis;

    dropdown->listBuilt.connect(*this, [](Node& list) {
        list.add<Image>(Theme::ink, Theme::cornerRadius).shadow = Shadow{};
        shape(list, "Edge", Theme::hairline, {}, Theme::cornerRadius).outlineWidth = 1;
    });
    dropdown->rowBuilt.connect(*this, [this](Node& row, int index) { buildRow(row, index); });
    dropdown->pointerClicked.connect(
        *this, [] { post<TrackUIInteraction>(TrackUIType::language, TrackedState::tapped); });
    dropdown->valueChanged.connect(*this, [this](int index) { choose(index); });
}

// Runs for each row as the list is built. The text comes from the row's node name, and its right
// inset of 36 leaves 6 beyond the 12 + 18 that the tick takes up.
void LanguageDropdown::buildRow(Node& row, int index)
{
    Text& name = label(row, "Name", Theme::body, Place::within(Theme::margin, 0, 36, 0), row.name);
    name.overflow = Text::Overflow::ellipsis;
    // The chained assignment gives the tick and the name the same accent colour.
    if (index == dropdown->value())
        icon(row, "Chosen", Icon::check, {Anchor::right, Vec2(18), {12, 0}}, 18).color = name.color = Theme::accent;
}

void LanguageDropdown::loadLanguages()
{
    const GlobalState& state = core().globalState;
    const auto& choices = state.languageChoices;
    dropdown->options.clear();
    // The options keep the order of the choices, so a position in one is an index in the other:
    // with English, French and German on offer and French current, the value is 1. They must be
    // filled before the value is set.
    for (const LanguageName language : choices)
        dropdown->options.emplace_back(nameOf(language));
    dropdown->setValue(int(std::ranges::find(choices, state.languageType.value()) - choices.begin()));
    dropdown->caption->text = nameOf(state.languageType.value());
    // The exchange returns the old flag, so the state is logged on the first call alone.
    if (!std::exchange(languageInitialized, true))
        VLogger::debug(LogCategory::ui, "Global state {0}", state);
}

void LanguageDropdown::choose(int index)
{
    // Turns the option's text back into the enum, so the texts that loadLanguages writes with
    // nameOf must be ones that parseEnum can read.
    core().globalState.languageType = parseEnum<LanguageName>(dropdown->options[std::size_t(index)]).value();
    post<TrackUIInteraction>(TrackUIType::language, TrackedState::selected);
}

LanguageDropdown& languageDropdown(Node& parent, Anchor anchor, Vec2 inset)
{
    return box(parent, "Language", {anchor, LanguageDropdown::size, inset}).add<LanguageDropdown>();
}

} // namespace Kesto
