#pragma once

#include <memory>

namespace QKContent {
class Institution;
}

namespace Kesto::Testing {

/// Stands in for the stage of a running core: institution 42, "College", of type "edu", with location 7 and its stops
/// 1, "Court", and 2, whose title needs escaping.
class TwoStops {
public:
    static constexpr const char* secondTitle = "The \"Hall\" \\ 图书馆\n";

    TwoStops();

    /// Makes the stop the current scene and announces it.
    void show(int stopId) const;

private:
    std::shared_ptr<QKContent::Institution> institution;
};

} // namespace Kesto::Testing
