#pragma once

#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Label;
}

// Over the bless screen: the VIP level that watched ads give, its bonuses and the ads still to
// watch for the next level.
class UBlessUI_VIPTipLayer : public UBaseSubUI
{
public:
    static constexpr const char* kLevelPath = "Text_VIPLevel";
    static constexpr const char* kExpPath = "Img_Progress/Text_Exp";
    static constexpr const char* kFillPath = "Img_Progress/Img_Fill";
    static constexpr const char* kAttackPath = "InformationLayer/Text_AttackDamageText";
    static constexpr const char* kHPPath = "InformationLayer/Text_HPText";

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // The VIP level and its bonuses on three labels (the bless screen writes its own the same way).
    static void DrawVIP(engine::ui::Label& level, engine::ui::Label& attack, engine::ui::Label& hp);

protected:
    void OnRefresh() override;

private:
    void DrawVIP();
    void DrawExp();

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _vipLevelText = nullptr;
    engine::ui::Label* _vipExpText = nullptr;
    engine::RectTransform* _progressFillImg = nullptr;
    engine::Vector2 _fullSize;
    engine::ui::Label* _vipAttackDamageRateText = nullptr;
    engine::ui::Label* _vipHPRateText = nullptr;
    engine::ui::Label* _descripbeText = nullptr;
    engine::Connection _vipLevel;
    engine::Connection _vipExp;
};
