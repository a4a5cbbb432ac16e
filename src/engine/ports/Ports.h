#pragma once

namespace Kesto {

class Clock;
class Cloud;
class Connectivity;
class DeepLinks;
class Device;
class Fonts;
class Graphics;
class HandController;
class HeadSensor;
class HttpClient;
class Inbox;
class Media;
class PictureDecoder;
class SystemDialogs;
class WebViews;
class Window;
class XrSystem;

/// Everything the app asks of the device. A host sets every member and outlives the engine; a test may then point
/// some at fakes.
struct Ports {
    Clock* clock = nullptr;
    Inbox* inbox = nullptr;
    Device* device = nullptr;
    HttpClient* http = nullptr;
    Cloud* cloud = nullptr;
    Connectivity* connectivity = nullptr;
    PictureDecoder* pictures = nullptr;
    Media* media = nullptr;
    Fonts* fonts = nullptr;
    SystemDialogs* dialogs = nullptr;
    DeepLinks* deepLinks = nullptr;
    WebViews* webViews = nullptr;
    Window* window = nullptr;
    Graphics* graphics = nullptr;
    HeadSensor* headSensor = nullptr;
    XrSystem* xr = nullptr;
    HandController* handController = nullptr;
};

} // namespace Kesto
