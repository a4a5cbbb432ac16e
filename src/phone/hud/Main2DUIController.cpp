/*
 * Keeps the text of the visited-elements counter current and turns a click on it into a request
 * for the interactions viewer. Bus messages and visibility changes lead to calculateInteractions,
 * which reads the counts from the current scene and hands the finished text to the view. The click
 * listener lives only between materializeSelf and dematerializeSelf, while the rows behind the
 * counter are built afresh on each click.
 */
#include "phone/hud/Main2DUIController.h"

#include "bus/FlowMessages.h"
#include "bus/InputMessages.h"
#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "core/Core.h"
#include "input/triggers/KestoEventTrigger.h"

namespace Kesto::MVC {

using namespace Notify;
using QKContent::MediaType;

std::vector<InteractionsModel::Row> Main2DUIController::getCurrentInteractionButtonsData()
{
    const SceneInfo& scene = *core().globalState.currentScene.value();
    std::vector<InteractionsModel::Row> rows;
    const auto addRow = [&](const QKContent::ContentBase& element, MediaType media, InteractiveElementType type,
                            std::string title) {
        const bool isVisited = element.usageRecord && element.usageRecord->wasVisited;
        // The last field is the row's zero-based place in the list: size() is read before the
        // push, so the first row gets 0.
        rows.push_back({isVisited, media, type, std::move(title), element.id, int(rows.size())});
    };
    const auto addHotspots = [&](const SceneInfo::Hotspots& hotspots, InteractiveElementType type) {
        for (const QKContent::Hotspot* hotspot : hotspots) {
            // The first media item stands for the whole hotspot. One without media counts as text,
            // which also keeps front() off an empty list.
            const MediaType media = hotspot->mediaItems.empty() ? MediaType::text : hotspot->mediaItems.front()->type;
            addRow(*hotspot, media, type, hotspot->textContent.title);
        }
    };
    // Shared by both addVideos calls, so the numbering runs on: after two videos among the
    // positional media, the first action zone video is "Video 3". Items of other types use up no
    // number.
    int videoCount = 0;
    const auto addVideos = [&](const SceneInfo::PositionalMedia& items, InteractiveElementType type) {
        for (const QKContent::PositionalMediaItem* item : items) {
            if (item->mediaType == MediaType::video)
                addRow(*item, MediaType::video, type, format("Video {0}", ++videoCount));
        }
    };

    addHotspots(scene.hotspots(), InteractiveElementType::hotspot);
    addHotspots(scene.moments360(), InteractiveElementType::moment360);
    addVideos(scene.positionalMedia(), InteractiveElementType::positionalMedia);
    addVideos(scene.actionZones(), InteractiveElementType::actionZone);
    return rows;
}

void Main2DUIController::initSelf()
{
    addListener<SceneDidChange>([this] {
        calculateInteractions();
        view().setInteractionsCounter(false);
    });
    addListener<ActivateInteractiveElement>([this] {
        calculateInteractions();
        view().setInteractionsCounter(true);
    });
}

void Main2DUIController::materializeSelf()
{
    view().interactionsCounterEventTrigger->addListener(
        PointerEventType::click, *this, [this] { handleClickInteractionsCounter(); });
}

void Main2DUIController::dematerializeSelf()
{
    // Without this, materializing again would add a second listener, and one click would post two
    // requests.
    view().interactionsCounterEventTrigger->removeAllListeners();
}

void Main2DUIController::setVisibility(bool visible, Completion onComplete)
{
    view().setVisibility(visible, std::move(onComplete));
    calculateInteractions();
}

void Main2DUIController::calculateInteractions()
{
    // With no current scene, the button keeps its former text.
    if (const auto& scene = core().globalState.currentScene.value()) {
        view().updateInteractionsButton(
            format("{0}/{1}", scene->visitedInteractiveElementsCount(), scene->interactiveElementsCount()));
    }
}

void Main2DUIController::handleClickInteractionsCounter()
{
    const auto list = std::make_shared<InteractionsModel>(getCurrentInteractionButtonsData());
    post<RequestUI>(UIType::interactionsViewer, list, true, Cadence::instant, ScreenOrientation::landscapeLeft);
}

} // namespace Kesto::MVC
