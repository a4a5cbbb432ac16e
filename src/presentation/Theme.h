#pragma once

#include "engine/Math.h"
#include "engine/text/TextStyle.h"

// Every colour, size and type style. Lengths are canvas units: the screen is 800 along its longer side, and between
// 360 and 450 along the other.
namespace Kesto::Theme {

inline constexpr Color accent = Color::hex(0x01B4D5);
/// Switched on, visited, done.
inline constexpr Color on = Color::hex(0x50E3C2);
inline constexpr Color ink = Color::hex(0x0E1116);
inline constexpr Color danger = Color::hex(0xFF0000);
inline constexpr Color text = Color::white();
inline constexpr Color secondaryText = Color::white(0.7f);
inline constexpr Color panel = ink.withAlpha(0.9f);
/// A row, a field or a quiet button on a panel.
inline constexpr Color raised = Color::white(0.1f);
inline constexpr Color hairline = Color::white(0.14f);
/// A control that floats over the picture.
inline constexpr Color glass = ink.withAlpha(0.55f);
inline constexpr Color placeholder = Color::hex(0x1D2530);

inline constexpr float gap = 8;
inline constexpr float margin = 16;
inline constexpr float cornerRadius = 8;
inline constexpr float touchTarget = 44;
inline constexpr float barHeight = 56;
inline constexpr float buttonHeight = 36;
/// How far a button's face lies inside its touch target.
inline constexpr float faceInset = (touchTarget - buttonHeight) / 2;
/// From the screen's edge to a button's touch target, so that it is the face that keeps the margin.
inline constexpr float buttonMargin = margin - faceInset;
inline constexpr float iconSize = 24;
inline constexpr float ringSize = 32;
/// For `Text::shadow`, over a photo.
inline constexpr float textShadow = 0.55f;

inline const TextStyle title{.size = 24, .weight = FontWeight::semiBold, .lineHeight = 1.2f, .letterSpacing = -0.015f};
inline const TextStyle heading{
    .size = 18, .weight = FontWeight::semiBold, .lineHeight = 1.25f, .letterSpacing = -0.01f};
inline const TextStyle body{.size = 15, .lineHeight = 1.45f};
inline const TextStyle strong{.size = 15, .weight = FontWeight::semiBold};
inline const TextStyle button{.size = 13, .weight = FontWeight::semiBold, .alignment = TextAlignment::center};
inline const TextStyle caption{.size = 12, .weight = FontWeight::medium};

inline TextStyle aligned(TextStyle style, TextAlignment alignment)
{
    style.alignment = alignment;
    return style;
}

inline TextStyle centered(const TextStyle& style)
{
    return aligned(style, TextAlignment::center);
}

} // namespace Kesto::Theme
