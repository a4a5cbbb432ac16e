/*
 * Binds a recycled row to an institution and crossfades its content. setData clears the former
 * binding, watches the network, connects the tap and starts the cover load, whose completion
 * brings the content in. Both fades first kill the running tweens, since a row may get new data
 * halfway through one.
 */
#include "phone/browser/InstitutionButton.h"

#include "content/SearchContent.h"
#include "core/Cadence.h"
#include "core/Core.h"
#include "engine/tween/Tween.h"

namespace Kesto::MVC {

namespace {

constexpr float loadingAlpha = 0.75f;
constexpr float unavailableAlpha = 0.4f;

} // namespace

void InstitutionButton::setData(const QKContent::InstitutionItem& item, Callback<void(int)> onClicked)
{
    if (shownId == item.id)
        return;
    clear();
    shownId = item.id;
    // Set before the observer is added, which reads it.
    isDownloaded = item.isDownloaded();
    titleText->text = item.title;

    core().networkStatus.initObserver(
        binding, [this](NetworkStatus status) { setAvailable(status != NetworkStatus::offline || isDownloaded); });
    // Captures the id by value, so a tap needs nothing of the item.
    buttonComponent->clicked.connect(binding, [onClicked = std::move(onClicked), id = item.id] { onClicked(id); });

    // Comes before the load, since it would kill the tweens of a fadeIn that had already begun.
    fadeOut();
    coverImage->load(QKContent::bestAssetOf(item.coverImage.get()), {*this, [this] { fadeIn(); }});
}

void InstitutionButton::clear()
{
    core().networkStatus.removeObserver(binding);
    binding.dropCallbacks();
    shownId.reset();
    coverImage->clear();
}

void InstitutionButton::setAvailable(bool isAvailable)
{
    buttonComponent->interactable = isAvailable;
    card->alpha = isAvailable ? 1 : unavailableAlpha;
}

void InstitutionButton::fadeOut()
{
    killAllTweens();
    // There is no earlier content to fade from, so the values are set at once.
    if (isFirstLoad) {
        coverImage->color.a = titleText->color.a = downloadedIcon->alpha = 0;
        loadingText->color.a = loadingAlpha;
        return;
    }
    fadeTo(*coverImage, 0, Cadence::quicker);
    fadeTo(*titleText, 0, Cadence::quicker);
    fadeTo(*downloadedIcon, 0, Cadence::quicker);
    // Waits for as long as the others take to vanish.
    fadeTo(*loadingText, loadingAlpha, Cadence::quicker).delay(Cadence::quicker);
}

void InstitutionButton::fadeIn()
{
    killAllTweens();
    isFirstLoad = false;
    fadeTo(*coverImage, 1, Cadence::quick).delay(Cadence::quicker);
    fadeTo(*titleText, 1, Cadence::quick).delay(Cadence::quicker);
    fadeTo(*loadingText, 0, Cadence::quicker);
    fadeTo(*downloadedIcon, isDownloaded ? 1 : 0, Cadence::quick);
}

void InstitutionButton::killAllTweens()
{
    killTweens(*coverImage);
    killTweens(*titleText);
    killTweens(*loadingText);
    killTweens(*downloadedIcon);
}

} // namespace Kesto::MVC
