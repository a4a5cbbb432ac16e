/*
 * Starts a process for each page that is opened, joined to the app by a socket pair and a file in
 * memory. The caller of `open` owns the page; only a handle to it stays here, so it may go at any
 * time. `update` has to run regularly to reap ended processes, forget pages that are gone and let
 * the others take in their packets.
 */
#include "host/web/ViewerProcesses.h"

#include "engine/Log.h"
#include "host/net/NetworkPolicy.h"
#include "host/web/RemotePage.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>

namespace Kesto::Host {

ViewerProcesses::ViewerProcesses(const NetworkPolicy& policy)
    : policy(policy)
{
}

ViewerProcesses::~ViewerProcesses()
{
    for (const pid_t viewer : viewers) {
        kill(viewer, SIGKILL);
        // Leaves no zombie behind, and is short because the process has just been killed.
        waitpid(viewer, nullptr, 0);
    }
}

// Whatever goes wrong here leaves the page with a broken channel, which is how it learns that it has no viewer.
std::unique_ptr<WebPage> ViewerProcesses::open(const std::string& url)
{
    int ends[] = {-1, -1};
    socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends);
    // Closed when `open` returns: while the app held this end too, it would not notice that the
    // viewer had gone.
    const Descriptor viewersEnd(ends[1]);
    const int pictureFile = memfd_create("web page", MFD_CLOEXEC);
    auto page = std::make_unique<RemotePage>(ends[0], pictureFile);
    launch(url, viewersEnd.number, pictureFile);
    pages.emplace_back(*page);
    return page;
}

void ViewerProcesses::launch(const std::string& url, int channel, int pictureFile)
{
    std::error_code ignored;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("kesto-web");
    std::string address = url;
    std::string certificate = policy.trustedCertificate;
    std::string stallLimit = std::to_string(policy.stallLimit.count());
    char* const arguments[] = {program.data(), address.data(), certificate.data(), stallLimit.data(), nullptr};

    // Out of the way of the number that the channel is about to take.
    const Descriptor pictureCopy(fcntl(pictureFile, F_DUPFD_CLOEXEC, viewerPictureDescriptor + 1));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The channel goes first, as it may itself have the number 4 that the next line overwrites.
    // Copies made by dup2 survive the exec, and everything from 5 up is closed.
    posix_spawn_file_actions_adddup2(&actions, channel, viewerChannelDescriptor);
    posix_spawn_file_actions_adddup2(&actions, pictureCopy.number, viewerPictureDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&actions, viewerPictureDescriptor + 1);
    pid_t viewer = 0;
    const int error = posix_spawn(&viewer, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error)
        writeLog("Could not run " + program + ": " + std::generic_category().message(error));
    else
        viewers.push_back(viewer);
}

void ViewerProcesses::update()
{
    // Zero means still running; an ended process gives its id, and one that cannot be waited for
    // gives -1.
    std::erase_if(viewers, [](pid_t viewer) { return waitpid(viewer, nullptr, WNOHANG) != 0; });
    std::erase(pages, Handle<RemotePage>());
    // A listener may open another.
    for (const auto& page : std::vector(pages)) {
        // A listener to an earlier page may have destroyed this one since the copy was made.
        if (page)
            page->update();
    }
}

} // namespace Kesto::Host
