#pragma once

#include "engine/ui/RecyclingList.h"
#include "presentation/widgets/AssetPicture.h"

namespace QKContent {
class InstitutionItem;
}

namespace Kesto::MVC {

/// A row of the institution browser: a cover, a name and the mark of a download. Offline, only a downloaded
/// institution can be tapped.
class InstitutionButton final : public ListCell {
public:
    static constexpr const char* templatePath = "Prefabs/InstitutionBrowser/InstitutionButtonPrefab";

    void buildTemplate();

    /// Does nothing when the cell shows that institution already.
    void setData(const QKContent::InstitutionItem&, Callback<void(int institutionId)> onClicked);
    /// Lets go of the institution and its cover, so that the next `setData` binds anew whatever it is given.
    void clear();

private:
    void setAvailable(bool);
    void fadeOut();
    void fadeIn();
    void killAllTweens();

    Button* buttonComponent = nullptr;
    CanvasGroup* card = nullptr;
    AssetPicture* coverImage = nullptr;
    CanvasGroup* downloadedIcon = nullptr;
    Text* titleText = nullptr;
    Text* loadingText = nullptr;

    std::optional<int> shownId;
    /// Owns the tap listener and the network observer of the institution shown.
    Owner binding;
    bool isFirstLoad = true;
    bool isDownloaded = false;
};

} // namespace Kesto::MVC
