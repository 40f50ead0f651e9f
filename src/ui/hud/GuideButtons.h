#pragma once

#include "flow/GuideButtonLink.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Selectable;
}

// The buttons the tutorial locks until their guide starts, as the game UI holds them. The hint
// line goes to whoever shows slide-in notices; until one is set, no hint shows.
class GuideButtons final : public GuideButtonLink
{
public:
    bool LockButton(const std::string& path, std::function<void()> onPressedDown) override;
    void UnlockButton(const std::string& path) override;
    void RestoreButton(const std::string& path) override;
    bool CanShowNotice() const override { return _canShowNotice && _canShowNotice(); }
    void ShowNotice(const std::string& text) override
    {
        if (_showNotice)
            _showNotice(text);
    }

    void SetNotices(std::function<bool()> canShow, std::function<void(const std::string&)> show)
    {
        _canShowNotice = std::move(canShow);
        _showNotice = std::move(show);
    }

private:
    static engine::ui::Selectable* Find(const std::string& path);

    std::function<bool()> _canShowNotice;
    std::function<void(const std::string&)> _showNotice;
};
