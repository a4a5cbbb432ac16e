#include "vr/scenelist/SceneNav3DView.h"

#include "bus/InputMessages.h"
#include "bus/TrackingMessages.h"
#include "bus/UIMessages.h"
#include "content/SceneInfo.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "presentation/collection/CollectionAnimator.h"
#include "vr/PanelParts.h"

namespace Kesto::MVC {

using namespace Notify;

namespace {

/// The row's units are the world's.
constexpr float rowDistance = 560;
constexpr float dimmed = 0.5f;

} // namespace

void SceneNav3DView::buildTemplate()
{
    navCanvas = &node().addChild("Canvas");
    navCanvas->add<Canvas>(Canvas::Space::world, panelSortingOrder);
    navCanvas->localPosition.z = rowDistance;
}

void SceneNav3DView::initSelf()
{
    addListener<ChangeViewMode>([this](ChangeViewMode& note) {
        // The start-up flow waits for a location, so that list goes on as the phone's.
        if (isVisible() && note.viewMode == ViewMode::phone && model && !model->isLocationNav())
            post<DismissUI>(UIType::sceneNavigation, Cadence::quick);
    });
}

void SceneNav3DView::dematerializeSelf()
{
    if (animator)
        animator->deactivate();
}

void SceneNav3DView::setVisibility(bool visible, Completion onComplete)
{
    if ((visible && model && core().globalState.viewMode == ViewMode::vr) == isVisible())
        return onComplete();
    if (visible) {
        show();
        return onComplete();
    }

    post<DimBackdrop>(1.0f, Cadence::normal);
    animator->hide({*this, [this, onComplete] {
                        node().setActive(false);
                        animator->deactivate();
                        onComplete();
                    }});
    post<TrackNavInteraction>(TrackUIType::sceneList, TrackedState::closed);
}

// Here and not at materialization, since a list that opened on the phone may come to show in VR.
void SceneNav3DView::show()
{
    if (!animator)
        animator = engine().resources.instantiate(SceneNavModel::sphereFlowPath, *navCanvas).get<CollectionAnimator>();
    const auto& scene = core().globalState.currentScene.value();
    model->dataSource.currentIndex = scene && !model->isLocationNav() ? scene->index : 0;
    animator->setCollection(SceneNavModel::spherePath, model->dataSource, model->showUsageIndicators);
    animator->activationHandler = model->activationHandler;
    animator->activate();

    faceHeadYaw(node());
    node().setActive(true);
    // Between two locations the view is covered, and this list lies under the cover.
    if (model->isLocationNav())
        post<FadeCamera>(0.0f, Cadence::normal);
    post<DimBackdrop>(dimmed, Cadence::normal);
    animator->reveal();
    post<TrackNavInteraction>(TrackUIType::sceneList, TrackedState::viewed);
}

} // namespace Kesto::MVC
