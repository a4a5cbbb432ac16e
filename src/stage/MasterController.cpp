/*
 * Sets up the top of the controller tree and covers the screen while the app is away from the
 * foreground. MasterController loads its child controllers on the models that MasterModel holds,
 * then counts the launch. MasterView turns each change of run state into a flag, and update
 * combines that flag with the device and keyboard state to show or hide the overlay. buildTemplate
 * has to run before update, which uses the node made there.
 */
#include "stage/MasterController.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "playback/AudioView.h"
#include "playback/VideoView.h"
#include "presentation/widgets/Widgets.h"

#include <limits>

namespace Kesto::MVC {

void MediaController::initSelf()
{
    load<VideoController>(std::make_shared<VideoModel>());
    load<AudioController>(std::make_shared<AudioModel>());
}

MasterModel::MasterModel(std::shared_ptr<StageModel> stageModel)
    : inputModel(std::make_shared<InputModel>())
    , screenModel(std::make_shared<ScreenModel>())
    , mediaPlayerModel(std::make_shared<MediaModel>())
    , stageModel(std::move(stageModel))
{
}

void MasterView::buildTemplate()
{
    blackScreen = &node().addChild("Black Screen");
    // The largest int leaves no canvas a higher order than this one.
    blackScreen->add<Canvas>(Canvas::Space::screen, std::numeric_limits<int>::max()).blocksRaycasts = false;
    shape(*blackScreen, "Black", Color::black());
    blackScreen->setActive(false);
}

void MasterView::materializeSelf()
{
    core().globalState.applicationRunState.addObserver(
        *this, [this](ApplicationRunState runState) { onApplicationRunStateChange(runState); });
}

void MasterView::update()
{
    // A phone's keyboard takes the focus from the app that it types into.
    blackScreen->setActive(
        showBlackScreen && !engine().ports.device->facts.isEditor() && !core().globalState.isMobileKeyboardActive);
}

void MasterView::onApplicationRunStateChange(ApplicationRunState runState)
{
    // An undefined state leaves the last decision standing: foreground and then undefined still
    // shows the app, background and then undefined stays black.
    if (runState != ApplicationRunState::undefined)
        showBlackScreen = runState != ApplicationRunState::foreground;
    // A paused app gets no more updates.
    update();
}

void MasterController::initSelf()
{
    load<InputController>(model->inputModel);
    load<ScreenController>(model->screenModel);
    load<StageController>(model->stageModel);
    load<MediaController>(model->mediaPlayerModel);

    Configuration::User& user = core().config.user;
    // Held at its largest value: one more would wrap round to a negative count of launches.
    if (user.launchCount() < std::numeric_limits<int>::max())
        user.setLaunchCount(user.launchCount() + 1);
}

} // namespace Kesto::MVC
