/*
 * These tests follow requests from sending to completion: how one finds its service and handler,
 * which errors it ends with when that fails, and on which queue and in what order its callbacks
 * run. They use the small requests of the test service, a service defined here that throws, and
 * the product catalogue. Services are added while the core runs, and the first one added under a
 * name stays, so a test must check for a missing service before it adds one.
 */
#include "ServicesTest.h"
#include "app/TestHarness.h"
#include "services/ECommerceService.h"
#include "services/Manager.h"
#include "services/TestService.h"

namespace Kesto::Testing {
namespace {

using namespace Services;
using TestOnce = TestService::TestOnceRequest;
using Wavefront = TestService::WavefrontTestRequest;
using RequestThreaded = ServicesTest;

struct Explosive : RequestOf<Explosive, ServiceName::eCommerce> {};

struct ThrowingService : Service {
    explicit ThrowingService(Manager& manager)
        : Service(ServiceName::eCommerce, manager)
    {
    }

    void registerEndpointHandlers() override
    {
        // Both handlers take the same request type, so the second registration is refused and
        // logged. The first stays in force, which is why the test sees the exception and not a
        // success.
        registerEndpointHandler(&ThrowingService::explode);
        registerEndpointHandler(&ThrowingService::succeed);
    }

    bool explode(const std::shared_ptr<Explosive>&) { throw std::runtime_error("bang"); }
    bool succeed(const std::shared_ptr<Explosive>&) { return true; }
};

template<typename Type>
void addRunningService()
{
    auto service = std::make_unique<Type>(*core().serviceManager);
    service->transitionToState(LifecycleState::running);
    core().serviceManager->addService(std::move(service));
}

TEST_F(RequestThreaded, CompletesOnTheNamedQueueAfterItsCancelCallbackAndNeverForADeadOwner)
{
    const auto orphan = TestOnce::make("orphan");
    // The temporary owner is gone when this statement ends, so the callback must be dropped,
    // though the request itself still finishes.
    orphan->send(Owner(), [](TestOnce&) { ADD_FAILURE(); });

    Lines calls;
    const auto request = TestOnce::make("hello");
    const auto dependent = TestOnce::make("next");
    dependent->onCompletion(&core().mainQueue, *this, [&](TestOnce&) { calls.push_back("dependent"); });
    // The dependent request is not sent by the test; finishing the first request sets it going.
    request->addDependentRequest(dependent);
    // The cancel does not stop this request, which still delivers its output. Its callback has to
    // come before the completion, hence the order expected below.
    request->cancel(core().mainQueue, {*this, [&] { calls.push_back("cancel"); }});
    EXPECT_EQ(request->lifespanString(), "(unfinished)");
    request->send(*this, [&](TestOnce& done) {
        EXPECT_TRUE(core().mainQueue.isCurrentThread());
        calls.push_back(done.outputString);
    });

    ASSERT_TRUE(waitUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (Lines{"cancel", "hello", "dependent"}));
    EXPECT_TRUE(orphan->isFinished());
    EXPECT_GE(request->lifespan(), request->processingTime());

    // A cancel after the end still calls back, once the frames have run the main queue.
    request->cancel(core().mainQueue, {*this, [&] { calls.push_back("late"); }});
    frames();
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(RequestThreaded, WhatCannotBeHandledFinishesWithAnError)
{
    const auto unrouted = complete(ECommerceService::GetProductsRequest::make());
    EXPECT_EQ(errorOf(unrouted), "Service not found: ECommerce");
    EXPECT_EQ(unrouted->processingTime(), -1);

    // A derived type has no handler of its own and must not fall back on that of its base. The
    // template argument is spelled out below so that the pointer is passed as one to the base.
    struct Special : TestOnce {
        using TestOnce::TestOnce;
    };
    EXPECT_TRUE(errorOf(complete<TestOnce>(std::make_shared<Special>("")))
                    .starts_with("Endpoint not found for request type: "));

    // Both services go by the name ECommerce. The first keeps it and the second is logged as a
    // duplicate, so the request reaches the throwing handler.
    addRunningService<ThrowingService>();
    addRunningService<ECommerceService>();
    const auto exploded = complete(Explosive::make());
    EXPECT_EQ(errorOf(exploded), "Exception thrown handling request ThrowingService: bang");
    EXPECT_TRUE(exploded->error->exception);
    EXPECT_EQ(log.count("Attempt to register more than handler for endpoint"), 1);
    EXPECT_EQ(log.count("Attempt to register service more than once: ECommerce"), 1);

    // The format asks for argument 1 while only argument 0 is given, and the message must say so
    // instead of throwing.
    EXPECT_EQ(ServiceError("{1}", 0).message, "Invalid ServiceError message format: {1}");
}

TEST_F(RequestThreaded, TheCatalogueAnswersWithItsErrorAndTurnsAPayloadIntoProducts)
{
    addRunningService<ECommerceService>();
    EXPECT_EQ(
        errorOf(complete(ECommerceService::GetProductsRequest::make())), "ECommerce API integration not implemented");

    auto payload = QKContent::ProductDataModel::simulateProducts(3);
    const auto request = ECommerceService::GetProductsRequest::make();
    // The payload is handed over directly, as a request that is sent ends with the error above.
    // The second pass uses the same products and differs only in its apiError.
    ECommerceService::processDataModel(*request, payload);
    EXPECT_EQ(request->productMap.size(), 3u);
    payload.apiError = {"closed"};
    ECommerceService::processDataModel(*request, payload);
    EXPECT_EQ(errorOf(request), "Error requesting product info: closed");
}

TEST_F(RequestThreaded, TheSelfTestLogsItsResults)
{
    server.route("/data", Sample::Reply{.body = std::string(1234, 'x')});
    TestHarness::logRawData(*complete(
        StorageService::RawDataRequest::make(assetAt("/data", "a.jpg"), StorageService::DataCacheMode::updateOnly)));
    TestHarness::logTestOnce(*complete(TestOnce::make("hello")));
    TestHarness::logWavefront(*complete(Wavefront::make(Wavefront::Mode::workPool, 3)));
    // This one is never sent, so it logs as unfinished, with no time per unit.
    TestHarness::logWavefront(*Wavefront::make(Wavefront::Mode::recursive, 2));
    for (const char* line : {"RawDataRequest finished with content length: 1,234",
             "Core Test Once completion (\"hello\") called for request: <TestOnceRequest [",
             "Wavefront (WorkPool) [3,3] = 5 completed in ", "completed in (unfinished) (N/A / unit)."})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(RequestThreaded, AWavefrontHasFilledEveryCellWhenItFinishes)
{
    for (const auto mode : {Wavefront::Mode::recursive, Wavefront::Mode::workQueue, Wavefront::Mode::workPool}) {
        EXPECT_EQ(complete(Wavefront::make(mode, 1))->arrayStringRep(), "[     1]\n");
        EXPECT_EQ(complete(Wavefront::make(mode, 2))->arrayStringRep(), "[     1][     2]\n[     2][     3]\n");

        const auto wide = complete(Wavefront::make(mode, 40));
        EXPECT_EQ(wide->arrayStringRep(), "[Matrix too big]\n");
        // A cell holds column + row + 1, so the last one, index 1599, is 39 + 39 + 1 = 79. The
        // cells are read one by one because the text form gives up on a matrix this wide.
        for (int index = 0; index < 40 * 40; ++index)
            ASSERT_EQ(wide->cell(index % 40, index / 40), index % 40 + index / 40 + 1u);
    }
}

TEST_F(RequestThreaded, ACoreCanEndWhileWavefrontsRun)
{
    // Nothing waits for these two, of 90,000 cells each, so the shutdown can meet them at work.
    // The new core must then answer as usual.
    for (const auto mode : {Wavefront::Mode::workQueue, Wavefront::Mode::workPool})
        Wavefront::make(mode, 300)->send();
    complete(TestOnce::make("both have begun"));
    shutDown();

    connect();
    EXPECT_FALSE(complete(TestOnce::make("again"))->error);
}

} // namespace
} // namespace Kesto::Testing
