/*
 * Declares the season pass screen and the state it keeps between calls. The current tab and the
 * layer map work as a pair: SetLayer finds the layer to close and the one to open through them.
 * The widget pointers stay null until InitReference has run, so Enable, Disable and SetLayer may
 * be called only after it.
 */
#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <map>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Label;
}
class PremiumPassPurchaseLayer;
class SwitchButton;

// The season pass: the season's name and days left, the pass level with its experience bar, the
// reward and quest tabs with their red dots, the premium pass's layer and the way to the season's
// character on the character select screen.
class USeasonPassUI : public UBaseSubUI
{
public:
    // The values are the keys of the layer map; a new tab needs an entry there before SetLayer may
    // be given its value.
    enum class eLayerType
    {
        Reward = 0,
        Quest = 1,
    };
    static constexpr const char* kContentsPath = "MainContentBox/ContentsRect";
    // InitReference looks the children up by these names, so a renamed or moved object in the
    // layout needs the same change here.
    static constexpr const char* kRewardLayerPath = "MainContentBox/ContentsRect/RewardLayer";
    static constexpr const char* kQuestLayerPath = "MainContentBox/ContentsRect/QuestLayer";
    static constexpr const char* kPassButtonPath = "MainContentBox/ButtonRect/Btn_Pass";
    static constexpr const char* kRewardTabPath = "MainContentBox/ButtonRect/Btn_Reward";
    static constexpr const char* kQuestTabPath = "MainContentBox/ButtonRect/Btn_Quest";
    static constexpr const char* kExpFillPath = "MainContentBox/ExpProgress/Img_Fill";
    static constexpr const char* kExpTextPath = "MainContentBox/ExpProgress/Text_Exp";
    static constexpr const char* kLevelTextPath = "MainContentBox/ExpProgress/Img_Level/Text_Level";
    static constexpr const char* kPremiumPath = "PremiumPassPurchaseLayer";
    static constexpr const char* kCharacterPath = "Btn_Character";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // Without isForce a call for the current tab is ignored; with it the layer is closed and
    // opened again.
    void SetLayer(eLayerType type, bool isForce);
    eLayerType LayerType() const { return _layerType; }

protected:
    void OnRefresh() override;

private:
    void OnChangedPassExp();
    void RefreshTabBadge(eAttentionType type, bool isOn);

    // Not reset on closing, so the screen opens again on the tab last shown.
    eLayerType _layerType = eLayerType::Reward;
    // Points to layers found among the children; the map does not own them.
    std::map<eLayerType, UBaseSubUI*> _layerDic;
    engine::ui::Label* windowName = nullptr;
    engine::ui::Label* periodText = nullptr;
    SwitchButton* rewardLayerButton = nullptr;
    SwitchButton* questLayerButton = nullptr;
    engine::ui::Label* charNameText = nullptr;
    engine::ui::Label* _rewardText = nullptr;
    engine::ui::Label* _questText = nullptr;
    engine::ui::Label* _purchaseText = nullptr;
    engine::RectTransform* _expProgressImg = nullptr;
    // Size of the full experience bar, read once; a zero-progress bar is this size with its width
    // scaled to 0.
    engine::Vector2 _sizeDelta;
    engine::ui::Label* _expText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    PremiumPassPurchaseLayer* _premiumPassPurchaseLayer = nullptr;
    engine::GameObject* _questTabBage = nullptr;
    engine::GameObject* _rewardTabBage = nullptr;
    // Made once in InitReference and kept through Disable, so the dots stay current while the
    // screen is hidden.
    engine::Connection _attention;
    // Lives from Enable to Disable.
    engine::Connection _exp;
};
