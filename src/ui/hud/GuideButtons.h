#pragma once

#include "flow/GuideButtonLink.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Selectable;
}

// The buttons the tutorial locks until their guide starts, as the game UI holds them. A locked
// button shows its lock mark (the child kLockMark, where its layout has one), so a tap that only
// hints is expected. The hint line goes to whoever shows slide-in notices; until one is set, no
// hint shows.
class GuideButtons final : public GuideButtonLink
{
public:
    static constexpr const char* kLockMark = "Img_Lock";

    Locked LockButton(const std::string& path, std::function<void()> onPressedDown) override;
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
    static void ShowLockMark(engine::ui::Selectable& button, bool on);

    std::function<bool()> _canShowNotice;
    std::function<void(const std::string&)> _showNotice;
};
