#pragma once

#include "presentation/Model.h"

#include <string>

namespace Kesto::MVC {

struct SocialShareModel : Model {
    SocialShareModel(std::string subject, const std::string& text, std::string url);

    /// The short link to the current stop. Throws when there is none.
    static std::string getMobileURL();

    std::string subject;
    /// The text, and then the link to the stop at which this was made.
    std::string body;
    /// The path of a picture in the disk cache; empty to share the text alone.
    std::string url;
};

} // namespace Kesto::MVC
