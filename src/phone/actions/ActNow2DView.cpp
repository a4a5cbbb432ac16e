/*
 * Builds a sheet over a darkened screen and acts on the visitor's choice. buildTemplate creates
 * the buttons, and setVisibility fills them from the model just before it fades the screen in. A
 * tap posts a dismissal, and the buttons that open a page append its request to that same draft.
 */
#include "phone/actions/ActNow2DView.h"

#include "content/records/UserRecords.h"
#include "core/Core.h"
#include "engine/ui/ContentSizeFitter.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto::MVC {

namespace {

using Style = ThemedButton::Style;

Draft<Notify::DismissUI> dismissal()
{
    return compose<Notify::DismissUI>(UIType::actNow);
}

} // namespace

void ActNow2DView::buildTemplate()
{
    Node& root = node();
    canvasGroup = &screenGroup(root);
    shape(root, "Underlay", Color::black(0.4f)).raycastTarget = true;

    Node& sheet = panel(root, "Act Now", {Anchor::center, {344, 0}}).node();
    sheet.add<ContentSizeFitter>();
    sheet.add<LayoutGroup>(LayoutGroup::Direction::column, 0, Padding{32, 32, 32, 24}).stretchesChildren = true;
    paragraph(sheet, "Title", Theme::centered(Theme::title)).text = "Like what you see?";
    label(sheet, "Body", Theme::centered(Theme::body), {Anchor::topStretch, {0, 44}}, "Take the next step with us.")
        .color = Theme::secondaryText;

    buttons.registration = &textButton(sheet, "Register", "Register", {Anchor::topStretch},
        {*this, [this] { dismissal().append(registrationPage(*model)).post(); }});
    // Built without a caption; show writes it later, and hides the slots that have no item.
    // Capturing the index by value ties each lambda to its own item.
    for (std::size_t i = 0; i < buttons.slots.size(); ++i) {
        buttons.slots[i] = &textButton(sheet, format("Action {0}", i + 1), "", {Anchor::topStretch},
            {*this, [this, i] { dismissal().append(callToActionPage(*model, i, true)).post(); }},
            i == 0 ? Style::primary : Style::quiet);
    }

    auto& exit =
        iconButton(sheet, "Close", Icon::close, {Anchor::topRight}, {*this, [] { dismissal().post(); }}, Style::bare);
    // Keeps the column layout from placing the button, so that it stays in the corner.
    exit.node().add<LayoutItem>().isIgnored = true;
}

void ActNow2DView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible())
        return onComplete();
    if (visible) {
        // Reports the opening as complete without a fade, and then asks to be closed.
        if (core().networkStatus == NetworkStatus::offline || UserRecords::instance().general.userHasRegistered) {
            onComplete();
            return dismissal().post();
        }
        buttons.show(*model, registrationWatch);
    }
    fadeScreen(*canvasGroup, visible, Cadence::quick, std::move(onComplete));
}

} // namespace Kesto::MVC
