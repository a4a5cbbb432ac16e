/*
 * Passes the app's calls to a viewer as packets, and turns the viewer's packets into the state,
 * address, picture and messages that the app reads. No call waits for an answer: `update` has to
 * run regularly to take in what has arrived. Pixels go through the shared file instead of the
 * channel, and the two sides use that file by turns.
 */
#include "host/web/RemotePage.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"

namespace Kesto::Host {

namespace {

using Kind = Packet::Kind;

/// So that a talkative page cannot hold up a frame.
constexpr int mostPacketsInAFrame = 64;

// The words a, b and c, each ended by a zero byte, give a the value b; c has no partner and is
// dropped, as is text after the last zero byte.
WebPage::Message unpack(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t end = 0; (end = text.find('\0')) != text.npos; text.remove_prefix(end + 1))
        words.emplace_back(text.substr(0, end));
    WebPage::Message message;
    for (std::size_t i = 0; i + 1 < words.size(); i += 2)
        message[words[i]] = words[i + 1];
    return message;
}

} // namespace

RemotePage::RemotePage(int socket, int pictureFile)
    : channel(socket)
    , pictureFile(pictureFile)
    , texture(Texture::make())
    , pixels(std::make_shared<std::vector<std::uint8_t>>())
{
}

void RemotePage::resize(Vec2 size, float zoom)
{
    size = glm::clamp(size, 1.0f, float(longestPageSide));
    channel.send({Kind::resize, {size.x, size.y, zoom}});
}

void RemotePage::click(Vec2 point)
{
    channel.send({Kind::click, {point.x, point.y}});
}

void RemotePage::scroll(Vec2 point, Vec2 distance)
{
    channel.send({Kind::scroll, {point.x, point.y, distance.x, distance.y}});
}

void RemotePage::pressKey(Key key, bool withShift)
{
    channel.send({Kind::key, {float(key), float(withShift)}});
}

void RemotePage::type(const std::string& text)
{
    channel.send({.kind = Kind::type, .text = text});
}

void RemotePage::goBack()
{
    channel.send({Kind::goBack});
}

void RemotePage::update()
{
    channel.flush();
    // A listener to a message may destroy this page, after which not even `channel` may be
    // touched.
    const Lifetime life = lifetime();
    for (int count = 0; count < mostPacketsInAFrame; ++count) {
        const auto packet = channel.receive();
        if (!packet)
            break;
        engine().guarded([&] { handle(*packet); });
        if (!life.isAlive())
            return;
    }
    // A viewer that went without ever reporting `started` could not run at all, which the app is
    // told apart from a failure.
    if (channel.isBroken())
        currentState = hasStarted ? State::failed : State::unavailable;
}

void RemotePage::handle(const Packet& packet)
{
    switch (packet.kind) {
    case Kind::started:
        hasStarted = true;
        return;
    case Kind::committed:
        currentAddress = packet.text;
        return;
    case Kind::picture:
        return takePicture({packet.numbers.x, packet.numbers.y});
    case Kind::failed:
        currentState = State::failed;
        return writeLog("A web page failed: " + packet.text);
    case Kind::message:
        return messageReceived.emit(unpack(packet.text), Sender(int(packet.numbers.x)));
    default:
        return;
    }
}

void RemotePage::takePicture(Vec2 size)
{
    // The size is the viewer's word, so it is clamped before it decides how much memory to take:
    // 300 by 200 needs 240000 bytes.
    const glm::ivec2 whole = glm::clamp(glm::ivec2(size), 1, longestPageSide);
    pixels->resize(std::size_t(whole.x) * whole.y * 4);
    if (pread(pictureFile.number, pixels->data(), pixels->size(), 0) == ssize_t(pixels->size()))
        currentState = State::shown;
    texture->update(Pixels::packed(PixelFormat::premultipliedBgra, whole.x, whole.y, {pixels, pixels->data()}));
    // Sent after the read, because the viewer may overwrite the file as soon as this arrives.
    channel.send({Kind::pictureTaken});
}

} // namespace Kesto::Host
