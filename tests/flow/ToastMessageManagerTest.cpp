/*
 * Queues two toasts back to back and steps frames to check when the second replaces the first. The
 * fixture installs a recording view and a capturing log sink before each test and puts the earlier
 * sink back afterwards.
 */
#include "FlowWorld.h"
#include "support/EngineFixture.h"

namespace
{

class ToastTest : public testing_support::EngineFixture
{
protected:
    ToastTest()
    {
        previous =
            engine::Log::SetSink([this](engine::Log::Level, std::string_view m) { log.emplace_back(m); });
        ToastMessageManager::Instance().SetView(&view);
    }
    // The sink lambda writes to this fixture's log, so it is replaced here, before the members are
    // destroyed.
    ~ToastTest() override { engine::Log::SetSink(std::move(previous)); }

    flow_test::RecordingToastView view;
    std::vector<std::string> log;
    engine::Log::Sink previous;
};

// Toasts in a row are shown one after the other, each for its length, and each leaves a log line.
TEST_F(ToastTest, ToastsQueueAndEachIsShownForItsLength)
{
    ToastMessageManager& toasts = ToastMessageManager::Instance();
    toasts.ShowToastMessage("copied", eToastLength::Short);
    toasts.ShowToastMessage("계정 연결 성공!", eToastLength::Long);
    // The second toast is still waiting: the view has received only the first.
    EXPECT_EQ(view.shown, std::vector<std::string>{"copied"});
    EXPECT_EQ(toasts.CurrentToast(), "copied");
    Frames(119); // just under 2 s
    EXPECT_EQ(toasts.CurrentToast(), "copied");
    // 121 frames at 60 per second are just over 2 s, so the first toast has expired.
    Frames(2);
    EXPECT_EQ(toasts.CurrentToast(), "계정 연결 성공!");
    Frames(211);
    EXPECT_FALSE(toasts.CurrentToast());
    EXPECT_EQ(view.shown, (std::vector<std::string>{"copied", "계정 연결 성공!"}));
    EXPECT_EQ(log, (std::vector<std::string>{"toast: copied", "toast: 계정 연결 성공!"}));
}

} // namespace
