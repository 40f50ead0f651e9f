/*
 * Takes a coupon code, submits it and reports the outcome. The field's change event drives the
 * look and the interactivity of the submit button; a click sends the text to the player's coupon
 * data, and the answer selects the toast. InitReference must run before Enable, which uses the
 * stored field and button.
 */
#include "ui/screens/account/CouponLayer.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/ToastMessageManager.h"
#include "player/Player.h"
#include "player/PlayerCoupon.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/TextField.h"

namespace
{
constexpr std::int32_t kTitleKey = 187;
constexpr std::int32_t kPlaceholderKey = 188;
constexpr std::int32_t kSubmitKey = 110;
constexpr std::int32_t kCancelKey = 1129;
} // namespace

void CouponLayer::InitReference()
{
    _inputField = &Require<TextField>(kField);
    // Bound to the value change, so despite its name OnEndEdit runs while the text is being
    // edited, not just at the end.
    _inputField->onValueChanged.Add([this](const std::string& text) { OnEndEdit(text); });
    _submitButton = &Require<SwitchButton>(kSubmit);
    _submitButton->onClick.Add([this] { OnClickSubmit(); });
    Require<engine::ui::Button>(kCancel).onClick.Add([this] { StepBackLayer(); });
}

void CouponLayer::Enable()
{
    Refresh();
    _submitButton->SetImage(false);
    _inputField->SetText("");
    gameObject().SetActive(true);
}

void CouponLayer::Disable()
{
    gameObject().SetActive(false);
}

// Typing a first character turns the button on; deleting the last one turns it off again.
void CouponLayer::OnEndEdit(const std::string& text)
{
    _submitButton->SetInteractable(!text.empty());
    _submitButton->SetImage(!text.empty());
}

void CouponLayer::OnClickSubmit()
{
    const eCouponResult result =
        Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode(_inputField->text());
    // Results not named here fall through to the no-coupon message.
    const std::int32_t key = result == eCouponResult::Possible        ? kRedeemedKey
                             : result == eCouponResult::Used          ? kUsedKey
                             : result == eCouponResult::DateException ? kExpiredKey
                             : result == eCouponResult::Unavailable   ? kUnreachableKey
                                                                      : kNoCouponKey;
    ToastMessageManager::Instance().ShowToastMessage(LocalizingManager::GetLocalizing(key),
                                                     eToastLength::Short);
    // After a failure the layer stays open with the text in place, so the player can correct it.
    if (result == eCouponResult::Possible)
        StepBackLayer();
}

void CouponLayer::OnRefresh()
{
    Require<engine::ui::Label>(kTitle).SetText(LocalizingManager::GetLocalizing(kTitleKey));
    Require<engine::ui::Label>(kPlaceholder).SetText(LocalizingManager::GetLocalizing(kPlaceholderKey));
    // The std::string is needed to join the two: a const char* and a literal cannot be added. The
    // path becomes Btn_Submit/Text.
    Require<engine::ui::Label>(std::string(kSubmit) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kSubmitKey));
    Require<engine::ui::Label>(std::string(kCancel) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kCancelKey));
}
