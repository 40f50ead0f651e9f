#pragma once

#include "core/TSingletonMono.h"
#include "flow/FlowEnums.h"

#include <deque>
#include <optional>
#include <string>

class ToastView;

// Short messages over the game: the copied user id, coupon results, a missing ad, a linked account.
// Each is logged and shown by the view for its length of unscaled time; the next waits its turn.
class ToastMessageManager : public TSingletonMono<ToastMessageManager>
{
public:
    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;

    void ShowToastMessage(const std::string& message, eToastLength time);
    // The view that draws them; none shows nothing but the log line.
    void SetView(ToastView* view) { _view = view; }
    // The toast on screen now.
    std::optional<std::string> CurrentToast() const;
    std::size_t QueuedCount() const { return _queue.size(); }

protected:
    void OnInitialize() override { IsLoad = true; }
    void Update() override;

private:
    struct Toast
    {
        std::string message;
        eToastLength length;
    };
    void ShowNext();

    ToastView* _view = nullptr;
    std::deque<Toast> _queue;
    std::optional<Toast> _current;
    double _shownFor = 0.0;
};
