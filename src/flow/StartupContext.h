#pragma once

#include "flow/ProcessFlow.h"

namespace QKContent {
class ContentRoot;
class Institution;
class Location;
class SearchContent;
class Stop;
} // namespace QKContent

namespace Kesto {

class MediaBundle;

/// What the start-up steps have found so far. A step that finds its result here already passes at once, so what is
/// cleared before a new run decides where that run stops.
class StartupContext final : public ProcessFlow::Context {
public:
    /// Forgets the location and the stop; with no institution id, also a download that is under way.
    void reset() override;
    void prepareForStorage() override;

    /// 0 stands for none.
    int institutionId = 0;
    int locationId = 0;
    int stopId = 0;
    bool showSplashScreen = true;

    QKContent::ContentRoot* contentRoot = nullptr;
    std::shared_ptr<QKContent::Institution> institution;
    /// None lets the visitor choose from the list.
    QKContent::Location* location = nullptr;
    QKContent::Stop* stop = nullptr;

    std::shared_ptr<MediaBundle> mediaBundle;
    int mediaBundleInstitutionId = 0;
    /// The institution list of a multi-institution app, and its covers.
    std::shared_ptr<QKContent::SearchContent> searchContent;
    std::shared_ptr<MediaBundle> searchBundle;
    /// The splash step, for as long as it waits for the splash to be taken down.
    ProcessFlow::NodeBase* splashNode = nullptr;
};

using StartupNode = ProcessFlow::Node<StartupContext>;

} // namespace Kesto
