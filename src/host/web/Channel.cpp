/*
 * Carries packets over a socket without blocking, each as one message: the raw bytes of a Header,
 * then the text. send() queues and flush() passes on what the socket takes, in order; what is left
 * waits for the next call of either.
 */
#include "host/web/Channel.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace Kesto::Host {

namespace {

// Copied as it lies in memory, so both ends must be built with the same layout.
struct Header {
    Packet::Kind kind;
    Packet::Numbers numbers;
};

/// Of a page that sends messages without end while the app is not listening, the rest is dropped.
constexpr std::size_t mostUnsentMessages = 256;

} // namespace

void Channel::send(const Packet& packet)
{
    if (packet.kind == Packet::Kind::message && unsent.size() >= mostUnsentMessages)
        return;
    const Header header{packet.kind, packet.numbers};
    unsent.emplace_back(reinterpret_cast<const char*>(&header), sizeof header)
        .append(packet.text, 0, Packet::longestText);
    flush();
}

void Channel::flush()
{
    for (; !unsent.empty(); unsent.pop_front()) {
        const std::string& bytes = unsent.front();
        if (::send(socket.number, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && errno == EAGAIN)
            return;
    }
}

std::optional<Packet> Channel::receive()
{
    char bytes[sizeof(Header) + Packet::longestText];
    const ssize_t length = recv(socket.number, bytes, sizeof bytes, MSG_DONTWAIT);
    if (length < ssize_t(sizeof(Header))) {
        // Only an empty socket leaves the channel whole. A closed one gives length 0 and, like a
        // packet shorter than its header, breaks it.
        broken = length >= 0 || errno != EAGAIN;
        return std::nullopt;
    }
    Header header;
    std::memcpy(&header, bytes, sizeof header);
    return Packet{header.kind, header.numbers, {bytes + sizeof header, bytes + length}};
}

} // namespace Kesto::Host
