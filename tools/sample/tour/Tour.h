#pragma once

#include "tour/Shots.h"

#include <vector>

namespace Kesto::Sample {

inline constexpr int institutionId = 42;
inline constexpr std::string_view institutionName = "Larkmere College";

struct Language {
    std::string_view name;
    std::string_view code;
};

inline constexpr std::array<Language, 3> languages{{{"English", "en"}, {"Spanish", "es"}, {"Arabic", "ar"}}};

/// A description is HTML, in which "{origin}" stands for the server's address.
struct Words {
    std::string_view title;
    std::string_view description;
};

/// Its shot decides its kind: none is a text, a photo or a flat film opens in a panel, a panorama surrounds the
/// visitor, and a spherical film is a 360 moment.
struct Hotspot {
    int id;
    Campus::Point place;
    Words words;
    const Shot* shot = nullptr;
    std::string_view sound{};
};

/// A photo or film that hangs in the scene, at one point or between four corners.
struct Exhibit {
    int id;
    std::vector<Campus::Point> points;
    Words words;
    const Shot* shot;
    bool isActionZone = false;
};

struct Photo {
    int id;
    Words words;
    const Shot* shot;
};

struct Stop {
    int id;
    const Shot* shot;
    std::array<Words, languages.size()> words;
    std::vector<Hotspot> hotspots{};
    std::vector<Exhibit> exhibits{};
    std::vector<Photo> photos{};
    const Shot* intro = nullptr;

    /// The spoken description's path below the media folder.
    std::string narration(const Language&) const;
};

struct Location {
    int id;
    Words words;
    const Shot* cover;
    std::vector<Stop> stops;
};

/// The tour of Larkmere College. It uses every kind of content the app knows.
const std::vector<Location>& locations();

} // namespace Kesto::Sample
