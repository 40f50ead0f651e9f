/*
 * Checks that a replaced log sink gets a message's level and its finished text.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

TEST(Log, SinkReceivesLevelAndFormattedText)
{
    std::vector<std::pair<Log::Level, std::string>> seen;
    auto previous =
        Log::SetSink([&](Log::Level l, std::string_view m) { seen.emplace_back(l, std::string(m)); });
    Log::Warning("table {} row {}", "Stage", 3);
    // The sink refers to `seen`, so it must go before that vector does.
    Log::SetSink(std::move(previous));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, Log::Level::Warning);
    EXPECT_EQ(seen[0].second, "table Stage row 3");
}

} // namespace
} // namespace engine
