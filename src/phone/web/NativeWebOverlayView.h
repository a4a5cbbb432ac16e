#pragma once

#include "engine/ports/WebViews.h"
#include "presentation/Controller.h"
#include "presentation/ScreenModels.h"

namespace Kesto::MVC {

class WebView;

/// One web page over the whole screen: the registration form, the map or a call to action. The app's time stands still
/// while it is open. It does what a page's messages ask only when the page is the web host's own, and speaks alone.
class NativeWebOverlayView final : public View<NativeWebOverlayModel>, public I2DUIView {
public:
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void onDestroy() override;

    void open();
    Routine close(Completion onComplete);
    void holdTime(bool);
    void onWebViewBackButtonPressed();
    void onWebViewMessageReceived(const WebPage::Message&, WebPage::Sender);
    /// Empty when the sender may speak.
    std::string_view refusalOf(WebPage::Sender) const;
    void handleStopChanged(const WebPage::Message&);
    void handleRegistration(const WebPage::Message&);
    void postAnalyticsOpenEvent() const;
    void postAnalyticsCloseEvent() const;

    WebView* webView = nullptr;
    int backButtonEventsReceived = 0;
    bool isHoldingTime = false;
};

class NativeWebOverlayController final
    : public Controller<NativeWebOverlayModel, NativeWebOverlayView, I2DUIController> {};

} // namespace Kesto::MVC
