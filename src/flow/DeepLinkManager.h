#pragma once

#include "core/Configuration.h"
#include "engine/Node.h"
#include "engine/ports/DeepLinks.h"

namespace Kesto {

/// Opens the place that a link names. It lives outside the app's root node, because a link during a tour replaces that
/// node, and the core with it.
class DeepLinkManager final : public Component {
public:
    using Values = Configuration::Runtime::DeepLinkValues;

    DeepLinkManager(Node& appRoot, std::string appRootTemplate);

    /// An id that is absent or no 32-bit integer is 0.
    static Values parseServiceLinkParameters(const DeepLinks::Parameters&);
    static Values parseURI(std::string_view uri);

private:
    void awake() override;
    void callbackWithParams(const DeepLinks::Parameters&, const std::optional<std::string>& error);
    Routine doDeepLink(DeepLinks::Parameters);

    Handle<Node> kestoSceneObject;
    const std::string kestoSceneObjectTemplate;
};

} // namespace Kesto
