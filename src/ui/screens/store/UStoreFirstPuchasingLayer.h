#pragma once

#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/store/OfferFigure.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class CharacterPassiveButton;
class SwitchButton;

// The store's first-purchase gift: the hero a player receives once after a paid purchase, with its
// figure, portrait, passives and the levels that unlock them, its unique skill and basic attack.
// Take grants the hero once per account; it stays off until the store's ledger holds a payment.
class UStoreFirstPuchasingLayer : public UBaseSubUI
{
public:
    static constexpr std::int64_t _characterIndex = 3;
    static constexpr float kFigureScale = 1.65f;
    static constexpr std::size_t kPassives = 5;

    static constexpr const char* kDescription = "Text_Description";
    static constexpr const char* kTitle = "Text_Title";
    static constexpr const char* kPassiveTitle = "PassiveRect/Text_Name";
    // "PassiveRect/Img_Passive1" on.
    static std::string PassivePath(std::size_t i);
    static constexpr const char* kAttackSubject = "DefaultSkillRect/Text_defaultAttackSubject";
    static constexpr const char* kAttackInfo = "DefaultSkillRect/Text_defaultAttack";
    static constexpr const char* kAttackIcon = "DefaultSkillRect/Img_NormalAttack/Img_Icon";
    static constexpr const char* kSkillTitle = "SkillRect/Text_Name";
    static constexpr const char* kSkillName = "SkillRect/Text_SkillName";
    static constexpr const char* kSkillInfo = "SkillRect/Text_Explanation";
    static constexpr const char* kSkillImage = "SkillRect/Img_Skill/Image";
    static constexpr const char* kPortrait = "Img_Portrait";
    static constexpr const char* kTake = "Btn_Take";
    static constexpr const char* kTakeText = "Btn_Take/Text";
    static constexpr const char* kBubble = "Img_SpeachBubble/Text";
    static constexpr const char* kSpinePivot = "SpinePivot";
    static constexpr const char* kExit = "Btn_Exit";

    void InitReference() override;
    void Enable() override;
    // Gives the figure back at its own size and hides.
    void Disable() override;
    void OnClickTake();
    // Passive i's tooltip, locked, with the level that unlocks it.
    void OnPressedPassiveButton(std::size_t i);

    const OfferFigure& Figure() const { return _figure; }
    // The gift can be taken now.
    static bool CanTake();

protected:
    void OnRefresh() override;

private:
    void OnDrawPassive();
    void RedrawTake();

    OfferFigure _figure;
    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _passiveTitle = nullptr;
    std::array<CharacterPassiveButton*, kPassives> _passiveImage{};
    engine::ui::Label* _defaultAttackSubject = nullptr;
    engine::ui::Label* _defaultAttackInfoText = nullptr;
    engine::ui::Image* _defaultAttackIcon = nullptr;
    engine::ui::Label* _skillTitle = nullptr;
    engine::ui::Label* _skillNameText = nullptr;
    engine::ui::Label* _skillDescriptionText = nullptr;
    engine::ui::Image* _skillImage = nullptr;
    engine::ui::Image* _portraitImage = nullptr;
    SwitchButton* _takeButton = nullptr;
    engine::ui::Label* _takeText = nullptr;
    engine::ui::Label* _speachBubbleText = nullptr;
    engine::Transform* _spinePivot = nullptr;
};
