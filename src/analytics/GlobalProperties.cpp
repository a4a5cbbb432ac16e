/*
 * Maintains the set of properties that describe the app, the user's choices and the current scene.
 * The constructor fills in what the configuration says, then observers of the global state and a
 * message handler overwrite single entries as things change. Readers take the map as it stands at
 * that moment.
 */
#include "analytics/GlobalProperties.h"

#include "bus/FlowMessages.h"
#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "core/Analytics.h"
#include "core/Core.h"

namespace Kesto::Analytics {

namespace {

PropertyMap<GName> describe(const Configuration& config)
{
    return {
        {GName::applicationType, "Hybrid"},
        {GName::engineTarget, config.runtime.target},
        {GName::os, config.runtime.os},
        {GName::platform, config.runtime.platform},
        {GName::deployment, config.deployment.type},
        {GName::kestoVersion, config.deployment.kestoVersion},
        {GName::deviceQuality, config.runtime.deviceQuality()},
        {GName::contentCached, config.content.userWantsOfflineMode()},
        {GName::hasRegistered, config.user.hasRegistered()},
    };
}

} // namespace

// The map is filled before the first observer is registered, so the observers always find it
// complete.
GlobalProperties::GlobalProperties()
    : properties(describe(core().config))
{
    GlobalState& state = core().globalState;
    state.viewMode.initObserver(*this, [this](ViewMode mode) { properties.set(GName::viewMode, mode); });
    state.inputType.initObserver(*this, [this](InputType type) { properties.set(GName::inputType, type); });
    state.languageType.initObserver(*this, [this](LanguageName previous, LanguageName language) {
        // Stored before the event is tracked, so the properties already name the new language by
        // then.
        properties.set(GName::languageName, language);
        // Leaving unknown means that the language has become known, not that the user picked
        // another, so it is not tracked. Neither is setting the same language again.
        if (previous != LanguageName::unknown && previous != language)
            track(EventName::languageSelected);
    });
    state.currentScene.addObserver(*this, [this](const std::shared_ptr<MVC::SceneInfo>& scene) {
        // With no scene, the properties of the last one stay in place.
        if (scene)
            describeScene(*scene);
    });
    // Replaces the value read from the configuration at construction.
    addHandler<Notify::RequestMediaCaching>(
        *this, [this](const Notify::RequestMediaCaching& note) { properties.set(GName::contentCached, note.enable); });
}

void GlobalProperties::describeScene(const MVC::SceneInfo& scene)
{
    const QKContent::Location& location = scene.stop.location;
    properties.set(GName::institutionId, location.institution.id);
    properties.set(GName::institutionType, location.institution.typeId);
    properties.set(GName::locationId, location.id);
    properties.set(GName::stopId, scene.stop.id);
    properties.set(GName::sceneName, scene.title);
}

} // namespace Kesto::Analytics
