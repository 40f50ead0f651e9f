#pragma once

#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/store/OfferFigure.h"
#include "ui/screens/store/StoreGoodsSlots.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Data
{
struct PurchasingData;
}
namespace engine::ui
{
class Label;
}
class CharacterBrieflyInfoPopup;
class SwitchButton;

// An offer popup of one store product (the hero packs, the level-up pack, the skill and three-kinds
// packs, the ad-free pass, the adventurer pack): its goods in slots, a title that counts the
// purchases left when the product may be bought more than once, fixed texts, and a buy button
// that asks the payment provider. Its template names the product, the texts and the extras: a
// character's summary behind "InfoButton", a character's figure, a sale period, the sounds.
class UOfferPopupUI : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "Image_Title/Text_Title";
    static constexpr const char* kExplanation = "Image_Explanation/Text_Explanation";
    static constexpr const char* kWarning = "Image_Warning/Text_Warning";
    static constexpr std::array<const char*, 3> kInfo{"Img_Info1/Text", "Img_Info2/Text", "Img_Info3/Text"};
    static constexpr const char* kSpinePivot = "Img_CharacterRect/Img_CharacterRect/SpinePivot";
    static constexpr const char* kPeriodLayer = "PeriodLayer";
    static constexpr const char* kPeriod = "PeriodLayer/Text_Period";
    static constexpr const char* kBuy = "Btn_Purchasing";
    static constexpr const char* kPrice = "Btn_Purchasing/Text_Price";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kSummary = "CharInfo";
    static constexpr const char* kSummaryButton = "InfoButton";

    void InitReference() override;
    // Draws the offer and shows it.
    void Enable() override;
    // Gives the figure back and hides.
    void Disable() override;

    std::int64_t Index() const { return _index; }
    const Data::PurchasingData& Data() const { return *_row; }
    const OfferFigure& Figure() const { return _figure; }
    CharacterBrieflyInfoPopup* Summary() const { return _char; }
    void OnClickPurchase();

protected:
    void OnRefresh() override;
    void OnDestroy() override;

private:
    friend class StoreComponents;
    void DrawTitle();

    // Template fields.
    std::int64_t _index = 0;
    // The title when the product is bought once at most; 0: the product's name.
    std::int32_t _titleKey = 0;
    std::int32_t _explanationKey = 0;
    std::int32_t _warningKey = 0;
    // The texts of "Img_Info1" to "Img_Info3", as many as the template has.
    std::vector<std::int32_t> _infoKeys;
    // The character whose figure stands in the offer; 0 for none.
    std::int64_t _figureCharacter = 0;
    bool _sounds = true;
    // The ad-free pass: once bought, the top bar's shortcut to it goes.
    bool _adRemoval = false;

    const Data::PurchasingData* _row = nullptr;
    StoreGoodsSlots _slots;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _explanationText = nullptr;
    engine::ui::Label* _warningText = nullptr;
    std::vector<engine::ui::Label*> _infoTexts;
    engine::ui::Label* _periodText = nullptr;
    engine::ui::Label* _priceText = nullptr;
    engine::Transform* _spineParent = nullptr;
    SwitchButton* _switchButton = nullptr;
    CharacterBrieflyInfoPopup* _char = nullptr;
    OfferFigure _figure;
};
