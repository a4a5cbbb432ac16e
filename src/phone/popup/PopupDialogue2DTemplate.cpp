/*
 * Builds the popup's nodes without any content: an underlay that closes it on a tap, and a panel
 * with title, body and a row of buttons. All button slots are made here, whatever the model holds;
 * `fill` later writes the texts and switches off the slots it does not need.
 */
#include "phone/popup/PopupDialogue2DView.h"

#include "engine/ui/ContentSizeFitter.h"

namespace Kesto::MVC {

void PopupDialogue2DView::buildTemplate()
{
    Node& root = node();
    canvasGroup = &screenGroup(root);

    fadeUnderlay = &shape(root, "Underlay", Color::black(0));
    tapArea(fadeUnderlay->node(), {*this, [this] { dismiss(); }});

    // Only the width is fixed. The height is given as 0 and follows from the column through the
    // fitter.
    background = &panel(root, "Dialogue", {Anchor::center, {360, 0}});
    Node& dialogue = background->node();
    dialogue.add<ContentSizeFitter>();
    dialogue.add<LayoutGroup>(LayoutGroup::Direction::column, Theme::gap, Padding::symmetric(24, 20))
        .stretchesChildren = true;

    title = &paragraph(dialogue, "Title", Theme::heading);
    limitHeight(*title, 48);
    body = &paragraph(dialogue, "Body", Theme::body);
    body->color = Theme::secondaryText;
    limitHeight(*body, 176);

    LayoutGroup& actions = row(dialogue, "Buttons", {Anchor::topStretch, {0, Theme::touchTarget + Theme::gap}});
    actions.alignment = {0.5f, 0};
    buttonRow = &actions.node();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The index is captured by value, so that each slot keeps its own and `onButtonClicked`
        // finds the action at the same place in the model.
        buttons[i] = &textButton(*buttonRow, format("Button {0}", i), "", {Anchor::middleStretch},
            {*this, [this, i] { onButtonClicked(i); }}, ThemedButton::Style::quiet);
        buttons[i]->node().add<LayoutItem>().flex = 1;
    }
}

} // namespace Kesto::MVC
