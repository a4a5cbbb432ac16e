/*
 * Turns a state change into a call of the one handler for the state entered, passing on the state
 * left.
 */
#include "elements/InteractiveElementView.h"

#include "kernel/KestoException.h"

namespace Kesto::MVC {

void IInteractiveElementView::showState(State previous, State current)
{
    // Having no default case lets compilers warn when a new state has no handler.
    switch (current) {
    case State::undefined:
        throw KestoException("Invalid state transition | Previous: {0} -> Current: {1}", previous, current);
    case State::atRest:
        return onDefaultState(previous);
    case State::pan:
        return onPanState(previous);
    case State::hover:
        return onHoverState(previous);
    case State::hide:
        return onHideState(previous);
    }
}

} // namespace Kesto::MVC
