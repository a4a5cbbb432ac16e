#pragma once

#include "elements/InteractiveElementModel.h"
#include "presentation/View.h"

namespace Kesto::MVC::inline InteractiveElements {

/// What an element looks like in each of its states.
class IInteractiveElementView {
public:
    /// Calls the handler of the state entered. Throws for `State::undefined`.
    void showState(State previous, State current);

protected:
    ~IInteractiveElementView() = default;

    virtual void onDefaultState(State previous) = 0;
    virtual void onPanState(State previous) = 0;
    virtual void onHoverState(State previous) = 0;
    virtual void onHideState(State previous) = 0;
};

template<std::derived_from<InteractiveElementModel> M>
class InteractiveElementView : public View<M>, public IInteractiveElementView {
};

} // namespace Kesto::MVC::inline InteractiveElements
