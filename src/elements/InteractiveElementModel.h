#pragma once

#include "engine/Math.h"
#include "kernel/EnumNames.h"
#include "kernel/Observable.h"
#include "presentation/Model.h"

#include <string>

namespace Kesto {
class Usage;
}

namespace QKContent {
class ContentBase;
}

namespace Kesto::MVC::inline InteractiveElements {

enum class State {
    undefined, ///< before the first request, and never again
    atRest,
    pan, ///< the visitor drags the view
    hover, ///< focused, and previewing its content
    hide, ///< a screen or a video covers the stop
};
constexpr auto enumNames(State)
{
    return nameTable({"Undefined", "Default", "Pan", "Hover", "Hide"});
}

/// Something that a stop places around the viewer. It lasts as long as the visit to the location, so its state
/// survives the stop's being unloaded.
class InteractiveElementModel : public Model {
public:
    explicit InteractiveElementModel(const QKContent::ContentBase&);

    bool isVisited() const;

    const int id;
    const std::string title;
    /// Rich text, in English.
    const std::string description;
    Usage* const usageRecord;

    /// Written by the view when it takes its place.
    Vec3 worldCoordinates;
    Observable<State> state;
    /// While set, requests for a state are dropped.
    bool blockStateChange = false;
};

} // namespace Kesto::MVC::inline InteractiveElements
