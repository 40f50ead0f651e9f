#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The account deletion popup: the player holds the delete button for more than 5 seconds while a
// bar fills (releasing early drains it twice as fast), then confirms once more. The save and the
// account go together; a failure is shown, the save kept, and the player may try again.
class UDeleteAccountUI : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "Image_Title/Text";
    static constexpr const char* kWarning = "Text_WarningText";
    static constexpr const char* kDescribe = "ProgressLayer/Text_Describe";
    static constexpr const char* kFill = "ProgressLayer/Img_Progress/Img_Fill";
    static constexpr const char* kDelete = "Btn_Delete";
    static constexpr const char* kCancel = "Btn_Cancel";
    static constexpr const char* kConfirm = "ConfirmLayer";
    static constexpr const char* kConfirmText = "ConfirmLayer/Text_Confirm";
    static constexpr const char* kConfirmYes = "ConfirmLayer/Btn_Yes";
    static constexpr const char* kConfirmNo = "ConfirmLayer/Btn_No";
    static constexpr const char* kError = "Text_Error";
    static constexpr float kHoldSeconds = 5.0f;
    static constexpr std::int32_t kConfirmKey = 39506;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    float ElapsedPressTime() const { return _elapsedPressTime; }
    bool IsDeleteStart() const { return _isDeleteStart; }

protected:
    void OnRefresh() override;
    void Update() override;

private:
    void SetProgress(float amount);
    void OnDeleteAccount();
    void OnDeleteEnded(bool deleted);

    engine::ui::Image* _progressImg = nullptr;
    float _fullWidth = 0.0f;
    float _elapsedPressTime = 0.0f;
    bool _isPressed = false;
    bool _isDeleteStart = false;
};
