#pragma once

#include "engine/ui/RecyclingList.h"
#include "presentation/ScreenModels.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto::MVC {

/// A row of the interactions viewer: an element's kind, its title, and a mark that draws itself if it was visited.
/// A tap turns the view to the element and closes the list.
class InteractionButton final : public ListCell {
public:
    using Data = InteractionsModel::Row;

    static constexpr const char* templatePath = "Prefabs/Objects/InteractionButtonPrefab";

    void buildTemplate();
    void setData(const Data&);
    void refreshCellView() override { setCheckMarkFill(0); }

private:
    void drawCheckMark();
    void setCheckMarkFill(float);
    void showIcon();
    void onPointerClick() const;

    Image* checkMarkOutline = nullptr;
    /// The window through which the check mark shows; it opens from the left.
    RectTransform* checkMark = nullptr;
    Text* mainIcon = nullptr;
    Image* mainGlowIcon = nullptr;
    Image* ringIcon = nullptr;
    Text* elementTitle = nullptr;

    Data currentData;
    /// The target of the tweens that belong to `currentData`.
    Owner animations;
};

} // namespace Kesto::MVC
