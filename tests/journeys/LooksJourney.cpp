/*
 * Walks one tour through the phone's screens in a single pass, for each window size in
 * lookedAtSizes, and records every screen under a name. The fixture sets the window size and
 * rewrites the server's replies before the app starts, so the awkward titles and empty texts are
 * there from the first request. Each step opens a screen from the state the step before it left,
 * so the order matters and a screen has to be closed before the next part goes on. The few
 * expectations concern the share sheet's scrolling; otherwise a run fails when a wait is not met.
 */
#include "bus/UIMessages.h"
#include "content/records/UserRecords.h"
#include "core/GlobalState.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "journeys/Cards.h"
#include "journeys/Looks.h"
#include "phone/browser/InstitutionButton.h"
#include "presentation/ScreenModels.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {
namespace {

using namespace MVC;
using namespace Tour;

const std::string arabicTitle = "النافورة القديمة في ساحة الكلية بين المكتبة وقاعة المؤسسين";
const std::string longTitle = "The Great Court beneath the Clock Tower, where the Founders' Walk meets the Old Library "
                              "Steps and the Chapel Lawn";

/// Every screen of the phone in one window size, over a tour with a very long title, a stop with no description and
/// Arabic. With KESTO_LOOKS naming a folder, each screen is saved there to be looked at.
struct LooksJourney : testing::TestWithParam<Vec2>, Journey {
    LooksJourney()
    {
        display.resize(GetParam());
        server.editSearch([](nlohmann::json& reply) {
            reply["data"]["results"][0]["title"] = longTitle;
            reply["data"]["results"][1]["title"] = arabicTitle;
        });
        server.editInstitution([](nlohmann::json& reply) {
            auto& institution = reply["data"]["institutions"];
            institution["name"] = longTitle;
            auto& location = institution["locations"][0];
            location["name"] = longTitle;
            auto& stops = location["stops"];
            stops[0]["title"] = longTitle;
            stops[0]["descriptions"][0]["title"] = longTitle;
            stops[1]["title"] = arabicTitle;
            stops[1]["descriptions"][0]["title"] = arabicTitle;
            // Each description of the stop is emptied, whatever its language, so that no choice of
            // language brings text back.
            for (auto& description : stops[3]["descriptions"])
                description["description"] = "";
        });
    }

    // The extra play(1) lets movements still under way when a wait returned come to an end before
    // the screen is saved. It also gives the next close() a control that has had time to settle.
    void look(const std::string& name)
    {
        play(1);
        saveLook(*this, name);
    }

    // The button may still be covered or fading in after the previous step, so the tap waits until
    // it can land.
    void open(std::string_view button, UIType type)
    {
        waitFor([&] { return canTap(button); });
        tap(button);
        waitFor(type);
    }

