/*
 * Keeps the shared observable state and derives parts of it from other parts. Once `awake` has
 * run, each change of the head's orientation also updates a coarser orientation and, in VR,
 * whether the user looks up, ahead or down. Loading a location's languages replaces the choices on
 * offer and decides which font `getFontAsset` may name.
 */
#include "core/GlobalState.h"

#include "core/Configuration.h"
#include "kernel/VLogger.h"

#include <algorithm>

namespace Kesto {

namespace {

constexpr std::string_view latinFont = "LatinBased";

bool isMandarin(LanguageName language)
{
    return language == LanguageName::chinese || language == LanguageName::mandarin;
}

/// None for a language that the app cannot show.
std::optional<std::string_view> fontFor(LanguageName language)
{
    using enum LanguageName;
    switch (language) {
    case english:
    case portuguese:
    case spanish:
    case french:
    case turkish:
    case vietnamese:
    case italian:
    case afrikaans:
    case indonesian:
    case malay:
    case somali:
    case hmong:
    case german:
    case romanian:
        return latinFont;
    case chinese:
    case mandarin:
    // Cantonese borrows the Mandarin font but does not count as Mandarin in `isMandarin`, so it
    // remains a choice of its own.
    case cantonese:
        return nameOf(mandarin);
    case arabic:
    case russian:
    case korean:
    case hindi:
    case urdu:
    case japanese:
    case bengali:
        return nameOf(language);
    default:
        return std::nullopt;
    }
}

} // namespace

GlobalState::GlobalState(const Configuration& config)
    : config(config)
{
}

void GlobalState::transitionToState(LifecycleState newState)
{
    if (state == LifecycleState::created && newState == LifecycleState::running) {
        // Read once at the start; saving a different wish later does not change this value from
        // here.
        offlineEnabled = config.content.userWantsOfflineMode();
        orientation = Orientation::landscapeLeft;
    }
    state = newState;
}

void GlobalState::awake()
{
    headOrientationHF.addObserver(*this, [this](Vec3 previous, Vec3 current) {
        updateLowFrequencyOrientation(previous, current);
        updateLookPitchState(previous.x, current.x);
    });
}

void GlobalState::updateLowFrequencyOrientation(Vec3 previous, Vec3 current)
{
    const Vec3 step = current - previous;
    // The dot product is the squared length, and comparing it with 1 squared spares the root. A
    // step of (0.5, 0.5, 0) gives 0.5 and is ignored; (1, 1, 0) gives 2 and is taken over.
    if (glm::dot(step, step) > 1)
        headOrientationLF = current;
}

void GlobalState::updateLookPitchState(float previousPitch, float pitch)
{
    // A step this large is a wrap between 0 and 360, or a reset.
    constexpr float largestStep = 30;
    // Going from 359 to 1 differs by 358 and is skipped. Nothing is lost, as both angles lie in
    // the range for ahead.
    if (viewMode != ViewMode::vr || std::abs(pitch - previousPitch) > largestStep)
        return;

    // Pitch grows as the head sinks. The thresholds for leaving and returning lie a degree apart,
    // so small tremors do not flip the state: 24.5 to 25.5 sets down, back to 24.5 changes
    // nothing, and on to 23 sets ahead. Looking up works alike with 330 and 331.
    const auto sankPast = [&](float angle) { return previousPitch < angle && pitch > angle; };
    const auto rosePast = [&](float angle) { return previousPitch > angle && pitch < angle; };
    if (sankPast(25))
        lookPitchState = LookPitchState::down;
    else if (rosePast(24) || sankPast(331))
        lookPitchState = LookPitchState::ahead;
    else if (rosePast(330))
        lookPitchState = LookPitchState::up;
}

void GlobalState::loadLanguages(const std::vector<Language>& languages)
{
    // Calls itself once with a list that is not empty, so English is the language of a location
    // that names none.
    if (languages.empty())
        return loadLanguages({Language{LanguageName::english, true}});

    languagesWithFont.clear();
    languageChoices.clear();
    for (const auto [language, isDefault] : languages) {
        addLanguage(language);
        // With several defaults the last wins; with none the current language stays. It is set
        // even when the language is not supported, and its font is then the Latin one.
        if (isDefault)
            languageType = language;
    }
}

void GlobalState::addLanguage(LanguageName language)
{
    // A language that a location names twice is loaded and offered once, and does not end the loading halfway, which
    // would leave the location without the languages after it.
    if (!fontFor(language)) {
        VLogger::error(LogCategory::content, "{0} Language is not Supported", language);
    } else if (!hasFont(language)) {
        languagesWithFont.push_back(language);
        languageChoices.push_back(isMandarin(language) ? LanguageName::mandarin : language);
    }
}

bool GlobalState::hasFont(LanguageName language) const
{
    return std::ranges::count(languagesWithFont, language) > 0;
}

std::string GlobalState::getFontAsset(LanguageName language) const
{
    // Either name of Mandarin will do: a location that lists Chinese also serves a request for
    // Mandarin.
    const bool isLoaded = isMandarin(language) ? std::ranges::any_of(languagesWithFont, isMandarin) : hasFont(language);
    // The dereference holds because `addLanguage` admits only languages for which `fontFor` has an
    // answer.
    return std::string(isLoaded ? *fontFor(language) : latinFont);
}

} // namespace Kesto
