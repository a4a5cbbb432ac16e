#include "app/App.h"

#include "app/KestoRunLoop.h"
#include "app/Templates.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace Kesto {

Node& startApp(Core::Wiring wiring)
{
    Resources& resources = engine().resources;
    registerTemplates(resources);
    resources.addTemplate(std::string(appRootTemplate), [wiring](Node& root) { root.add<KestoRunLoop>(wiring); });
    return resources.instantiate(appRootTemplate, engine().root());
}

} // namespace Kesto
