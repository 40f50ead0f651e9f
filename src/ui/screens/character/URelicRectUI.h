#pragma once

#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/character/RelicDrawProcessor.h"

#include <vector>

namespace engine::ui
{
class Label;
}
class SwitchButton;
class URelicItemUI;
class URelicUI_Guide;
class URelicUI_ItemDetail;

// The relic tab of the character panel: the seven relic slots, one per relic kind, the school
// credits, how many relics are found, the draw of a new relic with its price and the relic guide.
// A slot opens its kind's detail panel; every change is written into the save and committed 1.5 s
// later, with the combat power updated.
class URelicRectUI : public UBaseSubUI
{
public:
    static constexpr const char* kDraw = "ButtonsRect/Btn_FindRelics";
    static constexpr const char* kGuideButton = "ButtonsRect/Btn_Guide";
    static constexpr const char* kDetail = "DetailRect";
    static constexpr const char* kGuide = "GuideRect";
    static constexpr const char* kSlots = "ElementsItemsRect";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override { Disable(); }
    void Redraw();
    // The draw button: pays and draws when the credits allow, else the lack notice.
    void OnClickDraw();
    RelicDrawProcessor& DrawProcessor() { return _drawProcessor; }

protected:
    void OnRefresh() override;

private:
    void RedrawTexts();
    void RedrawButtons();
    // Redraw, then the commit in 1.5 s and the combat power: the detail panel's changes.
    void RelicRectRedrawAction();

    RelicDrawProcessor _drawProcessor;
    SwitchButton* _drawButton = nullptr;
    engine::ui::Label* _priceText = nullptr;
    engine::ui::Label* _drawText = nullptr;
    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _creditText = nullptr;
    engine::ui::Label* _foundLabel = nullptr;
    engine::ui::Label* _foundValue = nullptr;
    engine::ui::Label* _guideText = nullptr;
    std::vector<URelicItemUI*> _relicItems;
    URelicUI_ItemDetail* _detailUI = nullptr;
    URelicUI_Guide* _guideUI = nullptr;
};
