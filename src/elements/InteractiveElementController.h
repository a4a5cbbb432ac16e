#pragma once

#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "bus/UIType.h"
#include "bus/VideoMessages.h"
#include "elements/InteractiveElementView.h"
#include "input/ControllerState.h"
#include "presentation/Controller.h"

namespace Kesto::MVC::inline InteractiveElements {

/// What the controllers of all the kinds share. An element is a grandchild of its stop's controller.
///
/// Any state may follow any other. A change goes to the view first and is then tracked; a request for the present
/// state does nothing. A kind that overrides `initSelf` or `dematerializeSelf` calls this one's too.
class IInteractiveElementController : public IController {
public:
    void requestStateChange(State);
    bool belongsTo(const Handle<IController>& stop) const { return stop == parent()->parent(); }

protected:
    /// Every UI but the heads-up display and the options hides the hotspots and the moments.
    static bool coversScene(UIType type) { return type != UIType::main && type != UIType::options; }

    void initSelf() override;
    void dematerializeSelf() override;

    virtual void onStateChange(State previous, State current);
    virtual void trackState(State) {}

    bool isIn(State wanted) const { return element().state.value() == wanted; }
    bool isInScene() const { return sceneObject().isActiveInHierarchy(); }
    /// At rest, unless the stop opens with a video.
    void requestOpeningState(const Notify::SceneDidChange&);
    /// Of the input module that is primary now, until the stop is unloaded. `handler` is not called while the element
    /// is pressed, hidden or out of the scene.
    void observePointerState(std::function<void(PointerState)> handler);
    /// A player that arrives after the stop was unloaded goes straight back.
    void requestPlayer(std::shared_ptr<VideoAssetModel>, VideoType, std::function<void(KestoVideoPlayer&)> onDelivered);
    static void freePlayer(Handle<KestoVideoPlayer>&);

    /// Owns the observers, deliveries and delays that end when the stop is unloaded.
    Owner materialization;
    bool isFocused = false;
    bool isPointerDownOnTrigger = false;

private:
    virtual InteractiveElementModel& element() const = 0;

    void handleRequestLookAt(Notify::RequestLookAt&);
};

template<typename M, typename V>
class InteractiveElementController : public Controller<M, V, IInteractiveElementController> {
    InteractiveElementModel& element() const final { return *this->model; }
};

} // namespace Kesto::MVC::inline InteractiveElements
