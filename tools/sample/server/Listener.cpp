/*
 * Accepts clients on the loopback address and gives each a thread of its own. A Port finds and
 * holds a port number, and a Listener binds a second socket to that number and runs
 * acceptClients(). Closing works by shutting sockets down, which wakes the threads blocked on
 * them.
 */
#include "server/Listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace Kesto::Sample {

namespace {

void enable(const Socket& socket, int level, int option)
{
    const int on = 1;
    setsockopt(socket.descriptor, level, option, &on, sizeof on);
}

bool bindToLoopback(const Socket& socket, int port)
{
    // Has to come before bind(). It lets a Listener share the port that a Port holds bound but
    // does not listen on.
    enable(socket, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    return bind(socket.descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

int openSocket()
{
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

[[noreturn]] void cannotListen()
{
    throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
}

} // namespace

Socket::Socket(int descriptor)
    : descriptor(descriptor)
{
}

Socket::~Socket()
{
    close(descriptor);
}

void Socket::shutDown() const
{
    shutdown(descriptor, SHUT_RDWR);
}

Port::Port(int preferred)
    : reservation(openSocket())
{
    // Port 0 lets the system pick a free one when the preferred port is taken; number() then reads
    // back the real one.
    if (!bindToLoopback(reservation, preferred) && !bindToLoopback(reservation, 0))
        cannotListen();
}

int Port::number() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(reservation.descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Listener::Listener(const Port& port, std::function<void(const Socket&)> serve)
    : socket(openSocket())
    , serve(std::move(serve))
{
    enable(socket, IPPROTO_TCP, TCP_NODELAY);
    if (!bindToLoopback(socket, port.number()) || listen(socket.descriptor, SOMAXCONN) != 0)
        cannotListen();
    // Started last, when the socket is already listening.
    acceptor = std::jthread([this] { acceptClients(); });
}

Listener::~Listener()
{
    // Makes the waiting accept4() fail, which ends the loop in acceptClients().
    socket.shutDown();
}

void Listener::acceptClients()
{
    for (;;) {
        const int descriptor = accept4(socket.descriptor, nullptr, nullptr, SOCK_CLOEXEC);
        // An interrupted call or a client that gave up early is no reason to stop listening.
        if (descriptor < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (descriptor < 0)
            break;
        // Finished clients are cleared here, on the accepting thread, when the next one arrives.
        clients.remove_if([](const Client& client) { return client.finished.load(); });
        Client& client = clients.emplace_back(descriptor);
        client.thread = std::jthread([this, &client] {
            serve(client.socket);
            // The peer learns of the end now, although the descriptor stays open until the client
            // is removed.
            client.socket.shutDown();
            client.finished = true;
        });
    }
    // Wakes threads still blocked on their clients so that they can finish.
    for (const Client& client : clients)
        client.socket.shutDown();
}

} // namespace Kesto::Sample
