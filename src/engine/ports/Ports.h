#pragma once

namespace Kesto {

class Clock;
class Cloud;
class Connectivity;
class Device;
class Fonts;
class HttpClient;
class Inbox;
class Media;
class PictureDecoder;
class Graphics;
class HeadSensor;
class SystemDialogs;
class Window;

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
    Window* window = nullptr;
    Graphics* graphics = nullptr;
    HeadSensor* headSensor = nullptr;
};

} // namespace Kesto
