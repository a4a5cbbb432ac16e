#pragma once

#include "engine/ports/WebViews.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto::MVC {

/// A web page that fills its node, with a toolbar on request, and a word on why there is no page while there is none.
/// It keeps real time, so it has no use for tweens. It starts transparent.
class WebView final : public Component {
public:
    explicit WebView(const std::string& url);

    void showToolbar(const std::string& titleText);
    void show(float fadeSeconds);
    void hide(float fadeSeconds);

    /// Whether the document that is there came from `origin`, which is a scheme and a host, with or without a port.
    bool isShowingPageOf(std::string_view origin) const;

    Signal<const WebPage::Message&, WebPage::Sender>& messageReceived() { return page->messageReceived; }
    Signal<> shouldClose;
    /// After the page has gone back in its history, if it could.
    Signal<> backKeyPressed;

private:
    void awake() override;
    void update() override;

    void buildNotice(Node& parent);
    void refreshStatus();

    std::unique_ptr<WebPage> page;
    /// Of the alpha, in a second.
    float fadeRate = 0;

    CanvasGroup* group = nullptr;
    Node* content = nullptr;
    Image* ring = nullptr;
    Node* notice = nullptr;
    Text* reason = nullptr;
    Text* title = nullptr;
    Text* site = nullptr;
};

} // namespace Kesto::MVC
