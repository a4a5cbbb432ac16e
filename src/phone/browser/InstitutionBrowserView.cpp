/*
 * Animates the browser: its fade in and out, the search area, and the header that follows the
 * scroll. Hiding runs in stages: the screen fades, an open search is closed, then the node is
 * switched off and the caller told. Header moves go through slide and search changes through
 * setSearchActive, which stop running tweens first.
 */
#include "phone/browser/InstitutionBrowserView.h"

#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "phone/browser/InstitutionButton.h"

namespace Kesto::MVC {

namespace {

/// Units a second.
constexpr float velocityThreshold = 2000;

void slide(Node& node, float y, bool isImmediate)
{
    killTweens(node);
    if (isImmediate)
        node.rect().anchoredPosition.y = y;
    else
        anchorYTo(node, y, Cadence::quick);
}

} // namespace

void InstitutionBrowserView::materializeSelf()
{
    searchActive = false;
    showHeader(true);
    refresh();
}

void InstitutionBrowserView::dematerializeSelf()
{
    // The next opening has another callback, and an institution may have been downloaded by then.
    for (const auto& row : components.recyclingList->scrollView().content->node().children())
        row->get<InstitutionButton>()->clear();
}

void InstitutionBrowserView::setVisibility(bool visible, Completion onComplete)
{
    if (visible == isVisible())
        return onComplete();
    node().setActive(true);
    // Off from the start of a fade-out, so that a fading screen takes no taps.
    canvasGroup->interactable = visible;
    if (!visible)
        onComplete = {*this, [this, onComplete] { finishHiding(onComplete); }};
    fadeTo(*canvasGroup, visible ? 1 : 0, Cadence::quick).onComplete(std::move(onComplete));
}

void InstitutionBrowserView::finishHiding(Completion onComplete)
{
    // exitSearch clears the flag before its fade, so the second pass goes on to switch off the
    // node.
    if (searchActive)
        return exitSearch({*this, [this, onComplete] { finishHiding(onComplete); }});
    node().setActive(false);
    onComplete();
}

void InstitutionBrowserView::openSearch()
{
    if (searchActive)
        return exitSearch();
    setSearchActive(true);
    searchArea->alpha = 1;
}

void InstitutionBrowserView::exitSearch(Completion onComplete)
{
    if (!searchActive)
        return;
    setSearchActive(false);
    components.searchField->setText("");
    fadeTo(*searchArea, 0, Cadence::quick).onComplete(std::move(onComplete));
}

void InstitutionBrowserView::setSearchActive(bool active)
{
    searchActive = active;
    setIcon(*components.openButton->caption, active ? Icon::close : Icon::search);
    components.searchField->interactable = active;
    // Stops a fade-out left by the last exit, which would go on lowering the alpha that openSearch
    // sets to 1.
    killTweens(*searchArea);
    core().globalState.isMobileKeyboardActive = active;
}

void InstitutionBrowserView::showHeader(bool isImmediate)
{
    if (requiresTopPadding())
        slide(*headerArea, -headerHeight, true);
    slideHeader(false, isImmediate);
}

void InstitutionBrowserView::hideHeader(bool isImmediate)
{
    // Starts from the shown position, even if another slide was under way.
    slide(*headerArea, -headerHeight, true);
    slideHeader(true, isImmediate);
}

void InstitutionBrowserView::slideHeader(bool hidden, bool isImmediate)
{
    isHeaderHidden = hidden;
    slide(*backgroundMask, hidden ? 0 : -getHeaderAreaPadding(), isImmediate);
    slide(*headerArea, hidden ? headerHeight : -headerHeight, isImmediate);
}

void InstitutionBrowserView::onScrollValueChanged()
{
    const RecyclingList& list = *components.recyclingList;
    // topPadding is headerHeight + gap, so this holds once the list has scrolled further than gap.
    const bool isUnderHeader = list.scrollPosition() > list.topPadding - headerHeight;
    if (isUnderHeader != isHeaderShadowVisible) {
        isHeaderShadowVisible = isUnderHeader;
        fadeTo(*headerAreaShadow, isUnderHeader ? 1 : 0, Cadence::quick);
    }

    const float velocity = list.scrollView().velocity.y;
    // At a velocity of 2500 a scrolled list hides the header, and slowing to 0 leaves it hidden;
    // -2500, or a return to the top at whatever speed, shows it again.
    if (!isHeaderHidden && isUnderHeader && velocity > velocityThreshold)
        hideHeader(false);
    else if (isHeaderHidden && (!isUnderHeader || velocity < -velocityThreshold))
        showHeader(false);
}

void InstitutionBrowserView::refresh()
{
    components.recyclingList->reload();
    // With no model the message stays off.
    noResults->setActive(model && model->filteredInstitutions.empty());
}

} // namespace Kesto::MVC
