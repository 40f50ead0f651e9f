#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The offer of a reward for one rewarded ad: the main character's portrait, a title, a line and
// play or cancel. The caller gives what a reward does, the ad's placement and what a cancel does;
// exactly one of them runs. With the ad pass the reward comes at once and nothing shows. The top
// bar's double speed offers its ad here.
class UAdvertisementUI : public UBaseSubUI
{
public:
    static constexpr const char* kPortraitRect = "PortraitRect";
    static constexpr const char* kPortrait = "PortraitRect/Img_Portrait";
    static constexpr const char* kTitle = "PortraitRect/NameTag/Text_Title";
    static constexpr const char* kDescribe = "PortraitRect/DescBox/Text_Describe";
    static constexpr const char* kPlay = "PortraitRect/Btn_Play";
    static constexpr const char* kCancel = "PortraitRect/Btn_Cancel";
    static constexpr const char* kCancelText = "PortraitRect/Btn_Cancel/Text";

    void InitReference() override;
    // Keeps the actions and the placement (replacing earlier ones) and opens.
    void EnablePortraitAD(std::function<void()> callback, const std::string& adName,
                          std::function<void()> cancelCallback);
    void Enable() override;
    // Runs the cancel action when one is left, then hides.
    void Disable() override;
    void OnClickPlay();
    // The portrait block shows for type 0 only.
    void RedrawRectState(int type);

    const std::string& AdName() const { return _adName; }

protected:
    void OnRefresh() override;
    void OnDestroy() override;

private:
    friend class StoreComponents;
    // The ad paid: the cancel action goes, the reward runs once, the popup closes.
    void OnEvent();

    // Template fields: the title and the line.
    std::int32_t _titleKey = 122;
    std::int32_t _describeKey = 123;

    engine::GameObject* _portraitRectObj = nullptr;
    engine::ui::Image* _portraitImg = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _describeText = nullptr;
    engine::ui::Label* _cancelButtonText = nullptr;
    std::string _adName;
    std::function<void()> _successCallback;
    std::function<void()> _cancelCallback;
};
