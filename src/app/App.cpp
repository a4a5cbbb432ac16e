#include "app/App.h"

#include "app/KestoRunLoop.h"
#include "app/Templates.h"
#include "engine/Engine.h"
#include "flow/DeepLinkManager.h"

namespace Kesto {

Node& startApp(Core::Wiring wiring)
{
    Resources& resources = engine().resources;
    registerTemplates(resources);
    resources.addTemplate(std::string(appRootTemplate), [wiring](Node& root) { root.add<KestoRunLoop>(wiring); });
    Node& root = resources.instantiate(appRootTemplate, engine().root());
    engine().root().addChild("Deep Links").add<DeepLinkManager>(root, std::string(appRootTemplate));
    return root;
}

} // namespace Kesto
