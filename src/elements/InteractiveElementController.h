#pragma once

#include "elements/InteractiveElementView.h"
#include "presentation/Controller.h"

namespace Kesto::MVC::inline InteractiveElements {

/// Any state may follow any other. A change goes to the view first and is then tracked; a request for the present
/// state does nothing. A kind that overrides `initSelf` calls this one first.
template<typename M, typename V>
class InteractiveElementController : public Controller<M, V> {
public:
    void requestStateChange(State requested)
    {
        if (!this->model->blockStateChange)
            this->model->state = requested;
    }

protected:
    void initSelf() override
    {
        this->model->state.addObserver(
            *this, [this](State previous, State current) { onStateChange(previous, current); });
    }

    virtual void onStateChange(State previous, State current)
    {
        this->view().showState(previous, current);
        trackState(current);
    }

    virtual void trackState(State) {}

    bool isIn(State wanted) const { return this->model->state.value() == wanted; }
};

} // namespace Kesto::MVC::inline InteractiveElements
