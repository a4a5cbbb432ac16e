/*
 * Opens, hides and closes one owner's UIs as bus messages ask, with one record for each UI from
 * its request to the end of its dismissal. A handler that returns false has kept its message in a
 * `Held` and releases it when the work ends; true leaves nothing held here. A record collects
 * reasons to hide, and its view can appear only when none is left. While a UI is closing, new
 * requests queue up; `finishClosing` lets them go on through `resumeWaiting`. The order of the
 * list also decides which UI turns the screen back.
 */
#include "presentation/UIRegistry.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ports/Window.h"
#include "kernel/KestoException.h"
#include "kernel/Timer.h"

#include <algorithm>

namespace Kesto::MVC {

using namespace Notify;

/// One UI from its request to the end of its dismissal. It shows while nothing hides it, and gives its view one
/// animation at a time, so that a late end of one can never undo the next.
class UIRegistry::UIObject : public Owner {
public:
    UIObject(UIType type, IReusableController& controller)
        : type(type)
        , controller(controller)
    {
    }

    /// A reason is the UI that covers this one, the registry for the view mode, or this object for its delay.
    void hideFor(const Owner& reason)
    {
        // Only the first reason records whether the view was showing. A second cover finds it
        // already hidden, and recording that would keep it hidden after both covers had gone. In
        // mid-animation the visibility is no guide either, so the old value stays.
        if (reasonsToHide.empty() && !isAnimating)
            showsWhenFree = controller.isVisible();
        reasonsToHide.push_back(&reason);
        refresh();
    }

    /// For a UI that has not appeared yet.
    void holdBackFor(const Owner& reason) { reasonsToHide.push_back(&reason); }

    void stopHidingFor(const Owner& reason)
    {
        // A reason that is not in the list changes nothing, so callers can run over all objects
        // without asking which ones were hidden.
        if (std::erase(reasonsToHide, &reason) > 0)
            refresh();
    }

    /// Calls back, from the main queue, once the view has come to rest in its present target state.
    void whenSettled(Completion completion)
    {
        // Call it after the target has changed: with no animation running, the present state is
        // reported at once.
        waiting.push_back(std::move(completion));
        if (!isAnimating)
            reportSettled();
    }

    void close()
    {
        isClosing = true;
        refresh();
    }

    void refresh()
    {
        const bool visible = shouldShow();
        // A change of target during an animation is picked up by `endAnimation`, which compares
        // again.
        if (isAnimating || visible == controller.isVisible())
            return;
        if (visible)
            controller.sceneObject().setAsLastSibling();
        // Set before the call, because a view may complete inside it; set afterwards, the flag
        // would stay true and block later changes.
        isAnimating = true;
        controller.setVisibility(visible, {*this, [this, visible] { endAnimation(visible); }});
    }

    const UIType type;
    IReusableController& controller;
    Timer showTimer;
    Held<RequestUI> request;
    Held<DismissUI> dismissal;
    /// None for a UI that was opened unseen, and so did not turn the screen.
    std::optional<ScreenOrientation> orientationToRestore;
    bool showsWhenFree = true;
    // Once set it stays set. `openObject` then passes over this UI, so its type counts as not open
    // while it leaves.
    bool isClosing = false;

private:
    bool shouldShow() const { return showsWhenFree && !isClosing && reasonsToHide.empty(); }

    void endAnimation(bool reached)
    {
        // If the target changed meanwhile, `refresh` starts the way back and sets the flag again,
        // so those waiting hear only when that animation ends. A cover that came and went within
        // one animation costs no second one.
        isAnimating = false;
        if (reached != shouldShow())
            refresh();
        if (!isAnimating)
            reportSettled();
    }

    void reportSettled()
    {
        // The list is emptied first, so each completion is dispatched once. The detour through the
        // main queue lets `finishClosing` destroy this object while none of its own functions is
        // running.
        for (Completion& completion : std::exchange(waiting, {}))
            core().mainQueue.dispatch(std::move(completion));
    }

