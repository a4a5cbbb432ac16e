/*
 * Checks the life cycle that controllers and their views share. Stub controllers and views write
 * each step into one string under the name of their model, so a single comparison covers both
 * which steps ran and their order. The tests walk a parent and child through init, materialize,
 * dematerialize and deinit, and then try steps out of turn.
 */
#include "presentation/Controller.h"
#include "bus/UIMessages.h"
#include "support/CoreHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

using namespace MVC;

struct TraceModel : Model {
    TraceModel(std::string name, std::string& trace)
        : name(std::move(name))
        , trace(trace)
    {
    }

    void note(const std::string& step) const { trace += name + "." + step + " "; }

    std::string name;
    // A reference to the fixture's string, which is declared before the controller there and so
    // outlives it.
    std::string& trace;
};

struct TracingView : View<TraceModel> {
    void materializeSelf() override { model->note("viewIn"); }
    void dematerializeSelf() override { model->note("viewOut"); }
};

struct TracingController : Controller<TraceModel, TracingView> {
    void initSelf() override
    {
        addListener<Notify::DimBackdrop>([this] { model->note("heard"); });
    }
    void materializeSelf() override { model->note("in"); }
    void dematerializeSelf() override { model->note("out"); }
};

struct Controllers : testing::Test, BootedCore {
    Controllers() { registerViews<TracingView>(engine.resources); }

    std::shared_ptr<Model> model(std::string name) { return std::make_shared<TraceModel>(std::move(name), trace); }

    std::string trace;
    TracingController parent;
};

TEST_F(Controllers, TheTreeHearsMessagesExactlyWhileMaterialized)
{
    parent.init(model("a"), nullptr);
    const Handle<Node> childView = parent.load<TracingController>(model("b")).sceneObject();
    EXPECT_EQ(childView->path(), "TracingPrefab/TracingPrefab");

    post<Notify::DimBackdrop>();
    parent.materialize();
    post<Notify::DimBackdrop>();
    parent.dematerialize();
    parent.dematerialize();
    post<Notify::DimBackdrop>();
    // A controller comes before its view on the way in and after it on the way out, while the
    // parent goes before the child both times. The messages sent before and after leave no trace,
    // nor does the second dematerialize.
    EXPECT_EQ(trace, "a.in a.viewIn b.in b.viewIn a.heard b.heard a.viewOut a.out b.viewOut b.out ");

    const Completion leftBehind(parent.view(), [] {});
    parent.deinit();
    // A completion tied to the view turns false as soon as deinit() returns; the nodes are checked
    // after a frame has passed.
    EXPECT_FALSE(leftBehind);
    frames();
    EXPECT_FALSE(childView);
}

TEST_F(Controllers, StepsOutOfOrderThrowAndAStoredControllerKeepsItsView)
{
    EXPECT_THROW(parent.materialize(), std::runtime_error);
    // A model of the wrong type doesn't throw but leaves both controller and view without one. The
    // controller still counts as initialised, so the next init throws.
    parent.init(std::make_shared<Model>(), nullptr);
    EXPECT_FALSE(parent.model || parent.view().model);
    EXPECT_THROW(parent.init(model("a"), nullptr), std::runtime_error);
    EXPECT_THROW(parent.view().dematerialize(), std::runtime_error);

    const TracingView* view = &parent.view();
    // Storage allows another init and keeps the view, so the pointer taken before must still
    // match.
    parent.prepareForStorage();
    parent.init(model("a"), nullptr);
    EXPECT_EQ(&parent.view(), view);

    struct UnknownView : View<Model> {};
    // This view type was never registered, so there is no template to load it from.
    EXPECT_THROW((parent.load<Controller<Model, UnknownView>>()), std::runtime_error);
}

} // namespace
} // namespace Kesto::Testing
