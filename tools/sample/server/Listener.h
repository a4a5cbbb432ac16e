#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace Kesto::Sample {

class Socket {
public:
    explicit Socket(int descriptor);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    /// Ends the traffic, which wakes any thread that waits on the socket.
    void shutDown() const;

    const int descriptor;
};

/// Keeps a loopback port from other programs, also while nothing listens on it.
class Port {
public:
    /// Takes a free port when `preferred` is 0 or in use.
    explicit Port(int preferred);

    int number() const;

private:
    Socket reservation;
};

/// Accepts connections and serves each on a thread of its own. Destroying it cuts them all and joins the threads.
class Listener {
public:
    Listener(const Port&, std::function<void(const Socket&)> serve);
    ~Listener();

private:
    struct Client {
        explicit Client(int descriptor)
            : socket(descriptor)
        {
        }

        Socket socket;
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    void acceptClients();

    Socket socket;
    std::function<void(const Socket&)> serve;
    std::list<Client> clients; ///< The accepting thread's alone.
    std::jthread acceptor;
};

} // namespace Kesto::Sample
