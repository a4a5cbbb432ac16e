/*
 * Plays one tour twice: first offscreen, to learn where the buttons lie and how each step looks,
 * and then in a real window that is worked with the mouse. The screenshots of the first run tell
 * the second when to click.
 */
#include "support/Journey.h"
#include "support/TourInAWindow.h"

namespace Kesto::Testing {

TEST(WindowJourney, MouseChoosesALocationStepsOnLeavesAndLooksAround)
{
    // Where the buttons are and what each step should show is learnt from the same tour, played offscreen.
    Journey rehearsal;
    const Vec2 card = rehearsal.display.screenSize() / 2.0f;
    rehearsal.start();
    rehearsal.waitFor(MVC::UIType::sceneNavigation);
    rehearsal.play(3);
    const Screenshot locations = rehearsal.screenshot();
    rehearsal.tap(card);
    rehearsal.waitForStop(Tour::greatCourt);
    const Vec2 next = rehearsal.waitToReach("Next");
    const Vec2 back = rehearsal.waitToReach("Back");
    const Screenshot court = rehearsal.screenshot();
    rehearsal.goToStop(Tour::fountain);
    const Screenshot fountain = rehearsal.screenshot();
    // The app ends here, but its server stays up for the window's run, so `rehearsal` must outlive
    // `tour`.
    rehearsal.shutDown();

    TourInAWindow tour(rehearsal.server, rehearsal.server.writeDeployment());
    const std::pair<const Screenshot&, Vec2> steps[] = {
        {locations, card}, {court, next}, {fountain, back}, {locations, card}};
    for (const auto& step : steps) {
        ASSERT_TRUE(tour.waitToShow(step.first, step.second)) << "before click " << &step - steps;
        tour.click(step.second);
    }
    ASSERT_TRUE(tour.waitToShow(court, next));
    // The pauses split the drag of 400 pixels into separate movements. The view must then differ
    // clearly from the court it started with.
    tour.screen.xdotool("mousemove 900 480 mousedown 1 sleep 0.2 mousemove 880 480 sleep 0.2 mousemove 700 480 "
                        "sleep 0.2 mousemove 500 480 sleep 0.2 mouseup 1");
    EXPECT_TRUE(tour.waitUntil([&](const Screenshot& seen) { return seen.likenessTo(court) < 18; }));

    EXPECT_EQ(tour.program.terminate(), 0) << tour.program.log;
    EXPECT_EQ(tour.program.log.find("Unhandled exception"), std::string::npos) << tour.program.log;
}

} // namespace Kesto::Testing
