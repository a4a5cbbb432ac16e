#pragma once

#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "core/States.h"
#include "presentation/Controller.h"

#include <deque>
#include <list>
#include <map>

namespace Kesto::MVC {

/// Opens and closes one owner's UIs in answer to `RequestUI` and `DismissUI`, in any order, and shows them in one view
/// mode only. Every registry hears every request. A request waits while any UI is closing.
class UIRegistry final : public Owner {
public:
    /// From a request to the start of its UI's appearance: time for the screen to turn and other UIs to leave.
    static constexpr float showDelay = 0.5f;

    UIRegistry(const IController& owner, ViewMode shownIn);
    ~UIRegistry();

    void materialize();
    void dematerialize();

    void assignController(UIType, IReusableController&);
    IReusableController* getUIController(UIType) const;
    bool hasController(UIType type) const { return getUIController(type) != nullptr; }

    static void switchOrientation(ScreenOrientation);

    std::string toString() const;
    /// For debugging: each open UI, and whether it would show were nothing hiding it.
    std::string printShowStack() const;

private:
    class UIObject;

    bool handleRequestUI(Notify::RequestUI&);
    bool handleDismissUI(Notify::DismissUI&);
    void handleGetUIStatus(Notify::GetUIStatus&);
    bool handleExitLocation(Notify::ExitLocation&);
    void handleViewModeChange(ViewMode);

    bool shouldHideForViewMode(ViewMode) const;
    UIObject* openObject(UIType) const;
    void finishClosing(UIObject&);
    void restoreOrientation(const UIObject&);
    void resumeWaiting();
    bool isAnyClosing() const;

    const IController& owner;
    const ViewMode shownIn;
    bool hiddenByViewMode;
    std::map<UIType, IReusableController*> controllers;
    /// Open and closing, in the order they were opened.
    std::list<std::unique_ptr<UIObject>> objects;
    std::deque<Held<Notify::RequestUI>> queuedRequests;
    std::vector<Held<Notify::ExitLocation>> exits;
};

} // namespace Kesto::MVC
