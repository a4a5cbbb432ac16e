#pragma once

#include "phone/viewer/MediaViewerModel.h"
#include "presentation/Controller.h"

namespace Kesto {
class CanvasGroup;
class LanguageDropdown;
class MediaPage;
} // namespace Kesto

namespace Kesto::MVC {

/// A full-screen pager over the cards of the details strip. Two pages take turns: one slides in as the other leaves.
class MediaViewer2DView final : public View<MediaViewerModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    void materializeSelf() override;
    void dematerializeSelf() override;

    const CollectionItem& currentItem() const { return model->dataSource[model->dataSource.currentIndex]; }
    void setMediaViewerItem();
    void resetPages();
    void handleIndexChange(int current);
    void handleLanguageChange();

    void clickNextPreviousButton(bool isRight);
    void toggleControls();
    void onClickShare();
    void dismiss();

    CanvasGroup* canvasGroup = nullptr;
    MediaPage* activePage = nullptr;
    MediaPage* freePage = nullptr;
    Node* previousButton = nullptr;
    Node* nextButton = nullptr;
    LanguageDropdown* languages = nullptr;
    std::vector<CanvasGroup*> elementsToHide;
    /// Of the controls; it lasts from one opening to the next.
    bool isShowing = true;
    /// Off while a page slides.
    bool isNextPreviousActive = true;
    Owner opening;
};

class MediaViewer2DController final : public Controller<MediaViewerModel, MediaViewer2DView, I2DUIController> {};

} // namespace Kesto::MVC
