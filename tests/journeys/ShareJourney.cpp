/*
 * Checks what the share sheet offers, and that the back key closes it without reaching the app.
 * share() requests the sharing UI and returns once the sheet is up and that UI has closed, which
 * leaves the test alone with the sheet.
 */
#include "bus/UIMessages.h"
#include "engine/events/Input.h"
#include "phone/share/SocialShareModel.h"
#include "support/Journey.h"
#include "tour/Tour.h"

namespace Kesto::Testing {
namespace {

using namespace MVC;

struct ShareJourney : testing::Test, Journey {
    void share(std::shared_ptr<SocialShareModel> model)
    {
        post<Notify::RequestUI>(UIType::socialShare, model, false, Cadence::quick, ScreenOrientation::landscapeLeft);
        waitFor([&] { return root().find("Share Sheet") != nullptr; });
        waitForClosed(UIType::socialShare);
    }
};

TEST_F(ShareJourney, TheSheetOffersThePictureAndTheLinkToTheStop)
{
    startAt(Tour::cherryWalk);
    const auto photo = Sample::tinyMedia() / Sample::Shots::blossomPhoto.picture(Sample::pictureWidths.front());
    const auto model = std::make_shared<SocialShareModel>("Cherry Walk", "Come and see.", photo);
    // The model was made at the cherry walk and is shared from the great court. The link must keep
    // the stop of the model, 1004, while the analytics record names the stop where the sheet was
    // shown, 1001.
    goToStop(Tour::greatCourt);
    share(model);
    waitFor([&] { return isVisible("Share Sheet/Picture"); });

    tap("Share Sheet/Copy");
    EXPECT_EQ(
        display.clipboard, "Come and see.\n\nhttp://" + core().config.deployment.shortLinkHost + "/vr/42/101/1004");
    tap("Share Sheet/Close");
    EXPECT_EQ(root().find("Share Sheet"), nullptr);
    const auto shown = recordsOf(Analytics::EventName::shareOptionsShown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][Analytics::PName::sceneId], "1001");
}

TEST_F(ShareJourney, TheBackKeyClosesTheSheetAndGoesNoFurther)
{
    startAt(Tour::cherryWalk);
    share(std::make_shared<SocialShareModel>("Cherry Walk", "Come and see.", ""));
    holdKey(Key::escape);
    EXPECT_EQ(root().find("Share Sheet"), nullptr);
    // The sheet takes this press for itself, so the key does not count as held. A new press after
    // the release does.
    EXPECT_FALSE(engine.input().isKeyHeld(Key::escape));

    releaseKey(Key::escape);
    holdKey(Key::escape);
    EXPECT_TRUE(engine.input().isKeyHeld(Key::escape));
}

} // namespace
} // namespace Kesto::Testing
