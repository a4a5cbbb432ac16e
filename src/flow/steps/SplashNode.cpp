/*
 * Shows the splash and leaves a pointer to itself in the context, through which the step can be
 * finished later; without a splash it ends at once. The pointer is cleared before the step ends.
 */
#include "flow/steps/SplashNode.h"

#include "bus/UIMessages.h"
#include "phone/splash/SplashScreenModel.h"

namespace Kesto {

using namespace MVC;
using namespace Notify;

void SplashNode::run()
{
    if (!context().showSplashScreen)
        return proceedAndFinish();

    context().splashNode = this;
    const auto model = std::make_shared<SplashScreenModel>(SplashScreenType::pellmark);
    compose<RequestUI>(UIType::splash, model, true, 0.0f, ScreenOrientation::portrait)
        .onCompletion(*this, [this] { proceed(); })
        .post();
}

void SplashNode::finish()
{
    context().splashNode = nullptr;
    StartupNode::finish();
}

} // namespace Kesto
