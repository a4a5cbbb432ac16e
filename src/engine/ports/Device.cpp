/*
 * Passes a link on to the platform's launch only if its scheme is listed and it holds no control
 * characters.
 */
#include "engine/ports/Device.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace Kesto {

void Device::openUrl(const std::string& url)
{
    // Without a colon, npos + 1 wraps to 0, so the scheme is empty and the link is refused.
    std::string scheme = url.substr(0, url.find(':') + 1);
    for (char& letter : scheme)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    const bool isAllowed = scheme == "http:" || scheme == "https:" || scheme == "mailto:" || scheme == "tel:";
    if (isAllowed && std::ranges::none_of(url, [](unsigned char each) { return std::iscntrl(each); }))
        launch(url);
    else
        writeLog("Refused to open a link that is not a well-formed http, https, mailto or tel address");
}

} // namespace Kesto
