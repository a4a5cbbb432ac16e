/*
 * Builds the node tree of the heads-up display in code: scrims, invitations, icons, scene title,
 * visited counter and next button. Presses are bound to the view's onPress methods, and the nodes
 * that change later are kept in its fields. Controls go through addSliding, which records how far
 * each one travels to leave the screen and puts it there at once. The counter is the exception: it
 * is kept apart from the other pieces, because it can be out while they are in.
 */
#include "phone/hud/Main2DUIView.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "input/triggers/KestoEventTrigger.h"

namespace Kesto::MVC {

namespace {

using Style = ThemedButton::Style;

/// Takes a button to the mirror image of its place, beyond the edge that it holds on to.
constexpr float buttonTravel = 2 * Theme::buttonMargin + Theme::touchTarget;

// Must match the number of addIcon calls in buildIcons, since buildInvitations keeps this many
// touch targets of width free.
constexpr int iconCount = 4;
constexpr float widestInvitation = 168;
constexpr float invitationStagger = 0.1f;
constexpr float nextButtonSize = 60;
constexpr float titleHeight = 60;
constexpr float widestTitle = 640;
constexpr float counterWidth = 76;

} // namespace

void Main2DUIView::buildTemplate()
{
    Node& root = node();
    root.rect().stretch();
    gradients = &box(root, "Gradients").add<CanvasGroup>();
    // Matches the view's initial state, in which showing is false and the sliding pieces wait off
    // the screen.
    gradients->alpha = 0;
    scrim(gradients->node(), "Top", Anchor::topStretch, 80, 0.35f);
    scrim(gradients->node(), "Bottom", Anchor::bottomStretch, 136);

    buildInvitations();
    buildIcons();
    buildTitle();
    buildCounter();

    auto& next = iconButton(root, "Next", Icon::arrowForward,
        {Anchor::bottomRight, Vec2(nextButtonSize), Vec2(Theme::buttonMargin)},
        {*this, [this] { onPressNextButton(); }}, Style::primary);
    nextButton = &next.node();
    // The button rests buttonMargin above the bottom edge. Moving it down by its own 60 and two
    // margins leaves it the same margin below that edge.
    addSliding(next, {0, -(2 * Theme::buttonMargin + nextButtonSize)});
}

void Main2DUIView::buildInvitations()
{
    // The registration page turns the screen upright before it covers the display: the row must not run into the icons.
    const Place besideIcons{
        Anchor::topStretch, {0, buttonTravel}, {}, {iconCount * Theme::touchTarget + Theme::buttonMargin, 0}};
    LayoutGroup& invitations = row(node(), "Invitations", besideIcons);
    // The bar is buttonTravel high, so this padding leaves exactly touchTarget for the buttons. A
    // slide by buttonTravel then takes them a full bar height away, where the mask cuts them off.
    invitations.padding = Padding::all(Theme::buttonMargin);
    Node& bar = invitations.node();
    bar.add<Mask>();

    auto& back = iconButton(bar, "Back", Icon::arrowBack, {Anchor::left}, {*this, [this] { onPressBackButton(); }});
    backButton = &back.node();
    addSliding(back, {-buttonTravel, 0});

    callToActions.registration =
        &textButton(bar, "Register", "Register", {Anchor::left}, {*this, [this] { onPressRegisterButton(); }});
    addSliding(*callToActions.registration, {0, buttonTravel});

    for (std::size_t i = 0; i < callToActions.slots.size(); ++i) {
        auto& button = textButton(bar, format("Call To Action {0}", i + 1), "", {Anchor::left},
            {*this, [this, i] { onPressCallToAction(i); }}, Style::glass);
        // Limits the fitted width, so that a long caption cannot stretch the row without end.
        button.node().get<ContentSizeFitter>()->maxSize.x = widestInvitation;
        callToActions.slots[i] = &button;
        // The slots set off at 0, 0.1, 0.2 seconds and so on. Sliding::slide applies the delay on
        // the way out as well.
        addSliding(button, {0, buttonTravel}, float(i) * invitationStagger);
    }
}

void Main2DUIView::buildIcons()
{
    LayoutGroup& bar =
        row(node(), "Icons", {Anchor::topStretch, {0, Theme::touchTarget}, Vec2(Theme::buttonMargin)}, 0);
    bar.alignment.x = 1;
    // Returns the node for the callers that need it later: setInfo switches the map and info
    // buttons on and off for each scene, while the VR and options buttons stay as built.
    const auto addIcon = [&](const char* name, Icon pictogram, void (Main2DUIView::*action)()) {
        auto& button =
            iconButton(bar.node(), name, pictogram, {Anchor::right}, {*this, [this, action] { (this->*action)(); }});
        addSliding(button, {0, buttonTravel});
        return &button.node();
    };
    mapButton = addIcon("Map", Icon::map, &Main2DUIView::onPressMapButton);
    infoButtonGroup = addIcon("Info", Icon::info, &Main2DUIView::onPressInfoButton);
    addIcon("VR", Icon::vr, &Main2DUIView::onPressVRModeButton);
    addIcon("More", Icon::more, &Main2DUIView::onPressOptionsButton);

    infoButtonPulseRing = &shape(*infoButtonGroup, "Pulse Ring", Theme::accent.withAlpha(0),
        {Anchor::center, Vec2(Theme::buttonHeight)}, Image::fullyRound);
    infoButtonPulseRing->outlineWidth = 2;
}

void Main2DUIView::buildTitle()
{
    LayoutGroup& title = row(node(), "Scenes", {Anchor::bottomLeft, {0, titleHeight}, Vec2(Theme::margin)}, 0);
    title.alignment.y = 0;
    title.node().add<ContentSizeFitter>(ContentSizeFitter::Fit::width);

    stopTitle = &label(title.node(), "Stop Title", Theme::aligned(Theme::title, TextAlignment::left),
        {Anchor::bottomLeft, {0, titleHeight}});
    stopTitle->overflow = Text::Overflow::ellipsis;
    stopTitle->verticalAlignment = Text::VerticalAlignment::bottom;
    stopTitle->shadow = Theme::textShadow;
    stopTitle->node().add<ContentSizeFitter>(ContentSizeFitter::Fit::width).maxSize.x = widestTitle;

    Text& arrow = icon(title.node(), "Title Arrow", Icon::chevronUp, {Anchor::bottomLeft, Vec2(28)});
    arrow.shadow = Theme::textShadow;
    titleArrow = &arrow.node();

    Button& button = tapArea(title.node(), {*this, [this] { onPressMenuButton(); }});
    addPressFeedback(button, title.node().add<CanvasGroup>());
    addSliding(button, {0, -(2 * Theme::margin + titleHeight)});
}

void Main2DUIView::buildCounter()
{
    // The counter's two heights are 55 apart, which on this shelf is one line of the title.
    constexpr float shelfScale = 0.52f;
    Node& shelf = box(node(), "Counter Shelf", {Anchor::bottomLeft, {}, {Theme::margin, -12}});
    // The scale shrinks the counter's steps, not its looks: moving it by 55 inside the shelf
    // shifts it by 55 * 0.52 = 28.6 outside, and the inverse scale on the counter brings its own
    // size back to normal.
    shelf.localScale = Vec3(shelfScale);
    Node& counter = box(shelf, "Counter", {Anchor::bottomLeft, {counterWidth, Theme::touchTarget}});
    counter.localScale = Vec3(1 / shelfScale);
    counter.add<HitArea>();
    interactionsCounterEventTrigger = &counter.add<KestoEventTrigger>();
    // Divided by the scale because the counter's local position is measured in shelf units. Once
    // scaled, the travel is again the counter's width plus two margins.
    interactionsCounter = {&counter, {-(2 * Theme::margin + counterWidth) / shelfScale, 0}};

    Node& face = shape(counter, "Face", Theme::glass, {.inset = {0, 7}}, Image::fullyRound).node();
    icon(face, "Icon", Icon::touch, {Anchor::left, Vec2(18), {Theme::gap, 0}}, 18).color = Theme::on;
    interactionsCount = &label(face, "Count", Theme::button, Place::within(26, 0, Theme::gap, 0));
    interactionsCount->overflow = Text::Overflow::spill;

    auto& control = counter.add<Selectable>();
    addPressFeedback(control, face);
    // addSliding does this for the other controls; the counter does not pass through it, so it has
    // to be done here.
    blockPanningWhileHeld(control);
}

// The resting place is local position zero, and hiddenOffset is measured from there. Each control
// added here also stops panning while it is held.
void Main2DUIView::addSliding(Selectable& control, Vec2 hiddenOffset, float delay)
{
    slidingPieces.emplace_back(&control.node(), hiddenOffset, delay).hideAtOnce();
    blockPanningWhileHeld(control);
}

} // namespace Kesto::MVC
