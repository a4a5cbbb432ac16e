#include "app/Templates.h"

#include "elements/ElementParents.h"
#include "elements/detail/Hotspot2DUIView.h"
#include "elements/hotspot/HotspotView.h"
#include "elements/interactions/InteractionButton.h"
#include "elements/interactions/InteractionsController.h"
#include "elements/moment/TriggerView.h"
#include "elements/positional/PositionalMediaView.h"
#include "input/InputController.h"
#include "phone/actions/ActNow2DView.h"
#include "phone/browser/InstitutionBrowserView.h"
#include "phone/browser/InstitutionButton.h"
#include "phone/details/DetailsFlow2DAnimator.h"
#include "phone/details/DetailsImage2D.h"
#include "phone/details/SceneDetails2DUIView.h"
#include "phone/hud/Main2DUIView.h"
#include "phone/loading/LoadingScreen.h"
#include "phone/options/Options2DUIView.h"
#include "phone/popup/PopupDialogue2DView.h"
#include "phone/scenelist/CardFlow2DAnimator.h"
#include "phone/scenelist/SceneImage2D.h"
#include "phone/scenelist/SceneNav2DView.h"
#include "phone/share/SocialShare2DView.h"
#include "phone/splash/SplashScreenView.h"
#include "phone/video/Video2DUIView.h"
#include "phone/viewer/MediaViewer2DView.h"
#include "phone/web/NativeWebOverlayView.h"
#include "playback/AudioView.h"
#include "playback/VideoView.h"
#include "stage/MasterController.h"
#include "stage/PanoramaView.h"
#include "vr/VRPopup.h"
#include "vr/hotspot/Hotspot3DUIView.h"
#include "vr/navigation/Main3DUINavigationView.h"
#include "vr/scenelist/SceneNav3DView.h"
#include "vr/scenelist/SphereFlow3DAnimator.h"
#include "vr/scenelist/SphereItem3D.h"
#include "vr/video/Video3DUIView.h"

namespace Kesto {

using namespace MVC;

namespace {

void registerElements(Resources& resources)
{
    registerViews<HotspotParentView, HotspotView, PositionalMediaParentView, PositionalMediaView, TriggerParentView,
        TriggerView, Hotspot2DUIView, InteractionsView>(resources);
    registerTemplate<InteractionButton>(resources, InteractionButton::templatePath);
}

void registerPhoneScreens(Resources& resources)
{
    registerViews<SplashScreenView, InstitutionBrowserView, Main2DUIView, Options2DUIView, ActNow2DView, Video2DUIView,
        PopupDialogue2DView, SceneNav2DView, SceneDetails2DUIView, MediaViewer2DView, NativeWebOverlayView,
        SocialShare2DView>(resources);
    registerTemplate<InstitutionButton>(resources, InstitutionButton::templatePath);
    registerTemplate<LoadingScreen>(resources, LoadingScreen::templatePath);
    registerTemplate<CardFlow2DAnimator>(resources, SceneNavModel::cardFlowPath);
    registerTemplate<SceneImage2D>(resources, SceneNavModel::cardPath);
    registerTemplate<DetailsFlow2DAnimator>(resources, DetailsFlow2DAnimator::templatePath);
    registerTemplate<DetailsImage2D>(resources, DetailsImage2D::templatePath);
}

void registerVRPanels(Resources& resources)
{
    registerViews<Main3DUINavigationView, Hotspot3DUIView, Video3DUIView, SceneNav3DView>(resources);
    registerTemplate<SphereFlow3DAnimator>(resources, SceneNavModel::sphereFlowPath);
    registerTemplate<SphereItem3D>(resources, SceneNavModel::spherePath);
    registerTemplate<UI::VRPopup>(resources, Extension::popupTemplatePath(typeid(UI::VRPopup)));
}

} // namespace

void registerTemplates(Resources& resources)
{
    registerViews<MasterView, ScreenView, MediaView, StageView, PanoramaView, VideoView, AudioView>(resources);
    KestoVideoPlayer::registerTemplates(resources);
    InputView::registerTemplates(resources);
    registerElements(resources);
    registerPhoneScreens(resources);
    registerVRPanels(resources);
}

} // namespace Kesto
