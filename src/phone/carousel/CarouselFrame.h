#pragma once

#include "presentation/widgets/Widgets.h"

namespace Kesto {

/// What a screen has around its carousel: the blurred and darkened scene behind it, and a bar for the title and the
/// buttons in front. They come and go together.
class CarouselFrame final : public Component {
public:
    /// Blurs the scene and fades in from nothing.
    void fadeIn(Completion);
    /// The scene stays blurred: the screen ends that when it has gone.
    void fadeOut(Completion);

    /// The carousel's parent.
    Node* stripParent = nullptr;
    Node* topBar = nullptr;
    /// Centred in the bar, clear of two buttons on either side.
    Text* title = nullptr;

private:
    void awake() override;
    void fade(bool isShown, Completion);

    Image* blur = nullptr;
    CanvasGroup* fadeOverlay = nullptr;
    CanvasGroup* barGroup = nullptr;
    CanvasGroup* screenGroup = nullptr;
};

/// The place of a button in a screen's top bar: the `nth` from the corner that `side` names.
Place topBarSlot(Anchor side, int nth = 0);

} // namespace Kesto
