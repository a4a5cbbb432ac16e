#pragma once

#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {

/// A screen canvas of 800 by 450 units, at two pixels a unit.
struct UiFixture : testing::Test, Harness {
    UiFixture()
    {
        display.resize({1600, 900});
        screen.add<Canvas>();
    }

    /// `area` is measured from the parent's bottom left.
    static Node& place(Node& parent, std::string name, Rect area)
    {
        Node& node = parent.addChild(std::move(name));
        node.rect().anchorMin = node.rect().anchorMax = Vec2(0);
        node.rect().setOffsets(area.min, area.max);
        return node;
    }

    static Node& box(Node& parent, std::string name, Rect area, Color color = Color::white())
    {
        Node& node = place(parent, std::move(name), area);
        node.add<Image>(color);
        return node;
    }

    static Vec2 at(float unitsX, float unitsY) { return Vec2(unitsX, unitsY) * 2.0f; }

    Node& screen = root().addChild("Screen");
};

} // namespace Kesto::Testing
