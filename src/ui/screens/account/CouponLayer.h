#pragma once

#include "ui/framework/UBaseSubUI.h"

class SwitchButton;
class TextField;

// The coupon layer of the options panel: a field for a code and a submit button. The outcome is
// told in a toast; a redeemed coupon closes the layer.
class CouponLayer : public UBaseSubUI
{
public:
    static constexpr const char* kField = "InputField_Coupon";
    static constexpr const char* kTitle = "Text_Title";
    static constexpr const char* kPlaceholder = "InputField_Coupon/Text Area/Placeholder";
    static constexpr const char* kCancel = "Btn_Cancel";
    static constexpr const char* kSubmit = "Btn_Submit";
    static constexpr std::int32_t kRedeemedKey = 371;
    static constexpr std::int32_t kExpiredKey = 372;
    static constexpr std::int32_t kUsedKey = 373;
    static constexpr std::int32_t kNoCouponKey = 374;
    static constexpr std::int32_t kUnreachableKey = 39510;

    void InitReference() override;
    // Opens with an empty field and the submit button off.
    void Enable() override;
    void Disable() override;

protected:
    void OnRefresh() override;

private:
    void OnEndEdit(const std::string& text);
    void OnClickSubmit();

    TextField* _inputField = nullptr;
    SwitchButton* _submitButton = nullptr;
};
