/*
 * Turns a shot's eye, target and field of view into camera axes and frame corners, and its name
 * into media paths. The frame is built on the axes. A field of view of zero, tested through
 * isSphere(), changes both the geometry and the file names.
 */
#include "tour/Shots.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Kesto::Sample {

using Campus::Point;

std::array<Point, 3> Shot::axes() const
{
    Point ahead = target - eye;
    if (isSphere())
        ahead.y = 0;
    ahead = normalize(ahead);
    // Up cross ahead gives right because x east, y up and z north are left-handed: looking north
    // yields east. Ahead must not be vertical, or the product is zero.
    const Point right = normalize(cross(Point(0, 1, 0), ahead));
    return {right, cross(ahead, right), ahead};
}

std::array<Point, 4> Shot::frame() const
{
    const auto [right, up, ahead] = axes();
    const float halfWidth = std::tan(glm::radians(fieldOfView) / 2);
    const Point centre = eye + ahead;
    const Point across = right * halfWidth;
    const Point above = up * (halfWidth / aspect);
    return {centre - across + above, centre + across + above, centre + across - above, centre - across - above};
}

std::string Shot::pictureFolder() const
{
    return (isSphere() ? "panoramas/" : "photos/") + std::string(name) + "/";
}

std::string Shot::picture(int width) const
{
    if (isSphere())
        return pictureFolder() + std::to_string(width) + ".jpg";
    return pictureFolder() + (width == pictureWidths.back() ? "small.jpg" : "large.jpg");
}

std::string Shot::film() const
{
    // The app derives the small film's address from these endings; a 360 moment has an ending of its own.
    const char* ending = !isSphere() ? ".mp4" : name == Shots::doves.name ? "_2880_30_5.mp4" : "_2880_30_3.mp4";
    return "videos/" + std::string(name) + ending;
}

std::string Shot::smallFilm() const
{
    return isSphere() ? "videos/" + std::string(name) + "_1024_30_2.mp4" : film();
}

} // namespace Kesto::Sample
