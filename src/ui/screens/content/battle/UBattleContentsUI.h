#pragma once

#include "core/Enums.h"
#include "ui/framework/PanelSlide.h"
#include "ui/framework/UBaseSubUI.h"

#include <map>
#include <vector>

namespace engine::ui
{
class Label;
}
class UBattleContentsElement;

// The main panel's side-mode tab: a row per mode with its level and join, the four entry-key
// counts with their tooltips, the store button, and, once the main quest line is far enough and no
// entry key is left, the promotion of the dungeon packs with its shortcut into the store.
class UBattleContentsUI : public UBaseSubUI
{
public:
    static constexpr std::int64_t kPromoQuestOrder = 37;
    // The info button beside the keys' refill line; it opens the keys' tooltip.
    static constexpr const char* kKeysInfoPath = "Icon_ResetTooltip";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override;
    void LateUpdate() override;
    void OnRedraw();
    const std::vector<UBattleContentsElement*>& Rows() const { return _contentsElementArr; }
    const PanelSlide& Slide() const { return _slide; }

protected:
    void OnRefresh() override;

private:
    void CheckPromo();
    void OnClickStore();
    void OnClickPromoStore();
    void ShowKeyTooltip(eContentsType type);
    void ShowKeysInfoTooltip();
    void ShowInfoTooltip(std::size_t row);

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _keysResetInfoTxt = nullptr;
    std::vector<UBattleContentsElement*> _contentsElementArr;
    std::map<eContentsType, engine::ui::Label*> _contentsKeyTextDictionary;
    engine::ui::Label* _storeText = nullptr;
    // The store button's label (the same word as the promotion's).
    engine::ui::Label* _shopText = nullptr;
    engine::ui::Label* _bubbleText = nullptr;
    engine::GameObject* battlePopup = nullptr;
    engine::GameObject* battleImg = nullptr;
    engine::GameObject* battleBtn = nullptr;
    // Engine time at which the promotion began to show on the open screen; negative when it is not.
    double _promoShownAt = -1.0;
    PanelSlide _slide;
    bool _isOpen = false;
};
