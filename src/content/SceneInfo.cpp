/*
 * Answers questions about one stop: its interactive elements, which of them were visited, and how
 * many there are. The lists are read from the stop and the visits from the usage records at each
 * call, so results follow later changes. The description is different: it is converted when set
 * and stored as rich text.
 */
#include "content/SceneInfo.h"

#include "content/records/Usage.h"
#include "kernel/HtmlText.h"

#include <algorithm>

namespace Kesto::MVC {

namespace {

constexpr std::string_view linkColor = "#01B4D5";

// Takes the list by value, so erasing leaves the stop's own list whole. An element without a usage
// record counts as not visited, and the order is kept.
template<typename Element>
std::vector<Element*> visited(std::vector<Element*> elements)
{
    std::erase_if(
        elements, [](const Element* each) { return !each->usageRecord || !each->usageRecord->wasVisited.value(); });
    return elements;
}

} // namespace

SceneInfo::SceneInfo(QKContent::Stop& stop, int index, int totalScenes, std::string title,
    std::string_view htmlDescription, bool willPlayIntroVideo)
    : stop(stop)
    , index(index)
    , totalScenes(totalScenes)
    , title(std::move(title))
    , willPlayIntroVideo(willPlayIntroVideo)
{
    setDescription(htmlDescription);
}

void SceneInfo::setDescription(std::string_view html)
{
    richDescription = Helpers::toHTMLStripped(html, linkColor);
}

SceneInfo::Hotspots SceneInfo::visitedHotspots() const
{
    return visited(hotspots());
}

SceneInfo::Hotspots SceneInfo::visitedMoments360() const
{
    return visited(moments360());
}

SceneInfo::PositionalMedia SceneInfo::visitedPositionalMedia() const
{
    return visited(positionalMedia());
}

SceneInfo::PositionalMedia SceneInfo::visitedActionZones() const
{
    return visited(actionZones());
}

// Two hotspots, one 360 moment, an action zone and three positional media of which one is a video
// give 2 + 1 + 1 + 1 = 5. Action zones count whatever their media type.
int SceneInfo::interactiveElementsCount() const
{
    const auto videos =
        std::ranges::count(positionalMedia(), QKContent::MediaType::video, &QKContent::PositionalMediaItem::mediaType);
    return static_cast<int>(std::ssize(hotspots()) + std::ssize(moments360()) + videos + std::ssize(actionZones()));
}

int SceneInfo::visitedInteractiveElementsCount() const
{
    return static_cast<int>(visitedHotspots().size() + visitedMoments360().size() + visitedPositionalMedia().size()
        + visitedActionZones().size());
}

} // namespace Kesto::MVC
