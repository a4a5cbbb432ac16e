#pragma once

#include "engine/ports/WebViews.h"

#include <sys/types.h>
#include <vector>

namespace Kesto::Host {

struct NetworkPolicy;
class RemotePage;

/// Shows each page in a `kesto-web` process of its own, which ends with the page. So the browser engine costs nothing
/// while no page is open, and neither its crashes nor its threads are the app's.
class ViewerProcesses final : public WebViews {
public:
    explicit ViewerProcesses(const NetworkPolicy&);
    ~ViewerProcesses() override;

    std::unique_ptr<WebPage> open(const std::string& url) override;

    /// Hands on what the viewers have reported.
    void update();

private:
    void launch(const std::string& url, int channel, int pictureFile);

    const NetworkPolicy& policy;
    std::vector<Handle<RemotePage>> pages;
    std::vector<pid_t> viewers;
};

} // namespace Kesto::Host
