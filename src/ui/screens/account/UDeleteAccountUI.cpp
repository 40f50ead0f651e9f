/*
 * Asks for an account deletion in two steps: a button held for longer than kHoldSeconds, then a
 * confirm box. Pointer events only set _isPressed; Update turns it into _elapsedPressTime and the
 * width of the fill bar, and opens the box. Yes starts the deletion on the network manager, and
 * _isDeleteStart then blocks closing, holding and a second start until OnDeleteEnded clears it.
 */
#include "ui/screens/account/UDeleteAccountUI.h"

#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/NetworkManager.h"
#include "ui/framework/PublicEventButton.h"
#include "ui/framework/UISound.h"

#include <algorithm>

namespace
{
constexpr std::int32_t kTitleKey = 177;
constexpr std::int32_t kWarningKey = 200;
constexpr std::int32_t kWarningMoreKey = 507;
constexpr std::int32_t kDescribeKey = 201;
// The hold button says what it does, not "OK".
constexpr std::int32_t kDeleteKey = 177;
constexpr std::int32_t kCancelKey = 1129;

// The cast is unchecked, so this may be given only objects whose transform is a RectTransform.
engine::RectTransform& RectOf(engine::GameObject& go)
{
    return static_cast<engine::RectTransform&>(go.transform());
}
} // namespace

void UDeleteAccountUI::InitReference()
{
    _progressImg = &Require<engine::ui::Image>(kFill);
    // The width laid out in the scene counts as a full bar, so it must be read before SetProgress
    // first changes it.
    _fullWidth = RectOf(_progressImg->gameObject()).sizeDelta().x;
    auto& button = Require<PublicEventButton>(kDelete);
    button.OnPointerDownEvent.Add([this] { _isPressed = true; });
    button.OnPointerUpEvent.Add([this] { _isPressed = false; });
    // Sliding off the button counts as letting go, so the hold cannot go on with the finger
    // elsewhere.
    button.OnPointerExitEvent.Add([this] { _isPressed = false; });
    Require<engine::ui::Button>(kCancel).onClick.Add([this] { Disable(); });
    Require<engine::ui::Button>(kConfirmYes).onClick.Add([this] { OnDeleteAccount(); });
    Require<engine::ui::Button>(kConfirmNo).onClick.Add([this] { Disable(); });
    gameObject().SetActive(false);
}

void UDeleteAccountUI::Enable()
{
    Refresh();
    if (TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = false;
    // Each opening starts from an empty bar with no press, question or error left from the last
    // one.
    _isPressed = false;
    _elapsedPressTime = 0.0f;
    SetProgress(0.0f);
    Child(kConfirm).SetActive(false);
    Child(kError).SetActive(false);
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void UDeleteAccountUI::Disable()
{
    // A deletion under way is not left half-seen: the popup stays until it answers.
    if (_isDeleteStart)
        return;
    if (TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = true;
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UDeleteAccountUI::SetProgress(float amount)
{
    engine::RectTransform& fill = RectOf(_progressImg->gameObject());
    // Progress is drawn as width, with the height kept. With a full width of 300, an amount of 0.5
    // gives 150, and amounts above 1 stay at 300.
    fill.SetSizeDelta({std::clamp(amount, 0.0f, 1.0f) * _fullWidth, fill.sizeDelta().y});
}

void UDeleteAccountUI::Update()
{
    // The hold freezes while the question is open or a deletion runs, so the bar stays full behind
    // the confirm box.
    if (_isDeleteStart || Child(kConfirm).activeSelf())
        return;
    const float dt = engine::Time::deltaTime();
    if (_isPressed)
    {
        // The cap lies one frame above the hold time; a cap at kHoldSeconds itself would never
        // satisfy the strict comparison below.
        _elapsedPressTime = std::min(_elapsedPressTime + dt, kHoldSeconds + dt);
        SetProgress(_elapsedPressTime / kHoldSeconds);
        // Past the hold, not at it: then one more question.
        if (_elapsedPressTime > kHoldSeconds)
        {
            _isPressed = false;
            Child(kConfirm).SetActive(true);
        }
    }
    else if (_elapsedPressTime > 0.0f)
    {
        // Letting go drains the bar at twice the filling speed: one second of holding is gone
        // after half a second. Pressing again before it is empty continues from what is left.
        _elapsedPressTime = std::clamp(_elapsedPressTime - 2.0f * dt, 0.0f, kHoldSeconds);
        SetProgress(_elapsedPressTime / kHoldSeconds);
    }
}

void UDeleteAccountUI::OnDeleteAccount()
{
    if (_isDeleteStart || !NetworkManager::HasInstance())
        return;
    // Set before the request, so that an answer arriving during the call still clears it in
    // OnDeleteEnded.
    _isDeleteStart = true;
    Child(kConfirm).SetActive(false);
    Child(kError).SetActive(false);
    NetworkManager::Instance().DeleteUser([this](bool deleted) { OnDeleteEnded(deleted); });
}

void UDeleteAccountUI::OnDeleteEnded(bool deleted)
{
    // Cleared for both results, since Disable refuses to close the popup while it is set. After a
    // success nothing else changes here, and the popup is not closed by this method.
    _isDeleteStart = false;
    if (deleted)
        return;
    // The save is kept; the player may hold again.
    _elapsedPressTime = 0.0f;
    SetProgress(0.0f);
    Require<engine::ui::Label>(kError).SetText(
        LocalizingManager::GetLocalizing(NetworkManager::kDeleteFailedKey));
    Child(kError).SetActive(true);
}

void UDeleteAccountUI::OnRefresh()
{
    Require<engine::ui::Label>(kTitle).SetText(LocalizingManager::GetLocalizing(kTitleKey));
    Require<engine::ui::Label>(kWarning).SetText(LocalizingManager::GetLocalizing(kWarningKey) + "\n" +
                                                 LocalizingManager::GetLocalizing(kWarningMoreKey));
    Require<engine::ui::Label>(kDescribe).SetText(LocalizingManager::GetLocalizing(kDescribeKey));
    // The hold button and the Yes button share the delete text, and both ways out share the cancel
    // text, so each pair reads the same.
    Require<engine::ui::Label>(std::string(kDelete) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kDeleteKey));
    Require<engine::ui::Label>(std::string(kCancel) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kCancelKey));
    Require<engine::ui::Label>(kConfirmText).SetText(LocalizingManager::GetLocalizing(kConfirmKey));
    Require<engine::ui::Label>(std::string(kConfirmYes) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kDeleteKey));
    Require<engine::ui::Label>(std::string(kConfirmNo) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kCancelKey));
}