    // Several can hold at once, such as the delay and the view mode; the view stays hidden until
    // the last is erased.
    std::vector<const Owner*> reasonsToHide;
    std::vector<Completion> waiting;
    bool isAnimating = false;
};

// `hiddenByViewMode` is computed from `shownIn`, which therefore has to stay declared before it.
UIRegistry::UIRegistry(const IController& owner, ViewMode shownIn)
    : owner(owner)
    , shownIn(shownIn)
    , hiddenByViewMode(shouldHideForViewMode(core().globalState.viewMode))
{
    core().globalState.viewMode.addObserver(*this, [this](ViewMode mode) { handleViewModeChange(mode); });
}

// Defined here because destroying the list needs the complete `UIObject`.
UIRegistry::~UIRegistry() = default;

void UIRegistry::materialize()
{
    addHandler(*this, &UIRegistry::handleRequestUI);
    addHandler(*this, &UIRegistry::handleDismissUI);
    addHandler(*this, &UIRegistry::handleGetUIStatus);
    addHandler(*this, &UIRegistry::handleExitLocation);
}

void UIRegistry::dematerialize()
{
    removeHandlers<RequestUI, DismissUI, GetUIStatus, ExitLocation>(*this);
}

void UIRegistry::assignController(UIType type, IReusableController& controller)
{
    // When the type is taken, `emplace` leaves the first controller in place. Only a pointer is
    // kept, so the controller must outlive its use here.
    if (!controllers.emplace(type, &controller).second)
        throw KestoException("Attempt to register more than one controller for type: {0}", type);
}

IReusableController* UIRegistry::getUIController(UIType type) const
{
    const auto found = controllers.find(type);
    return found == controllers.end() ? nullptr : found->second;
}

void UIRegistry::switchOrientation(ScreenOrientation orientation)
{
    GlobalState& state = core().globalState;
    engine().ports.window->setOrientation(orientation);
    state.screenOrientation = orientation;
    // Other values leave `state.orientation` as it was, although the window and
    // `screenOrientation` have changed.
    if (orientation == ScreenOrientation::portrait)
        state.orientation = Orientation::portrait;
    else if (orientation == ScreenOrientation::landscapeLeft)
        state.orientation = Orientation::landscapeLeft;
}

bool UIRegistry::handleRequestUI(RequestUI& note)
{
    IReusableController* controller = getUIController(note.type);
    // A UI of this type that is still closing does not count as open, so a request to reopen it
    // goes on to the queue.
    if (!controller || openObject(note.type))
        return true;
    if (isAnyClosing()) {
        queuedRequests.emplace_back(note, *this);
        return false;
    }

    const bool isScreenTurned =
        std::ranges::any_of(objects, [](const auto& other) { return other->orientationToRestore.has_value(); });
    auto made = std::make_unique<UIObject>(note.type, *controller);
    UIObject& object = *made;
    // The new object is not in the list yet, so it does not hide itself.
    if (note.hidesOthers) {
        for (const auto& other : objects)
            other->hideFor(object);
    }
    objects.push_back(std::move(made));
    // In the wrong view mode the registry is the reason, and `handleViewModeChange` lifts it;
    // otherwise the object is its own reason until the timer fires.
    object.holdBackFor(hiddenByViewMode ? static_cast<Owner&>(*this) : object);
    controller->setModel(note.model);
    controller->materialize();
    // A UI opened unseen does not turn the screen, and its request ends at once.
    if (hiddenByViewMode) {
        object.refresh();
        return true;
    }

    // Read before `switchOrientation` changes it. If A turns the screen to portrait, A records
    // landscapeLeft, and B opened above it records portrait.
    object.orientationToRestore =
        isScreenTurned ? engine().ports.window->orientation() : ScreenOrientation::landscapeLeft;
    switchOrientation(note.orientation);
    object.request = {note, *this};
    // Lifting the reason first starts the animation, so `whenSettled` waits for its end. The other
    // way round, the hidden view would count as settled. If another reason remains, the request
    // ends with the view still hidden.
    const auto show = [&object](Timer&) {
        object.stopHidingFor(object);
        object.whenSettled({object, [&object] { object.request.release(); }});
    };
    object.showTimer.init("RequestUI", showDelay, 0, show).start();
    return false;
}

bool UIRegistry::handleDismissUI(DismissUI& note)
{
    // A request that is still waiting would open after its own dismissal, with nobody left to close it.
    for (auto& request : std::exchange(queuedRequests, {})) {
        if (request && request->type == note.type)
            request.release();
        else
            queuedRequests.push_back(request);
    }

    UIObject* object = openObject(note.type);
    if (!object)
        return true;
    // With the timer stopped, a UI dismissed within its delay keeps its own reason to hide and
    // does not appear.
    object->showTimer.stop();
    object->dismissal = {note, *this};
    object->close();
    object->whenSettled({*object, [this, object] { finishClosing(*object); }});
    return false;
}

void UIRegistry::finishClosing(UIObject& object)
{
    // Comes before the erase, since it looks up the object's place in the list.
    restoreOrientation(object);
    object.controller.dematerialize();
    object.controller.setModel(nullptr);

    const auto place = std::ranges::find(objects, &object, &std::unique_ptr<UIObject>::get);
    // Keeps the object alive to the end of this function: its request and dismissal are still
    // needed after it has left the list.
    const auto closed = std::move(*place);
    objects.erase(place);
    for (const auto& other : objects)
        other->stopHidingFor(object);

    // A UI dismissed within its delay still holds its request, as the timer that leads to the
    // release was stopped.
    object.request.release();
    resumeWaiting();
    object.dismissal.release();
}

void UIRegistry::restoreOrientation(const UIObject& closing)
{
    if (!closing.orientationToRestore)
        return;
    // Below a later UI that has turned the screen itself, the way back is handed on to that one.
    const auto place = std::ranges::find(objects, &closing, &std::unique_ptr<UIObject>::get);
    // If A would restore landscapeLeft and B above it portrait, closing A first gives B
    // landscapeLeft, and the screen turns only when B closes.
    const auto later =
        std::find_if(std::next(place), objects.end(), [](const auto& other) { return other->orientationToRestore; });
    if (later != objects.end())
        (*later)->orientationToRestore = closing.orientationToRestore;
    else
        switchOrientation(*closing.orientationToRestore);
}

void UIRegistry::resumeWaiting()
{
    if (isAnyClosing())
        return;
    for (auto& exit : std::exchange(exits, {}))
        exit.release();
    while (!queuedRequests.empty() && !isAnyClosing()) {
        Held<RequestUI> request = queuedRequests.front();
        queuedRequests.pop_front();
        // True means that no object took the request over, so it ends here. On false the new
        // `UIObject` holds it.
        if (request && handleRequestUI(*request))
            request.release();
    }
}

void UIRegistry::handleGetUIStatus(GetUIStatus& note)
{
    if (const UIObject* object = openObject(note.type)) {
        note.active = true;
        // Combined with the value already there, so that a hidden UI does not undo a visible
        // answer from another registry.
        note.visible = note.visible || object->controller.isVisible();
    }
}

bool UIRegistry::handleExitLocation(ExitLocation& note)
{
    // Waiting requests are dismissed too: others have heard them, and count on a dismissal to match.
    bool isAnyDismissed = false;
    for (const auto& object : objects) {
        // A UI that is already closing gets no second dismissal, and does not by itself delay the
        // exit.
        if (!object->isClosing) {
            post<DismissUI>(object->type);
            isAnyDismissed = true;
        }
    }
    for (const auto& request : queuedRequests) {
        if (request) {
            post<DismissUI>(request->type);
            isAnyDismissed = true;
        }
    }
    if (isAnyDismissed)
        exits.emplace_back(note, *this);
    return !isAnyDismissed;
}

bool UIRegistry::shouldHideForViewMode(ViewMode mode) const
{
    // A phone registry hides in every other mode; a registry for another mode hides in phone mode.
    return (mode == ViewMode::phone) != (shownIn == ViewMode::phone);
}

void UIRegistry::handleViewModeChange(ViewMode mode)
{
    // Each change must flip the hidden state. One that does not throws before any object is
    // touched.
    const bool hide = shouldHideForViewMode(mode);
    if (hide && hiddenByViewMode)
        throw KestoException("Attempt to rehide hidden registry.  This should not happen!");
    if (!hide && !hiddenByViewMode)
        throw KestoException("Attempt to unhide non-hidden registry.  This should not happen!");

    hiddenByViewMode = hide;
    for (const auto& object : objects) {
        if (hide)
            object->hideFor(*this);
        else
            object->stopHidingFor(*this);
    }
}

UIRegistry::UIObject* UIRegistry::openObject(UIType type) const
{
    const auto found = std::ranges::find_if(
        objects, [type](const auto& object) { return object->type == type && !object->isClosing; });
    return found == objects.end() ? nullptr : found->get();
}

bool UIRegistry::isAnyClosing() const
{
    return std::ranges::any_of(objects, [](const auto& object) { return object->isClosing; });
}

std::string UIRegistry::toString() const
{
    return format("<UIRegistry {0}", typeid(owner));
}

std::string UIRegistry::printShowStack() const
{
    std::string text;
    for (const auto& object : objects)
        text += format("<b>{0}</b>\n   {1}\n\n", object->type, object->showsWhenFree);
    return text;
}

} // namespace Kesto::MVC