    // Unlike open(), this taps at once, so the control must already be tappable. The callers make
    // sure of it with a look() or another wait beforehand.
    void close(std::string_view button, UIType type)
    {
        tap(button);
        waitForClosed(type);
    }
};

TEST_P(LooksJourney, EveryScreen)
{
    start({.deployment = Sample::Deployment::multiInstitution});
    // With the play(1) inside look(), the splash is saved 1.5 after the start: 0.5 here and 1
    // there.
    play(0.5);
    look("splash");
    waitFor(UIType::institutionBrowser);
    look("browser");

    // The order in which cells are visited need not be their order on the screen, so they are
    // sorted by height. With std::greater the largest y comes first: rows at -100, -300 and -200
    // become -100, -200, -300, and front() is the one at -100.
    std::vector<Node*> rows;
    root().forEachLive<InstitutionButton>([&](InstitutionButton& cell) { rows.push_back(&cell.node()); });
    std::ranges::sort(rows, std::greater(), [](Node* row) { return row->rect().anchoredPosition.y; });
    // The cover stays while the tour's media are sized.
    server.fail({.failure = Sample::Failure::stall, .method = "HEAD"});
    tap(*rows.front());
    waitForClosed(UIType::institutionBrowser);
    // The name fades in with the cover, and full opacity tells that the cover is ready to be
    // saved.
    waitFor([&] { return widget("Institution").get<Text>()->color.a == 1; });
    look("cover");
    // The stalled requests must be let go here, or the cover would stay and the list of scenes
    // would not follow.
    server.heal();
    waitFor(UIType::sceneNavigation);
    look("locations");
    tap(cardOf(widget("CardFlow2DAnimatorPrefab"), 0));
    waitForStop(greatCourt);
    play(Cadence::dramaQueen);
    look("display");

    open("Scenes", UIType::sceneNavigation);
    look("scenes");
    close("SceneNav2DPrefab/Close", UIType::sceneNavigation);
    open("More", UIType::options);
    look("options");
    close("Options/Close", UIType::options);

    open("Info", UIType::sceneDetail);
    look("details");
    // The point is worked out from the window, since its size differs from one run of the test to
    // the next.
    tap(display.screenSize() / 2.0f);
    waitFor(UIType::mediaViewer);
    look("viewer-description");
    tap("Controls/Next");
    play(1);
    look("viewer-photo");
    tap("Controls/Share");
    waitFor([&] { return root().find("Share Sheet") != nullptr; });
    look("share");
    // The link to the stop comes last, after more words than the sheet has room for.
    ScrollView& text = *widget("Share Sheet/Text View").get<ScrollView>();
    wheel(locate("Share Sheet/Text View"), -10);
    look("share-end");
    // Both checks are needed. If the text fitted the sheet, position and maximum would both be 0
    // and the second check would pass without any scrolling.
    EXPECT_GT(text.position(), 0);
    EXPECT_EQ(text.position(), text.maxPosition());
    tap("Share Sheet/Close");
    close("Controls/Close", UIType::mediaViewer);
    close("SceneDetails2DUIPrefab/Close", UIType::sceneDetail);

    // The action does nothing because no button is pressed: the popup is dismissed by a message
    // below. The same long button is used three times to fill the dialogue.
    const PopupDialogue2DModel::ActionButton button{
        "Remove the downloaded tour from this device", {*this, [] {}}, true};
    post<Notify::RequestUI>(UIType::popupDialogue,
        std::make_shared<PopupDialogue2DModel>(
            longTitle, longTitle + ". " + longTitle + ".", std::vector{button, button, button}, false),
        true, 0.0f, ScreenOrientation::landscapeLeft);
    waitFor(UIType::popupDialogue);
    look("popup");
    post<Notify::DismissUI>(UIType::popupDialogue);
    waitForClosed(UIType::popupDialogue);

    goToStop(cherryWalk);
    play(Cadence::dramaQueen);
    look("display-empty");
    open("Info", UIType::sceneDetail);
    look("details-empty");
    close("SceneDetails2DUIPrefab/Close", UIType::sceneDetail);

    // The language stays Arabic for the rest of the test, the last screen included.
    core().globalState.languageType = LanguageName::arabic;
    goToStop(greatCourt);
    play(Cadence::dramaQueen);
    look("display-arabic");
    goToStop(fountain);
    play(Cadence::dramaQueen);
    look("display-arabic-title");
    open("Scenes", UIType::sceneNavigation);
    look("scenes-arabic");
    close("SceneNav2DPrefab/Close", UIType::sceneNavigation);
    goToStop(greatCourt);
    open("Info", UIType::sceneDetail);
    look("details-arabic");
    tap(display.screenSize() / 2.0f);
    waitFor(UIType::mediaViewer);
    look("viewer-arabic");
    close("Controls/Close", UIType::mediaViewer);
    close("SceneDetails2DUIPrefab/Close", UIType::sceneDetail);

    // The count is raised directly in the records instead of by many taps. The screen asked for
    // below is then awaited after the options have been opened and closed once more.
    auto& interactions = UserRecords::instance().general.totalInteractions;
    interactions = interactions + 31;
    open("More", UIType::options);
    close("Options/Close", UIType::options);
    waitFor(UIType::actNow);
    look("act-now");
}

// The name generator turns the size into whole numbers, since a test name may not hold a decimal
// point: 1280 by 720 gives "1280x720".
INSTANTIATE_TEST_SUITE_P(, LooksJourney, testing::ValuesIn(lookedAtSizes),
    [](const auto& size) { return std::to_string(int(size.param.x)) + "x" + std::to_string(int(size.param.y)); });

} // namespace
} // namespace Kesto::Testing
