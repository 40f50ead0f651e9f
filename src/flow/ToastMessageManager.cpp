/*
 * Shows queued messages one at a time: a new message goes to the back of the queue and is shown at
 * once only when none is on screen, and the frame update moves on to the next when its time is up.
 */
#include "flow/ToastMessageManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "flow/ToastView.h"

void ToastMessageManager::ShowToastMessage(const std::string& message, eToastLength time)
{
    engine::Log::Info("toast: {}", message);
    _queue.push_back({message, time});
    if (!_current)
        ShowNext();
}

std::optional<std::string> ToastMessageManager::CurrentToast() const
{
    return _current ? std::optional<std::string>(_current->message) : std::nullopt;
}

void ToastMessageManager::ShowNext()
{
    _current.reset();
    _shownFor = 0.0;
    if (_queue.empty())
    {
        if (_view != nullptr)
            _view->HideToast();
        return;
    }
    // The toast leaves the queue as it becomes current, so the queue holds waiting ones only.
    _current = std::move(_queue.front());
    _queue.pop_front();
    if (_view != nullptr)
        _view->ShowToast(_current->message, _current->length);
}

void ToastMessageManager::Update()
{
    if (!_current)
        return;
    // Unscaled: a paused game still lets a toast go.
    _shownFor += engine::Time::unscaledDeltaTime();
    if (_shownFor >= (_current->length == eToastLength::Long ? kLongSeconds : kShortSeconds))
        ShowNext();
}
