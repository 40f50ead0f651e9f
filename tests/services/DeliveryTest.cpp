#include "services/local/Delivery.h"

#include "engine/MainThreadDispatcher.h"
#include "support/EngineFixture.h"

namespace
{

using DeliveryTest = testing_support::EngineFixture;

// An injected delay holds the answer for that much engine time, frame by frame.
TEST_F(DeliveryTest, ADelayedAnswerArrivesAfterItsEngineTime)
{
    services::ServiceConfig::Injection late;
    late.delaySeconds = 0.5;
    bool arrived = false;
    services::Delivery::Post(late, [&] { arrived = true; });
    Frames(25); // 25/60 s
    EXPECT_FALSE(arrived);
    Frames(10);
    EXPECT_TRUE(arrived);
}

} // namespace
