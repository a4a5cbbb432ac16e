/*
 * Runs the app against a sample server and uses the institution browser as a visitor would: it
 * searches, flings, picks a row and comes back. Where a test edits the server's search reply, it
 * does so before openBrowser starts the app. Input goes through the header and the rows, and
 * results are read back from the cells that are live at that moment, so a list of titles here
 * means what is on screen and not the whole reply. A download leaves the browser for the tour, and
 * ExitInstitution brings it back.
 */
#include "bus/FlowMessages.h"
#include "content/records/UserRecords.h"
#include "engine/ui/ScrollView.h"
#include "phone/browser/InstitutionBrowserView.h"
#include "phone/browser/InstitutionButton.h"
#include "services/MediaBundle.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace Kesto::Testing {
namespace {

using namespace MVC;
using Titles = std::vector<std::string>;

struct BrowserJourney : testing::Test, Journey {
    void openBrowser()
    {
        start({.deployment = Sample::Deployment::multiInstitution});
        waitFor(UIType::institutionBrowser);
    }

    /// The ids run from 42, as those of the server's own institutions do.
    void offer(const Titles& titles)
    {
        // The titles are captured by copy, so the edit does not depend on the caller's list, which
        // may be a temporary.
        server.editSearch([titles](nlohmann::json& reply) {
            auto& results = reply["data"]["results"];
            // The cover has to be copied out before clear() destroys the record that holds it. The
            // original reply therefore needs a first result with a text there.
            const std::string cover = results[0]["profile_image"];
            results.clear();
            for (const std::string& title : titles) {
                // The size grows with every push, so the first title gets 42 and the third 44. The
                // id at the end also gives each record a picture address of its own.
                const std::size_t id = 42 + results.size();
                results.push_back({{"inst_id", id}, {"title", title}, {"profile_image", cover + std::to_string(id)}});
            }
        });
    }

    InstitutionBrowserView& browser() { return *root().getInChildren<InstitutionBrowserView>(); }
    ScrollView& scroll() { return browser().components.recyclingList->scrollView(); }

    /// From the top.
    std::vector<Node*> rows()
    {
        std::vector<Node*> live;
        root().forEachLive<InstitutionButton>([&](InstitutionButton& cell) { live.push_back(&cell.node()); });
        // Sorted by place rather than by order in the tree, which says nothing about where a cell
        // is shown. Y grows upwards, so the greatest comes first.
        std::ranges::sort(live, std::greater(), [](Node* row) { return row->rect().anchoredPosition.y; });
        return live;
    }

    static Text& titleOf(Node* row) { return *row->find("Title")->get<Text>(); }

    Titles titles()
    {
        Titles shown;
        for (Node* row : rows())
            shown.push_back(titleOf(row).text);
        return shown;
    }

    void search(const std::string& text)
    {
        // The same button opens and closes the search. One that is still open is closed first, or
        // the tap below would close it and the text would have no field to go to.
        if (browser().isSearchActive())
            tap("Header/Search");
        tap("Header/Search");
        type(text);
    }

    /// A negative distance, in screen heights, flings back to the top.
    void fling(float distance)
    {
        // The finger's path is centred on 0.45 of the height: a distance of 0.6 runs from 0.15 up
        // to 0.75, and -0.6 runs the same way down.
        const Vec2 size = display.screenSize();
        drag(size * Vec2(0.5f, 0.45f - distance / 2), size * Vec2(0.5f, 0.45f + distance / 2), 0.1);
    }

