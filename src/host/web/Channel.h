#pragma once

#include "host/Descriptor.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace Kesto::Host {

/// The descriptors that a viewer is started with: its end of the channel, and the file in memory that holds its picture
/// as packed rows of premultiplied BGRA.
inline constexpr int viewerChannelDescriptor = 3;
inline constexpr int viewerPictureDescriptor = 4;
inline constexpr int longestPageSide = 8192;

/// What the app and a viewer say to each other.
struct Packet {
    enum class Kind : std::int32_t {
        // To the viewer.
        resize, ///< to x by y, zoomed by dx
        click, ///< at x, y
        scroll, ///< at x, y, by dx, dy
        key, ///< x is a `Key`, y is 1 with shift
        type, ///< text
        goBack,
        pictureTaken, ///< the picture file may be written again

        // From the viewer.
        started,
        committed, ///< text is the address of the document that is there now
        picture, ///< of x by y
        failed, ///< text says why
        message, ///< x is a `WebPage::Sender`; text is keys and values in turn, each ended by a zero byte
    };

    struct Numbers {
        float x = 0;
        float y = 0;
        float dx = 0;
        float dy = 0;
    };

    static constexpr std::size_t longestText = 16384;

    Kind kind = Kind::started;
    Numbers numbers{};
    /// What is beyond `longestText` gets lost.
    std::string text{};
};

/// One end of a pair of packet sockets, which it owns. It never waits: what the other end has no room for stays here
/// until a later `flush`.
class Channel {
public:
    explicit Channel(int socket)
        : socket(socket)
    {
    }

    void send(const Packet&);
    void flush();
    std::optional<Packet> receive();

    /// Whether `receive` has found the other end gone.
    bool isBroken() const { return broken; }

private:
    Descriptor socket;
    std::deque<std::string> unsent;
    bool broken = false;
};

} // namespace Kesto::Host
