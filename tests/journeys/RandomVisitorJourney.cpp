#include "bus/InputMessages.h"
#include "engine/ports/DeepLinks.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

namespace Kesto::Testing {
namespace {

using MVC::UIType;

/// A visitor who does whatever comes to mind, on a network that comes and goes and a server that fails now and then.
/// Once the server is well again and the visitor lets go, the app must come to rest where a visitor can go on.
///
/// KESTO_VISITOR_SEEDS=FIRST-LAST plays those seeds instead of the few that every run plays.
struct RandomVisitor : testing::Test, Journey {
    std::mt19937 random;
    int fingerDown = -1;

    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    Vec2 anywhere() { return {between(0, 1280), between(0, 720)}; }

    void followLink()
    {
        static constexpr int stops[][2] = {{Tour::oldCampus, Tour::greatCourt}, {Tour::oldCampus, Tour::balloonDay},
            {Tour::lakeside, Tour::jetty}, {Tour::lakeside, 0}, {0, 0}};
        const auto& [location, stop] = stops[below(std::size(stops))];
        engine.ports.deepLinks->sessionOpened.emit(
            {{"$canonical_url", ""}, {"+clicked_branch_link", "True"}, {"inst_id", "42"},
                {"loc_id", std::to_string(location)}, {"stop_id", std::to_string(stop)}},
            std::nullopt);
    }

    void breakTheServer()
    {
        using enum Sample::Failure;
        static constexpr Sample::Failure failures[] = {
            refused, status, cutShort, stall, noContentLength, captivePortal};
        server.fail({.failure = failures[below(std::size(failures))], .nth = 1 + below(10)});
    }

    /// One thing a visitor might do, and a moment for the app to answer.
    void act()
    {
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            if (const auto places = pressablePlaces(); !places.empty()) {
                tap(places[below(int(places.size()))]);
                break;
            }
            [[fallthrough]];
        case 5:
            tap(anywhere());
            break;
        case 6:
        case 7:
        case 8:
            drag(anywhere(), anywhere(), between(0.05f, 0.6f), below(2) ? 0 : 0.2);
            break;
        case 9:
            if (fingerDown < 0)
                press(anywhere(), fingerDown = 1);
            else
                release(std::exchange(fingerDown, -1));
            break;
        case 10:
        case 11:
            display.headRotation = fromEuler({between(-80, 80), between(0, 360), 0});
            break;
        case 12:
            key(Key::escape);
            break;
        case 13:
            post<Notify::ChangeViewMode>(below(2) ? ViewMode::vr : ViewMode::phone);
            break;
        case 14:
            followLink();
            break;
        case 15:
            display.send(PauseEvent{true});
            play(between(0, 2));
            display.send(PauseEvent{false});
            break;
        case 16:
            setNetwork(std::array{Reachability::notReachable, Reachability::carrierDataNetwork,
                Reachability::localAreaNetwork}[below(3)]);
            break;
        case 17:
            breakTheServer();
            break;
        case 18:
            wheel(anywhere(), between(-3, 3));
            break;
        default:
            key(Key::c);
            break;
        }
        play(std::array{0.0, 0.05, 0.3, 1.0, 3.0}[below(5)]);
    }

    /// Where a visitor can go on: a stop in view, or a screen that leads somewhere.
    bool isUsable()
    {
        if (stopId() != 0 && !isCovered())
            return true;
        return std::ranges::any_of(std::array{UIType::institutionBrowser, UIType::sceneNavigation,
                                       UIType::popupDialogue, UIType::web2DOverlay},
            [this](UIType type) { return isShowing(type); });
    }

    void visit(unsigned seed, VrPlatform platform, int steps)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        random.seed(seed);
        device.facts.vrPlatform = platform;
        start({.deployment = below(3) ? Sample::Deployment::standalone : Sample::Deployment::multiInstitution});
        for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
            try {
                act();
            } catch (const std::exception& exception) {
                FAIL() << "At step " << step << ": " << exception.what();
            }
        }

        if (fingerDown >= 0)
            release(std::exchange(fingerDown, -1));
        server.heal();
        setNetwork(Reachability::localAreaNetwork);
        // A page over the tour holds time still, and with it a fade that was under way when it opened: that fade ends
        // once the visitor closes the page.
        const auto isHeldByAPage = [this] { return isShowing(UIType::web2DOverlay) && engine.time.scale == 0; };
        waitFor([&] { return Core::instance() && isUsable() && (isAtRest() || isHeldByAPage()); });
        if (isHeldByAPage() && canTap("Close"))
            tap("Close");
        waitFor([this] { return Core::instance() && isAtRest() && isUsable(); });
    }

    void visitAll(VrPlatform platform, std::vector<unsigned> seeds)
    {
        const char* range = std::getenv("KESTO_VISITOR_SEEDS");
        if (range) {
            unsigned first = 0;
            unsigned last = 0;
            if (std::sscanf(range, "%u-%u", &first, &last) != 2)
                last = first;
            seeds.clear();
            for (unsigned seed = first; seed <= last; ++seed)
                seeds.push_back(seed);
        }
        for (const unsigned seed : seeds) {
            visit(seed, platform, 120);
            if (HasFailure())
                return;
            // A long run of seeds says how far it got, should it be cut short.
            if (range)
                std::cout << "Seed " << seed << " came to rest" << std::endl;
        }
    }
};

TEST_F(RandomVisitor, OnAPhone)
{
    visitAll(VrPlatform::cardboard, {1, 2, 3});
}

// Under the thread sanitizer too.
TEST_F(RandomVisitor, ThreadedOnAPhone)
{
    visitAll(VrPlatform::cardboard, {6});
}

TEST_F(RandomVisitor, WithADaydreamController)
{
    visitAll(VrPlatform::daydream, {4});
}

TEST_F(RandomVisitor, WithAGearVRController)
{
    visitAll(VrPlatform::gearVR, {5});
}

} // namespace
} // namespace Kesto::Testing
