#pragma once

#include "phone/browser/InstitutionBrowserModel.h"
#include "presentation/View.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto {
class InputField;
class RecyclingList;
} // namespace Kesto

namespace Kesto::MVC {

/// The list of institutions under a header that holds the search, and that slides away while the list is flung down.
class InstitutionBrowserView final : public View<InstitutionBrowserModel>, public I2DUIView {
public:
    /// The widgets that the controller listens to.
    struct Components {
        RecyclingList* recyclingList = nullptr;
        InputField* searchField = nullptr;
        ThemedButton* openButton = nullptr;
    };

    static constexpr float buttonHeight = 300;

    Components components;
    /// Lays the header out for a screen with a notch at the top.
    bool isSimulatingIphoneX = false;

    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

    bool requiresTopPadding() const { return isSimulatingIphoneX; }
    float getHeaderAreaPadding() const { return requiresTopPadding() ? notchHeight : 0; }

    bool isSearchActive() const { return searchActive; }
    /// Closes a search that is open.
    void openSearch();
    /// Does nothing, and never completes, when the search is closed.
    void exitSearch(Completion onComplete = {});

    void showHeader(bool isImmediate);
    void hideHeader(bool isImmediate);
    void onScrollValueChanged();
    /// Shows the model's rows anew, from the top.
    void refresh();

private:
    static constexpr float headerHeight = 80;
    static constexpr float notchHeight = 64;

    void buildHeader();
    void buildSearchArea();
    void materializeSelf() override;
    void dematerializeSelf() override;

    void finishHiding(Completion onComplete);
    void setSearchActive(bool);
    void slideHeader(bool hidden, bool isImmediate);

    CanvasGroup* canvasGroup = nullptr;
    Node* headerArea = nullptr;
    Image* headerAreaShadow = nullptr;
    Node* backgroundMask = nullptr;
    CanvasGroup* searchArea = nullptr;
    Node* noResults = nullptr;

    bool searchActive = false;
    bool isHeaderHidden = false;
    bool isHeaderShadowVisible = true;
};

} // namespace Kesto::MVC
