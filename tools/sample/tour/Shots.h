#pragma once

#include "tour/Campus.h"

#include <array>
#include <string>
#include <string_view>

namespace Kesto::Sample {

/// What moves in a film; it also decides what is heard.
enum class Action { none, balloons, regatta, doves, gulls, fountain };

/// One picture or film of the campus. Without a field of view it is a full sphere, level, with `target` in its centre
/// column.
struct Shot {
    std::string_view name;
    Campus::Point eye;
    Campus::Point target;
    float fieldOfView = 0; ///< Degrees, across.
    float aspect = 2;
    Action action = Action::none;
    float seconds = 0;

    bool isSphere() const { return fieldOfView == 0; }
    bool isFilm() const { return action != Action::none; }

    /// Right, up and ahead of the camera, in the campus's frame.
    std::array<Campus::Point, 3> axes() const;
    /// The corners of a flat shot's frame one metre ahead of it, clockwise from the top left.
    std::array<Campus::Point, 4> frame() const;

    /// Paths below the media folder. A sphere, and any film's cover, comes in each of `pictureWidths`.
    std::string pictureFolder() const;
    std::string picture(int width) const;
    std::string film() const;
    std::string smallFilm() const;
};

inline constexpr std::array pictureWidths{4096, 2048, 1024};

namespace Shots {

inline constexpr Campus::Point courtEye{0, 1.7f, -9};
inline constexpr Campus::Point stepsEye{-6.5f, 1.7f, 1};
inline constexpr Campus::Point readingRoomEye{42, 2.6f, 2};
inline constexpr float wide = 16.0f / 9;

inline constexpr Shot court{"court", courtEye, Campus::clock};
inline constexpr Shot fountain{"fountain", stepsEye, {6, 0, 14}};
inline constexpr Shot readingRoom{"reading-room", readingRoomEye, Campus::board};
inline constexpr Shot cherryWalk{"cherry-walk", {58, 1.7f, -31.5f}, {0, 0, -28}};
inline constexpr Shot towerTop{"tower-top", {0, 25.9f, 32}, Campus::lakeCentre};
inline constexpr Shot jetty{"jetty", {0.4f, 1.9f, -70}, {-8, 0, 0}};
inline constexpr Shot observatory{"observatory", {80, 1.7f, -37}, Campus::observatory};

inline constexpr Shot balloons{"balloons", {-13, 1.7f, -15}, Campus::clock, 0, 2, Action::balloons, 10};
inline constexpr Shot regatta{"regatta", {14, 1.3f, -92}, Campus::clock, 0, 2, Action::regatta, 10};
inline constexpr Shot arrival{"arrival", {-6, 7, -84}, Campus::clock, 0, 2, Action::gulls, 5};
inline constexpr Shot doves{"doves", {7, 20, 19}, Campus::clock, 0, 2, Action::doves, 8};

inline constexpr Shot fountainPlaying{"fountain-playing", stepsEye, {0, 2.2f, 6}, 50, 1, Action::fountain, 10};
inline constexpr Shot sailing{"sailing", {20, 1.6f, -116}, {2, 6, -40}, 50, wide, Action::regatta, 8};
inline constexpr Shot ascent{"ascent", {-16, 2, -20}, {2, 19, 35}, 75, wide, Action::balloons, 8};

inline constexpr Shot campusPhoto{"campus", {-34, 24, -52}, {6, 6, 18}, 62, wide};
inline constexpr Shot lakePhoto{"lake", {-12, 1.2f, -96}, {0, 7, 0}, 52, wide};
inline constexpr Shot clockPhoto{"clock", {-11, 15, 8}, {0, 22, 33}, 58, wide};
inline constexpr Shot libraryPhoto{"library", {8, 1.7f, -10}, {35, 8, 6}, 68, wide};
inline constexpr Shot hallPhoto{"hall", {-15, 1.6f, -8}, {0, 13, 35}, 78, wide};
inline constexpr Shot shelvesPhoto{"shelves", {41, 2.4f, -7}, {46, 3.2f, 6}, 72, wide};
inline constexpr Shot blossomPhoto{"blossom", {36, 1.5f, -31.2f}, {84, 4, -30}, 62, wide};
inline constexpr Shot domePhoto{"dome", {79, 1.3f, -39}, {94, 4.5f, -22}, 62, wide};
inline constexpr Shot boathousePhoto{"boathouse", {-36, 1.2f, -74}, {-17, 4, -48}, 56, wide};

inline constexpr std::array photos{&campusPhoto, &lakePhoto, &clockPhoto, &libraryPhoto, &hallPhoto, &shelvesPhoto,
    &blossomPhoto, &domePhoto, &boathousePhoto};
inline constexpr std::array panoramas{&court, &fountain, &readingRoom, &cherryWalk, &towerTop, &jetty, &observatory};
inline constexpr std::array films{&balloons, &regatta, &arrival, &doves, &fountainPlaying, &sailing, &ascent};

inline constexpr std::string_view bells = "audio/bells.mp3";

} // namespace Shots

} // namespace Kesto::Sample
