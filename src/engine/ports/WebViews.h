#pragma once

#include "engine/Signal.h"
#include "engine/ports/InputEvent.h"

#include <map>

namespace Kesto {

class Texture;

/// One open web view, which paints into a texture and keeps real time. It ends when this goes. Main thread; what it
/// has to tell arrives at the start of a frame. Points and distances are pixels of its picture, from the top left.
class WebPage : public Owner {
public:
    enum class State {
        loading,
        shown,
        /// The address could not be loaded. `goBack` returns to the page before, if there was one.
        failed,
        /// The device has no working web view.
        unavailable,
    };

    using Message = std::map<std::string, std::string>;

    /// Who navigated to a message, as near as the browser engine can tell: it names no frame of a navigation.
    enum class Sender {
        /// The document at `address()`, or a frame in it of the same origin, which could as well have made it navigate.
        document,
        /// The document at `address()` or any frame in it, since a document of another origin has been framed there.
        documentOrStranger,
        /// Whoever asked for a new window.
        newWindow,
    };

    virtual ~WebPage() = default;

    virtual State state() const = 0;
    /// Of the document that is there, never of one that is still being fetched; empty before the first.
    virtual const std::string& address() const = 0;
    /// The same texture for life.
    virtual std::shared_ptr<Texture> picture() const = 0;

    /// `zoom` is the pixels to one of the page's own.
    virtual void resize(Vec2 size, float zoom) = 0;
    virtual void click(Vec2 point) = 0;
    /// Moves the view of whatever scrolls at `point` right and down.
    virtual void scroll(Vec2 point, Vec2 distance) = 0;
    /// For the keys that edit and move about; the others arrive as text.
    virtual void pressKey(Key, bool withShift) = 0;
    virtual void type(const std::string& text) = 0;
    virtual void goBack() = 0;

    /// A navigation to `kesto://message?key=value&...`, other than a server's redirect, went nowhere.
    Signal<const Message&, Sender> messageReceived;
};

/// The device's browser engine. Pages run in its sandbox, read no local files, and need a valid certificate.
class WebViews {
public:
    virtual ~WebViews() = default;

    /// Never null. It starts loading at its first `resize`, and fails unless `url` is http or https.
    virtual std::unique_ptr<WebPage> open(const std::string& url) = 0;
};

} // namespace Kesto
