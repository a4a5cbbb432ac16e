#pragma once

#include "bus/InteractiveElementType.h"
#include "content/Location.h"
#include "content/MediaType.h"
#include "engine/Owner.h"
#include "presentation/Model.h"

#include <string>
#include <vector>

namespace Kesto {
class CollectionItem;
}

// What a `RequestUI` carries, so that whoever opens a screen needs its model and not the screen.
namespace Kesto::MVC {

struct OptionsUIModel : Model {};

struct SceneDetailsModel : Model {
    explicit SceneDetailsModel(CollectionDataSource& dataSource)
        : dataSource(dataSource)
    {
    }

    /// A stop's description and supplemental photos.
    CollectionDataSource& dataSource;
};

struct NativeWebOverlayModel : Model {
    static constexpr const char* registrationLabel = "Registration";
    static constexpr const char* mapLabel = "Map";

    NativeWebOverlayModel(std::string url, std::string label, int activationIndex, bool wasPrompted, bool useToolbar);

    std::string url;
    /// One of the labels above, or the name of a call to action.
    std::string label;
    /// Of the call to action that opened the page; -1 for none.
    int activationIndex;
    /// Whether the app offered the page unasked.
    bool wasPrompted;
    bool useToolbar;
};

/// The page on which this device's user registers for a location.
std::string registrationUrlOf(const QKContent::Location&);

struct PopupDialogue2DModel : Model {
    struct ActionButton {
        std::string label;
        Completion callback;
        bool isDestructive = false;
    };

    static constexpr std::size_t mostButtons = 3;

    PopupDialogue2DModel(std::string title, std::string body, std::vector<ActionButton> actionButtons, bool isNative);

    std::string title;
    std::string body;
    std::vector<ActionButton> actionButtons;
    /// The system's alert, in place of the app's own dialogue.
    bool isNative;
};

struct InteractionsModel : Model {
    struct Row {
        bool isVisited = false;
        QKContent::MediaType mediaType = QKContent::MediaType::undefined;
        InteractiveElementType buttonType = InteractiveElementType::undefined;
        std::string title;
        int id = 0;
        int index = 0;
    };

    static constexpr int buttonHeight = 104;

    explicit InteractionsModel(std::vector<Row> rows)
        : interactionButtonsData(std::move(rows))
    {
    }

    std::vector<Row> interactionButtonsData;
};

/// A list of stops or of locations, on the phone or in VR.
struct SceneNavModel : Model {
    using ActivationHandler = Callback<void(const CollectionItem&)>;

    static constexpr const char* cardFlowPath = "Prefabs/Animators/CardFlow2DAnimatorPrefab";
    static constexpr const char* cardPath = "Prefabs/Objects/SceneImage2DPrefab";
    static constexpr const char* sphereFlowPath = "Prefabs/Animators/SphereFlow3DAnimatorPrefab";
    static constexpr const char* spherePath = "Prefabs/Objects/SceneImage3DPrefab";
    static constexpr const char* scenesLabel = "Scenes";
    static constexpr const char* locationsLabel = "Locations";

    SceneNavModel(CollectionDataSource&, std::string animatorTemplatePath, std::string objectTemplatePath,
        ActivationHandler, std::string navLabel, bool showUsageIndicators);

    bool isLocationNav() const { return navLabel == locationsLabel; }

    CollectionDataSource& dataSource;
    std::string animatorTemplatePath;
    std::string objectTemplatePath;
    ActivationHandler activationHandler;
    std::string navLabel;
    /// Whether cards show the visited and current-scene marks.
    bool showUsageIndicators;
    bool allowClose = true;
    bool allowBack = false;
};

/// What a stop's location invites the visitor to do.
struct CallsToActionModel : Model {
    explicit CallsToActionModel(const QKContent::Stop&);

    std::vector<QKContent::ActionItem> actionItems;
    std::string registrationUrl;
};

/// The heads-up display.
struct MainUIModel : CallsToActionModel {
    using CallsToActionModel::CallsToActionModel;
};

/// The panel that offers the calls to action unasked.
struct ActNowModel : CallsToActionModel {
    using CallsToActionModel::CallsToActionModel;
};

} // namespace Kesto::MVC
