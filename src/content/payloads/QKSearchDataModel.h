#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QKContent {

/// The institution search's reply, as plain records. A member that is absent, null or of the wrong type has its
/// default.
struct QKSearchDataModel {
    struct Error {
        std::string message;
    };

    struct Institution {
        std::string title; ///< May hold HTML tags.
        int instId = 0;
        std::string profileImage;
        std::string profileImageHighRes;
    };

    struct Data {
        std::optional<std::vector<Institution>> results;
    };

    /// Logs the reply's errors. Throws KestoException when the text is not JSON.
    static QKSearchDataModel parse(std::string_view jsonString);

    /// False for a reply that is no list at all; an empty list is one.
    bool hasResults() const { return data.results.has_value(); }

    Data data;
    std::vector<Error> errors;
};

} // namespace QKContent