    /// Picks the top row, waits until the tour is on the device, and says which it is.
    int download()
    {
        tap(*rows().front());
        waitForClosed(UIType::institutionBrowser);
        // The bundle may not exist yet when the wait begins, so it is tested before its status.
        waitFor([] { return core().mediaBundle && core().mediaBundle->status == MediaBundle::Status::complete; });
        waitForClosed(UIType::splash);
        // Gives the first institution marked as downloaded, or 0 if there is none. After an
        // earlier download that need not be the one just picked.
        for (const auto& usage : UserRecords::instance().content.usage.children(UsageType::institution)) {
            if (usage->wasDownloaded)
                return usage->id;
        }
        return 0;
    }
};

TEST_F(BrowserJourney, AMisspeltNameFindsAnInstitutionAndATapOpensIt)
{
    openBrowser();
    const Titles all = titles();
    EXPECT_EQ(all.front(), "Larkmere College");

    // Two letters are swapped and an "h" is missing, yet the university still has to come first.
    search("nrothwistle");
    EXPECT_EQ(titles().front(), "Northwhistle University");
    EXPECT_TRUE(core().globalState.isMobileKeyboardActive);
    tap("Header/Search");
    EXPECT_EQ(titles(), all);

    search("qq");
    EXPECT_TRUE(isVisible("No Results"));
    search("kestral piont");
    EXPECT_FALSE(isVisible("No Results"));
    // The row is picked while the search is still open, so leaving the browser has to put the
    // keyboard away as well.
    EXPECT_EQ(download(), 60);
    EXPECT_FALSE(core().globalState.isMobileKeyboardActive);
    EXPECT_FALSE(display.isTextInputActive);
}

TEST_F(BrowserJourney, TheSearchIgnoresCaseInEveryScriptAndFoldsNoAccents)
{
    offer({"Ecu", "ÉCU", "ЁЛКИНО", "ΑΘΉΝΑ", "جامعة النجوم", "云湖书院", "North Campus"});
    openBrowser();
    // The order of the results carries the proof: "écu" puts "ÉCU" before "Ecu" and "ecu" does the
    // reverse, so an accent counts as a difference but a small one. "ёлкина" differs from its
    // title in the last letter. Two spaces keep the offered order, of which the first three titles
    // have live rows.
    const std::pair<std::string, Titles> searches[] = {
        {"écu", {"ÉCU", "Ecu"}},
        {"ecu", {"Ecu", "ÉCU"}},
        {"ёлкина", {"ЁЛКИНО"}},
        {"αθήνα", {"ΑΘΉΝΑ"}},
        {"جامعة", {"جامعة النجوم"}},
        {"云湖", {"云湖书院"}},
        {"nroth", {"North Campus"}},
        {"  ", {"Ecu", "ÉCU", "ЁЛКИНО"}},
    };
    for (const auto& [text, found] : searches) {
        search(text);
        EXPECT_EQ(titles(), found) << text;
    }
}

TEST_F(BrowserJourney, OnComingBackADownloadIsMarkedRanksHighAndIsAllThatOpensOffline)
{
    offer({"Mere Hall", "Mere", "Merton Abbey College"});
    openBrowser();
    search("merton");
    // The third title offered has the id 42 + 2 = 44. The rest of the test makes no sense without
    // this download, hence the assertion.
    ASSERT_EQ(download(), 44);

    post<Notify::ExitInstitution>();
    waitFor(UIType::institutionBrowser);
    waitFor([&] { return isVisible("Downloaded"); });
    EXPECT_EQ(titles(), (Titles{"Merton Abbey College", "Mere Hall", "Mere"}));
    search("mere");
    // An exact match goes before the downloaded institution, which in turn goes before "Mere
    // Hall", although that name begins with the query.
    EXPECT_EQ(titles(), (Titles{"Mere", "Merton Abbey College", "Mere Hall"}));

    // In the order just checked, row 0 is "Mere", which is not on the device, and row 1 is the
    // download. The refused tap comes first because the other one closes the browser.
    setNetwork(Reachability::notReachable);
    tap(*rows()[0]);
    EXPECT_TRUE(isOpen(UIType::institutionBrowser));
    tap(*rows()[1]);
    EXPECT_FALSE(isOpen(UIType::institutionBrowser));
}

TEST_F(BrowserJourney, ACoverThatIsMissingOrFailsLeavesThePlaceholderUnderTheName)
{
    server.editSearch([gone = server.url("/media/gone.jpg")](nlohmann::json& reply) {
        auto& results = reply["data"]["results"];
        // Row 0 gets no address at all, row 1 a high-resolution address meant to fail, and row 2
        // stays as it was for comparison.
        results[0]["profile_image"] = results[0]["profile_image_highres"] = nullptr;
        results[1]["profile_image_highres"] = gone;
    });
    openBrowser();
    // An opaque title is the sign that a row has finished appearing. Looking earlier could find
    // row 2 still with its placeholder.
    waitFor([&] { return std::ranges::all_of(rows(), [](Node* row) { return titleOf(row).color.a == 1; }); });
    EXPECT_TRUE(rows()[0]->find("Placeholder")->isActive());
    EXPECT_TRUE(rows()[1]->find("Placeholder")->isActive());
    EXPECT_FALSE(rows()[2]->find("Placeholder")->isActive());
}

TEST_F(BrowserJourney, AThousandInstitutionsScrollOnAFewCellsAndAFlingMovesTheHeader)
{
    Titles names;
    for (int number = 0; number < 1000; ++number)
        names.push_back("College " + std::to_string(number));
    offer(names);
    openBrowser();

    fling(0.6f);
    play(0.5);
    EXPECT_FALSE(isVisible("Header"));
    // The division is cut to a whole number, so a row that is partly scrolled away still counts as
    // the first.
    EXPECT_EQ(titles().front(), names[std::size_t((scroll().position() - 88) / InstitutionBrowserView::buttonHeight)]);
    fling(0.6f);
    fling(-0.6f);
    play(0.4);
    // The header is back although the list has not reached the top, so it is the direction of the
    // fling that brings it.
    EXPECT_GT(scroll().position(), 0);
    EXPECT_TRUE(canTap("Header/Search"));

    scroll().scrollTo(scroll().maxPosition());
    frames();
    EXPECT_EQ(titles(), (Titles{"College 997", "College 998", "College 999"}));
    // The bound is on the cells that exist, not on those in view: a thousand records must not make
    // a thousand nodes.
    EXPECT_LE(scroll().content->node().children().size(), 4u);
}

TEST_F(BrowserJourney, OnANotchedScreenAMaskComesAndGoesWithTheHeader)
{
    openBrowser();
    const RectTransform& mask = widget("Background Mask").rect();
    // Set before the header is shown, so that showHeader already places the mask for a notched
    // screen.
    browser().isSimulatingIphoneX = true;
    browser().showHeader(true);
    EXPECT_EQ(mask.anchoredPosition.y, -64);
    browser().hideHeader(true);
    EXPECT_EQ(mask.anchoredPosition.y, 0);
    EXPECT_FALSE(isVisible("Header"));
}

} // namespace
} // namespace Kesto::Testing
