/*
 * Gathers what is shared. The link is composed in the constructor, so making a model throws as
 * well when no scene is current.
 */
#include "phone/share/SocialShareModel.h"

#include "content/Institution.h"
#include "content/SceneInfo.h"
#include "content/Stop.h"
#include "core/Core.h"
#include "kernel/KestoException.h"

namespace Kesto::MVC {

SocialShareModel::SocialShareModel(std::string subject, const std::string& text, std::string url)
    : subject(std::move(subject))
    , body(text + "\n\n" + getMobileURL())
    , url(std::move(url))
{
}

std::string SocialShareModel::getMobileURL()
{
    const auto& scene = core().globalState.currentScene.value();
    if (!scene)
        throw KestoException("There is no current stop to share");
    const QKContent::Stop& stop = scene->stop;
    // The path runs from the widest to the narrowest: institution 3, location 14 and stop 15 end
    // it in 3/14/15.
    return format("http://{0}/vr/{1}/{2}/{3}", core().config.deployment.shortLinkHost, stop.location.institution.id,
        stop.location.id, stop.id);
}

} // namespace Kesto::MVC
