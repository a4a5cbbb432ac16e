/*
 * Runs Xvfb with its picture in a file of a temporary folder, sends it input through xdotool and
 * turns that file into screenshots. Xvfb chooses a free display by itself and prints the number,
 * from which the constructor forms the name. The folder is declared before the server, so it is
 * there first and goes last.
 */
#include "support/VirtualScreen.h"

#include "engine/Files.h"
#include "kernel/KestoException.h"

#include <arpa/inet.h>
#include <cstring>

namespace Kesto::Testing {

VirtualScreen::VirtualScreen(Vec2 size)
    : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder.path, "-screen", "0",
        format("{0}x{1}x24", int(size.x), int(size.y))})
{
    // The line break shows that the number is complete: "99" and a line break become ":99".
    if (!server.waitFor("\n"))
        throw KestoException("Xvfb did not start");
    displayName = ":" + server.log.substr(0, server.log.find('\n'));
}

VirtualScreen::~VirtualScreen()
{
    // Killed, it would leave its socket behind.
    server.terminate();
}

void VirtualScreen::xdotool(const std::string& arguments) const
{
    if (std::system(format("DISPLAY={0} xdotool {1}", displayName, arguments).c_str()) != 0)
        throw KestoException("Failed: xdotool {0}", arguments);
}

Screenshot VirtualScreen::screenshot() const
{
    // The server keeps its picture in this file: a header of big-endian words, and at the end rows of BGRX.
    const std::string dump = Files::read(folder.path / "Xvfb_screen0").value();
    std::uint32_t header[6];
    std::memcpy(header, dump.data(), sizeof header);
    // The fifth and sixth words are the width and the height.
    Screenshot picture{int(ntohl(header[4])), int(ntohl(header[5])), {}};

    const std::size_t stride = std::size_t(picture.width) * 4;
    picture.rgba.resize(stride * picture.height);
    for (int row = 0; row < picture.height; ++row) {
        std::uint8_t* pixel = &picture.rgba[row * stride];
        // The file's rows run from the top down, so its last one becomes row 0. Counting from the
        // end makes the length of what precedes them irrelevant.
        std::memcpy(pixel, &dump[dump.size() - (row + 1) * stride], stride);
        for (const std::uint8_t* end = pixel + stride; pixel < end; pixel += 4) {
            std::swap(pixel[0], pixel[2]);
            pixel[3] = 255;
        }
    }
    return picture;
}

} // namespace Kesto::Testing
