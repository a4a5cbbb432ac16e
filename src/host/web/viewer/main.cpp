#include "host/web/viewer/Viewer.h"

#include <fcntl.h>

#include <cstdlib>

using namespace Kesto::Host;

#ifdef __SANITIZE_ADDRESS__
// The toolkit and the browser engine leave their memory to the end of the process.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
#endif

// kesto-web URL TRUSTED_CERTIFICATE STALL_MILLISECONDS, started by the app with the descriptors of Channel.h.
int main(int argc, char** argv)
{
    for (const int descriptor : {viewerChannelDescriptor, viewerPictureDescriptor}) {
        if (argc != 4 || fcntl(descriptor, F_SETFD, FD_CLOEXEC) != 0) {
            g_printerr("kesto-web shows web pages for kesto, and is of no use by itself\n");
            return EXIT_FAILURE;
        }
    }

    // The desktop's scale, input method and accessibility bus are for windows that are on the screen.
    g_setenv("GDK_SCALE", "1", true);
    g_setenv("GTK_IM_MODULE", "gtk-im-context-simple", true);
    g_setenv("NO_AT_BRIDGE", "1", true);
    g_setenv("WEBKIT_A11Y_BUS_ADDRESS", "", true);
    g_setenv("GDK_RENDERING", "image", true);
    if (!gtk_init_check(nullptr, nullptr)) {
        g_printerr("kesto-web: there is no display\n");
        return EXIT_FAILURE;
    }
    g_object_set(gtk_settings_get_default(), "gtk-xft-dpi", 96 * 1024, "gtk-xft-rgba", "none", nullptr);

    Viewer viewer({argv[1], argv[2], unsigned(std::atoi(argv[3]))});
    gtk_main();
    return EXIT_SUCCESS;
}
