#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;
class SwitchImage;
class TransformRotator;
class UBlessUI_VIPTipLayer;

// The three 30-minute blessings (gold gain, attack damage, skill cooldown), each started by one
// rewarded ad, with their levels, experience, bonus and minutes left; the VIP level that watched
// ads give; and, once the quest line is far enough, the shortcut to the automatic blessing.
class UBlessUI : public UBaseSubUI
{
public:
    static constexpr std::int64_t kPromoQuestOrder = 15;
    static constexpr std::int64_t kAutoBlessMask = 74;
    static constexpr const char* kAutoBlessCard = "AutoBlessPackageLayer";
    static constexpr const char* kPromoPath = "AutoBless";
    static constexpr const char* kPromoImagePath = "AutoBless/Img_Character";
    static constexpr const char* kPromoBubblePath = "AutoBless/Bubble";
    static constexpr const char* kStorePath = "AutoBless/Bubble/Btn_Store";
    static constexpr const char* kVIPLevelPath = "VIPLayer/InnerLevel/Text_VIPLevel";
    static constexpr const char* kVIPAttackPath = "VIPLayer/Inner/Text_AttackDamageText";
    static constexpr const char* kVIPHPPath = "VIPLayer/Inner/Text_HPText";
    static constexpr const char* kVIPInfoPath = "VIPLayer/Btn_Info";
    static constexpr const char* kTipPath = "VIPTipLayer";
    // Per blessing, in eBlessType order.
    static constexpr std::array<const char*, 3> kElements = {"InformationLayer/GoldElement",
                                                             "InformationLayer/AttackDamageElement",
                                                             "InformationLayer/CooltimeElement"};
    static constexpr std::array<const char*, 3> kButtons = {
        "ButtonLayer/Btn_Gold", "ButtonLayer/Btn_AttackDamage", "ButtonLayer/Btn_Cooltime"};
    static constexpr const char* kAmountPath = "Text_DescribeAmount";
    static constexpr const char* kLevelPath = "Img_Level/Text_Level";
    static constexpr const char* kExpPath = "Img_ExpBG/Text_Amount";
    static constexpr const char* kTimePath = "Obj/Text_Time";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void LateUpdate() override;

    static bool IsActiveBlessState(eBlessType type);
    static std::string GetAdEventNameByBless(eBlessType type);

protected:
    void OnRefresh() override;

private:
    struct Layer
    {
        engine::ui::Label* subject = nullptr;
        engine::ui::Label* describe = nullptr;
        engine::ui::Label* amount = nullptr;
        engine::ui::Label* level = nullptr;
        engine::ui::Label* exp = nullptr;
        engine::ui::Image* expFill = nullptr;
        SwitchButton* button = nullptr;
        SwitchImage* picture = nullptr;
        SwitchImage* background = nullptr;
        TransformRotator* rotator = nullptr;
        engine::ui::Label* time = nullptr;
        engine::GameObject* obj = nullptr;
        // The minutes last written; -99 writes the label at the next late pass.
        std::int32_t minutes = -99;
    };

    void OnClickStart(eBlessType type);
    void OnClickBlessButton(eBlessType type);
    void OnChangedBlessState(eBlessType type);
    void DrawBlessLayer(eBlessType type, bool isActive);
    void DrawVIP();
    void DrawTimes();
    void CheckPromo();
    void OnClickAutoBless();
    Layer& LayerOf(eBlessType type) { return _layers[static_cast<std::size_t>(type)]; }

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _vipLevelText = nullptr;
    engine::ui::Label* _vipAttackDamageRateText = nullptr;
    engine::ui::Label* _vipHPRateText = nullptr;
    SwitchButton* _storeButton = nullptr;
    engine::ui::Label* _storeText = nullptr;
    engine::ui::Label* _bubbleText = nullptr;
    engine::GameObject* autoBless = nullptr;
    engine::GameObject* milaImg = nullptr;
    engine::GameObject* milaBtn = nullptr;
    UBlessUI_VIPTipLayer* _vipTipLayer = nullptr;
    std::array<Layer, 3> _layers;
    // Engine time at which the promotion began to show on the open screen; negative when it is not.
    double _promoShownAt = -1.0;
    std::vector<engine::Connection> _blessStates;
    engine::Connection _vipLevel;
};
