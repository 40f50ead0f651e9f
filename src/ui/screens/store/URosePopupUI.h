#pragma once

#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/store/OfferFigure.h"

#include <cstdint>

namespace engine::ui
{
class Label;
}
class CharacterBrieflyInfoPopup;

// The offer of the first-purchase gift's hero: the hero's figure, summary and lines, and a button
// that takes the player to the store, where any purchase earns the hero.
class URosePopupUI : public UBaseSubUI
{
public:
    static constexpr std::int64_t kCharacter = 3;
    static constexpr const char* kTitle = "Text_Title";
    static constexpr const char* kName = "Name";
    static constexpr const char* kInfo1 = "Img_Info/Text";
    static constexpr const char* kInfo2 = "Img_Info2/Text";
    static constexpr const char* kStore = "Btn_Purchasing";
    static constexpr const char* kStoreText = "Btn_Purchasing/Text";
    static constexpr const char* kWarning = "Text_Warning";
    static constexpr const char* kIntroduce = "Text_Introduce";
    static constexpr const char* kBalloon = "Balloon/Text";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kSummary = "CharInfo";
    static constexpr const char* kSummaryButton = "InfoButton";
    static constexpr const char* kSpinePivot = "Img_CharacterRect/Img_CharacterRect/SpinePivot";

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    const OfferFigure& Figure() const { return _figure; }
    // To the store, through the main panel, so the back key closes it as it closes any store.
    void OnClickStore();

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _nameText2 = nullptr;
    CharacterBrieflyInfoPopup* _char = nullptr;
    engine::ui::Label* _info1Text = nullptr;
    engine::ui::Label* _info2Text = nullptr;
    engine::ui::Label* _purchaseText = nullptr;
    engine::ui::Label* _warningText = nullptr;
    engine::ui::Label* _introduceText = nullptr;
    engine::ui::Label* _balloonText = nullptr;
    engine::Transform* _spineParent = nullptr;
    OfferFigure _figure;
};
