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

inline constexpr Campus::Point courtEye{0, 1.7f, -21};
inline constexpr Campus::Point fountainEye{-5.4f, 1.7f, -1.4f};
inline constexpr Campus::Point readingRoomEye{42, 2.6f, 2};
inline constexpr float wide = 16.0f / 9;

inline constexpr Shot court{"court", courtEye, Campus::clock};
inline constexpr Shot fountain{"fountain", fountainEye, {6, 0, 20}};
inline constexpr Shot readingRoom{"reading-room", readingRoomEye, Campus::board};
inline constexpr Shot cherryWalk{"cherry-walk", {58, 1.7f, -31.5f}, {0, 0, -28}};
inline constexpr Shot towerTop{"tower-top", {0, 25.9f, 32}, Campus::lakeCentre};
inline constexpr Shot jetty{"jetty", {0.4f, 1.9f, -70}, {-8, 0, 0}};
inline constexpr Shot observatory{"observatory", {80, 1.7f, -37}, Campus::observatory};

inline constexpr Shot balloons{"balloons", {-9, 1.7f, -15}, Campus::clock, 0, 2, Action::balloons, 10};
inline constexpr Shot regatta{"regatta", {14, 1.3f, -92}, Campus::clock, 0, 2, Action::regatta, 8};
inline constexpr Shot arrival{"arrival", {-6, 7, -84}, Campus::clock, 0, 2, Action::gulls, 5};
inline constexpr Shot doves{"doves", {7, 20, 19}, Campus::clock, 0, 2, Action::doves, 8};

inline constexpr Shot fountainPlaying{"fountain-playing", fountainEye, {0, 2.3f, 6}, 66, 1, Action::fountain, 10};
inline constexpr Shot sailing{"sailing", {20, 1.6f, -124}, {4, 7, -40}, 50, wide, Action::regatta, 8};
inline constexpr Shot ascent{"ascent", {-16, 2, -20}, {2, 19, 35}, 75, wide, Action::balloons, 8};

inline constexpr Shot campusPhoto{"campus", {-20, 21, -64}, {5, 14, 20}, 62, wide};
inline constexpr Shot lakePhoto{"lake", {9, 1.2f, -92}, {0, 7, 0}, 56, wide};
inline constexpr Shot clockPhoto{"clock", {-17, 17, -8}, {0, 26.5f, 34}, 62, wide};
inline constexpr Shot libraryPhoto{"library", {6, 1.7f, -14}, {36, 10, 5}, 72, wide};
inline constexpr Shot hallPhoto{"hall", {-9, 1.6f, -14}, {0, 16, 35}, 80, wide};
inline constexpr Shot shelvesPhoto{"shelves", {41, 2.4f, 5}, {46.5f, 3, -7}, 72, wide};
inline constexpr Shot blossomPhoto{"blossom", {36, 1.5f, -31.2f}, {84, 4, -30}, 62, wide};
inline constexpr Shot domePhoto{"dome", {79, 1.3f, -39}, {94, 4.5f, -22}, 62, wide};
inline constexpr Shot boathousePhoto{"boathouse", {-38, 1.2f, -80}, {-17, 5, -48}, 56, wide};

inline constexpr std::array photos{&campusPhoto, &lakePhoto, &clockPhoto, &libraryPhoto, &hallPhoto, &shelvesPhoto,
    &blossomPhoto, &domePhoto, &boathousePhoto};
inline constexpr std::array panoramas{&court, &fountain, &readingRoom, &cherryWalk, &towerTop, &jetty, &observatory};
inline constexpr std::array films{&balloons, &regatta, &arrival, &doves, &fountainPlaying, &sailing, &ascent};

inline constexpr std::string_view bells = "audio/bells.mp3";

} // namespace Shots

} // namespace Kesto::Sample
