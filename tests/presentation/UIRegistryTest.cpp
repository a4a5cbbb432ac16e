/*
 * Tests how the registry queues requests to open and close user interfaces whose views take time
 * to animate. Views are stubs with fixed delays, and each message sent raises a counter that its
 * completion lowers, so a lost or doubled completion shows as a wrong count. Two tests follow
 * fixed sequences through timing and screen rotation. The last one sends random messages and
 * compares the result with a simple list of what should be open.
 */
#include "presentation/UIRegistry.h"
#include "engine/ports/Window.h"
#include "engine/tween/Tween.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Kesto::Testing {
namespace {

using namespace MVC;
using namespace Notify;

/// Takes a second to come and half a second to go.
struct SlowView : View<Model>, I2DUIView {
    void setVisibility(bool visible, Completion onComplete) override
    {
        // The registry has to wait for one animation to end before it starts the next on the same
        // view; this check fails in any test that breaks the rule.
        EXPECT_FALSE(animation.isActive());
        // The node is active during both animations, and takes its final state just before the
        // completion is told.
        node().setActive(true);
        animation = delayedCall(*this, visible ? 1 : 0.5f, [=, this] {
            node().setActive(visible);
            onComplete();
        });
    }

    Tween animation;
};

constexpr UIType kinds[] = {UIType::main, UIType::options, UIType::hotspot, UIType::actNow};

struct Registry : testing::Test, BootedCore {
    Registry()
    {
        registerViews<SlowView>(engine.resources);
        screens.init(nullptr, nullptr);
        for (const UIType kind : kinds)
            registry.assignController(kind, screens.load<Controller<Model, SlowView, I2DUIController>>());
        registry.materialize();
    }

    void request(UIType kind, bool hidesOthers, ScreenOrientation orientation = ScreenOrientation::landscapeLeft)
    {
        send(compose<RequestUI>(kind, std::make_shared<Model>(), hidesOthers, 0.0f, orientation));
    }

    void dismiss(UIType kind) { send(compose<DismissUI>(kind)); }

    void send(auto draft)
    {
        // Counted before posting, since a message may finish while it is being posted.
        ++unfinished;
        std::move(draft).onCompletion(*this, [this] { --unfinished; }).post();
    }

    bool isVisible(UIType kind) const { return registry.getUIController(kind)->isVisible(); }

    Controller<Model, SlowView> screens;
    // Takes the parent controller by reference, so it has to be declared after it.
    UIRegistry registry{screens, ViewMode::phone};
    int unfinished = 0;
};

TEST_F(Registry, ARequestFinishesOnceItsUIHasAppearedAndWaitsBehindAClosing)
{
    request(UIType::main, false);
    play(0.45);
    EXPECT_FALSE(isVisible(UIType::main));
    play(1);
    EXPECT_TRUE(isVisible(UIType::main));
    // At 1.45 seconds the UI already counts as visible, but its request finishes only between then
    // and 1.6.
    EXPECT_EQ(unfinished, 1);
    play(0.15);
    EXPECT_EQ(unfinished, 0);

    dismiss(UIType::main);
    request(UIType::options, false);
    // The same request twice must not open the UI twice or block the queue: the stack printed
    // below lists it once.
    request(UIType::options, false);
    play(0.4);
    EXPECT_FALSE(registry.getUIController(UIType::options)->isMaterialized());
    play(0.2);
    EXPECT_FALSE(registry.getUIController(UIType::main)->isMaterialized());
    // Of the three messages, the closing and one request are done by 0.6 seconds; one still waits
    // for the UI to appear.
    EXPECT_EQ(unfinished, 1);

    bool isOpenButUnseen = false;
    const auto read = [&](GetUIStatus& status) { isOpenButUnseen = status.active && !status.visible; };
    compose<GetUIStatus>(UIType::options).onCompletion(*this, read).post();
    EXPECT_TRUE(isOpenButUnseen);
    EXPECT_EQ(registry.printShowStack(), "<b>Options</b>\n   True\n\n");
}

TEST_F(Registry, TheScreenTurnsBackWhenTheLastUIThatTurnedItHasGone)
{
    request(UIType::options, false, ScreenOrientation::portrait);
    request(UIType::actNow, false, ScreenOrientation::portrait);
    dismiss(UIType::options);
    play(2);
    // The first UI has gone, but the second asked for portrait too, so the screen must not turn
    // back yet.
    EXPECT_EQ(engine.ports.window->orientation(), ScreenOrientation::portrait);
    dismiss(UIType::actNow);
    play(1);
    EXPECT_EQ(core().globalState.orientation.value(), Orientation::landscapeLeft);
    EXPECT_EQ(engine.ports.window->orientation(), ScreenOrientation::landscapeLeft);
}

TEST_F(Registry, InAnyOrderEveryMessageFinishesAndWhatShouldShowDoes)
{
    // The expected state, oldest first. The order matters because a UI can be hidden only by one
    // opened after it.
    struct Open {
        UIType kind;
        bool hidesOthers;
    };
    std::vector<Open> open;
    // The fixed seed and an engine defined exactly by the C++ standard give the same sequence on
    // each run, so a failing round can be repeated.
    std::minstd_rand random(7);
    auto& viewMode = core().globalState.viewMode;

    for (int round = 0; round < 120; ++round) {
        for (int step = 0; step < 4; ++step) {
            const UIType kind = kinds[random() % std::size(kinds)];
            const auto choice = random() % 12;
            if (choice == 0) {
                viewMode = viewMode.value() == ViewMode::phone ? ViewMode::vr : ViewMode::phone;
            } else if (choice == 1) {
                send(compose<ExitLocation>());
                open.clear();
            } else if (std::erase_if(open, [kind](const Open& ui) { return ui.kind == kind; })) {
                dismiss(kind);
            } else {
                open.push_back({kind, choice % 2 == 0});
                request(kind, open.back().hidesOthers);
            }
            // Waits of 0, 20 or 40 frames let messages arrive in the middle of earlier animations.
            frames(int(random() % 3 * 20));
        }
        play(4);

        ASSERT_EQ(unfinished, 0) << "round " << round;
        for (const UIType kind : kinds) {
            const auto place = std::ranges::find(open, kind, &Open::kind);
            const bool shouldShow = viewMode.value() == ViewMode::phone && place != open.end()
                && std::none_of(place + 1, open.end(), [](const Open& later) { return later.hidesOthers; });
            ASSERT_EQ(isVisible(kind), shouldShow) << "round " << round;
            // Hidden UIs stay materialized, also outside phone mode; only closing or leaving the
            // location ends that.
            ASSERT_EQ(registry.getUIController(kind)->isMaterialized(), place != open.end()) << "round " << round;
        }
    }
}

} // namespace
} // namespace Kesto::Testing
