/*
 * Checks the logger from its line format to its behaviour under several threads, and then the ring
 * buffer. Logger settings are static, so the fixture resets them around each test. The lines
 * written are read through a CapturedLog. A message passes the level filter first and is formatted
 * only then, and a failure to format becomes a log line instead of an exception.
 */
#include "kernel/VLogger.h"

#include "kernel/CircularBuffer.h"
#include "support/CapturedLog.h"

#include <gmock/gmock.h>

#include <thread>

namespace Kesto {

namespace {

struct Logger : testing::Test {
    // The log is already capturing here, since members are built before this body runs; likewise
    // the destructor resets before the log is gone.
    Logger() { VLogger::reset(); }
    ~Logger() override { VLogger::reset(); }

    Testing::CapturedLog log;
};

using LoggerThreaded = Logger;

// Reveals whether a message was formatted, as that would throw.
struct Unprintable {
    std::string toString() const { throw std::runtime_error("no text"); }
};

} // namespace

TEST_F(Logger, WritesTheFixedLine)
{
    VLogger::info(LogCategory::mvc, "{0} and {1}", 1, "{2}");
    VLogger::trace(LogCategory::ui, TraceOverride{true}, "forced");

    const std::string time = R"(\[[01][0-9]/[0-3][0-9] (0[1-9]|1[0-2]):[0-5][0-9]:[0-6][0-9]\.[0-9]{3}\])";
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_THAT(log.lines()[0], testing::MatchesRegex("- Kesto " + time + R"( \(MVC\) \[Info\]: 1 and \{2\})"));
    EXPECT_THAT(log.lines()[1], testing::MatchesRegex("! Kesto " + time + R"( \(UI\) \[Trace\]: forced)"));
}

TEST_F(Logger, ALongMessageGivesItsStartAndItsLength)
{
    // The cut falls inside the first "é".
    VLogger::info(
        LogCategory::network, "Reply: {0}", std::string(4088, 'a') + "\u00E9\u00E9" + std::string(100'000, 'b'));
    const std::string line = log.lines().at(0);
    EXPECT_LT(line.size(), 4200u);
    // "Reply: " and the 4088 letters make 4095 bytes, and the first é covers the next two. A limit
    // of 4096 would split it, so the cut moves back to the last "a". The whole message has 7 +
    // 4088 + 4 + 100,000 = 104,099 bytes.
    EXPECT_TRUE(line.ends_with("a\u2026 (104,099 bytes)")) << line.substr(line.size() - 40);
}

TEST_F(Logger, FiltersByLevelAndCategoryWithoutFormatting)
{
    VLogger::debug(LogCategory::core, "{0}", Unprintable());
    // Had the message been formatted, the failure would have left a line of its own.
    EXPECT_TRUE(log.lines().empty());

    VLogger::overrideCategory(LogCategory::content, LogLevel::error);
    EXPECT_FALSE(VLogger::canLog(LogCategory::content, LogLevel::warning));
    EXPECT_TRUE(VLogger::canLog(LogCategory::content, LogLevel::error));
    EXPECT_TRUE(VLogger::canLog(LogCategory::audio, LogLevel::info));
    // For a category, none lifts the override and the general level applies again. As the active
    // level below, it silences even direct messages.
    VLogger::overrideCategory(LogCategory::content, LogLevel::none);
    EXPECT_TRUE(VLogger::canLog(LogCategory::content, LogLevel::info));

    VLogger::setActiveLevel(LogLevel::none);
    EXPECT_TRUE(log.contains("VLogger setting Level: Info -> None"));
    EXPECT_FALSE(VLogger::canLog(LogCategory::temp, LogLevel::direct));
}

TEST_F(Logger, NeverThrowsAtItsCaller)
{
    // The format asks for two arguments and gets one.
    VLogger::info(LogCategory::core, "{0} {1}", 1);
    VLogger::info(LogCategory::core, "value {0}", Unprintable());

    EXPECT_TRUE(log.lines().at(0).starts_with("Exception generating log message (\"{0} {1}\"): "));
    EXPECT_TRUE(log.lines().at(1).ends_with("(Core) [Error]: Exception creating log message: value {0}"));
}

TEST_F(LoggerThreaded, KeepsEachThreadsLinesInOrderOnEitherPath)
{
    constexpr int linesPerThread = 200;
    VLogger::enableMessageBuffer(10);
    for (const bool isDirect : {true, false}) {
        // A new capture for each round, so the numbering can start again from 0.
        const Testing::CapturedLog round;
        VLogger::useSystemLogging(isDirect);
        {
            std::vector<std::jthread> threads;
            for (const char name : {'a', 'b', 'c'}) {
                threads.emplace_back([name] {
                    for (int line = 0; line < linesPerThread; ++line)
                        VLogger::error(LogCategory::test, "#{0}{1}", name, line);
                });
            }
            // Changes the setting while the threads may still be logging. Errors pass the filter
            // before and after, so no line may be lost.
            VLogger::overrideCategory(LogCategory::test, LogLevel::error);
        }
        // The threads were joined at the end of the block, but on the indirect path their lines
        // may still be waiting.
        VLogger::flush();

        std::array<int, 3> next{};
        for (const std::string& line : round.lines()) {
            // Lines without a mark, such as notices of changed settings, are passed over. In
            // "#b17" the letter picks the counter of thread b, which must stand at 17 and then
            // moves on, so a lost, doubled or swapped line fails.
            if (const auto mark = line.find('#'); mark != line.npos) {
                ASSERT_EQ(std::stoi(line.substr(mark + 2)), next.at(line[mark + 1] - 'a')++);
            }
        }
        EXPECT_EQ(next, (std::array{linesPerThread, linesPerThread, linesPerThread}));
    }
    // Both rounds log 1200 messages in all, of which the buffer keeps 10.
    EXPECT_EQ(VLogger::bufferedMessages().size(), 10u);
}

TEST(CircularBuffer, OverwritesTheOldest)
{
    EXPECT_THROW(CircularBuffer<int>(1), std::out_of_range);

    CircularBuffer<char> buffer(3);
    buffer.append('a');
    EXPECT_EQ(buffer.debugString(), "[0,1]: a (null) (null) ");
    for (const char element : {'b', 'c', 'd'})
        buffer.append(element);
    // "d" took the slot of "a", so index 0 now means the oldest element left, "b", although it
    // lies in the second slot.
    EXPECT_EQ(buffer[0], 'b');
    EXPECT_EQ(buffer.debugString(), "[1,1]: d b c ");
    EXPECT_THROW(buffer[3], std::out_of_range);
    buffer.clear();
    EXPECT_EQ(buffer.length(), 0u);
}

} // namespace Kesto
