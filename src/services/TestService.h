#pragma once

#include "services/Service.h"

namespace Kesto::Services {

/// Answers the self-test requests, which exercise the request framework and the work queues.
class TestService final : public Service {
public:
    class TestOnceRequest : public RequestOf<TestOnceRequest, ServiceName::test> {
    public:
        explicit TestOnceRequest(std::string outputString);

        const std::string outputString;
    };

    /// Fills a square grid from one corner: each cell gets x + y + 1 and goes on to its two neighbours.
    class WavefrontTestRequest : public RequestOf<WavefrontTestRequest, ServiceName::test> {
    public:
        enum class Mode { recursive, workQueue, workPool };
        friend constexpr auto enumNames(Mode) { return nameTable({"Recursive", "WorkQueue", "WorkPool"}); }

        WavefrontTestRequest(Mode, int width);

        std::uint32_t cell(int x, int y) const { return array[indexOf(x, y)]; }
        std::string arrayStringRep() const;

        const Mode mode;
        const int width;

    private:
        friend class TestService;

        std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

        std::vector<std::atomic<std::uint32_t>> array;
        std::atomic<std::size_t> cellsLeft;
    };

    explicit TestService(Manager&);

private:
    using Wavefront = std::shared_ptr<WavefrontTestRequest>;

    void registerEndpointHandlers() override;
    bool handleTestOnceRequest(const std::shared_ptr<TestOnceRequest>&);
    bool handleWavefrontTestRequest(const Wavefront&);

    void processCell(const Wavefront&, WorkQueue* ownQueue, int x, int y);
    void continueWith(const Wavefront&, WorkQueue* ownQueue, int x, int y);

    /// Kept here and not in the request, which could otherwise die on its own thread and have to join it.
    std::unordered_map<Wavefront, WorkQueue> wavefrontQueues;
};

} // namespace Kesto::Services
