/*
 * Carries links from one process to another over a datagram Unix socket in the data folder. The
 * receiving process binds the socket and polls it through update(), which emits at most one link a
 * call, while the sending process names the same folder to send(). Both address the socket through
 * an open descriptor of the folder, which must stay open while the address is in use. The lock is
 * an flock on the folder itself and has to be held before the receiver is made, because its
 * constructor removes the socket file that it finds.
 */
#include "host/LinkSocket.h"

#include "engine/Log.h"
#include "host/MachineFacts.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

namespace Kesto::Host {

namespace {

constexpr const char* socketName = "links.socket";
constexpr std::size_t longestLink = 8192;

int openFolder(const std::filesystem::path& chosen)
{
    const std::filesystem::path path = dataFolderOf(chosen);
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int openSocket()
{
    return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

/// Through the folder's descriptor, since an address holds fewer bytes than a path may have.
sockaddr_un addressIn(const Descriptor& folder)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", folder.number, socketName);
    return address;
}

} // namespace

// The folder is opened before the lock is tried, by the order of the fields. Only EWOULDBLOCK
// means another holder; a failed open makes flock fail with EBADF, which counts as not held.
DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder)
    : folder(openFolder(dataFolder))
    , heldByAnother(flock(folder.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
{
}

LinkSocket::LinkSocket(const std::filesystem::path& dataFolder, std::string launchLink)
    : folder(openFolder(dataFolder))
    , socket(openSocket())
    , launchLink(std::move(launchLink))
{
    // A process that died leaves its socket file behind, and bind would then fail with EADDRINUSE.
    unlinkat(folder.number, socketName, 0);
    const sockaddr_un address = addressIn(folder);
    // The file takes the socket's mode, so it is never open to others.
    if (fchmod(socket.number, S_IRUSR | S_IWUSR) != 0
        || bind(socket.number, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        writeLog(std::string("Links cannot reach the app while it runs: ") + std::strerror(errno));
}

LinkSocket::~LinkSocket()
{
    unlinkat(folder.number, socketName, 0);
}

void LinkSocket::update()
{
    std::string link = std::exchange(launchLink, {});
    // The launch link takes the first call, and the exchange has emptied it, so it goes out once.
    // A datagram that is already waiting stays queued for the next call.
    if (link.empty()) {
        std::array<char, longestLink> bytes;
        const ssize_t length = recv(socket.number, bytes.data(), bytes.size(), 0);
        // The socket does not block: -1 is the usual result when nothing waits, and 0 is an empty
        // datagram.
        if (length <= 0)
            return;
        link.assign(bytes.data(), std::size_t(length));
    }
    sessionOpened.emit({{plainLinkKey, link}}, std::nullopt);
}

bool LinkSocket::send(const std::filesystem::path& dataFolder, const std::string& link)
{
    // The receiver reads into a buffer of this size, and the rest of a longer datagram would be
    // lost.
    if (link.size() > longestLink)
        return false;
    const Descriptor folder(openFolder(dataFolder));
    const Descriptor sender(openSocket());
    const sockaddr_un address = addressIn(folder);
    // A hundred tries, 50 ms apart, give a starting app about five seconds to bind its socket. A
    // full queue also fails at once here and is tried again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (sendto(
                sender.number, link.data(), link.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address)
            >= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

} // namespace Kesto::Host
