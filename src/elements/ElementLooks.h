#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>

namespace Kesto {
class Node;
}

// What the views of all the elements measure by.
namespace Kesto::MVC::inline InteractiveElements {

/// The world length that, one unit ahead of the camera, looks as long as a unit of the phone's canvas does at 16:9.
/// With it, the theme's sizes hold in the scene too.
inline constexpr float canvasUnit = 1 / 390.0f;

/// A canvas in the scene, whose unit is `scale` of its parent's.
Node& worldCanvas(Node& parent, std::string name, float scale, int sortingOrder = 0);

/// Puts the node there, with its z axis pointing away from the viewer, so that a canvas on it reads right.
void placeFacingViewer(Node&, Vec3 localPosition);

/// On the phone, turns the node parallel to the screen, where perspective would stretch a disc near the edge into an
/// ellipse. In VR the lenses undo that, and the node is turned as its parent is.
void alignWithScreen(Node&);

/// From the centre of the view to the node, as a share of the view's width and height. None behind the camera.
std::optional<Vec2> offsetFromGaze(const Node&);

} // namespace Kesto::MVC::inline InteractiveElements
