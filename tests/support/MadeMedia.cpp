/*
 * Has ffmpeg make a test medium by one shell command, replacing an output file that is already
 * there.
 */
#include "support/MadeMedia.h"

#include <cstdlib>
#include <stdexcept>

namespace Kesto::Testing {

std::filesystem::path makeMedium(const std::filesystem::path& output, const std::string& arguments)
{
    // The shell parses this line: `arguments` bring their own quotes, and the path must hold no
    // single quote.
    const std::string command = "ffmpeg -nostdin -v error -y " + arguments + " '" + output.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("Failed: " + command);
    return output;
}

} // namespace Kesto::Testing
