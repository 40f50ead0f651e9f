#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/ui/IPointerHandler.h"
#include "ui/framework/HoldRepeat.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class Animator;
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// One stat row of the status screen: its level, value and price, and the button that buys levels
// with gold; a tap buys one, a hold buys in steps that grow the longer it is held. DoubleShot and
// TripleShot stay locked until the stat before them is at its maximum level.
class UStatusButtonElement : public engine::Behaviour, public engine::ui::IPointerHandler
{
public:
    // Child paths of a row (the layout contract).
    static constexpr std::string_view kLevelPath = "Text_Level";
    static constexpr std::string_view kNamePath = "Text_Name";
    static constexpr std::string_view kExplanationPath = "Text_Explanation";
    static constexpr std::string_view kButtonPath = "Button";
    static constexpr std::string_view kUpgradePath = "Button/Text_Upgrade";
    static constexpr std::string_view kGoldPath = "Button/Text_Gold";
    static constexpr std::string_view kMaxLevelButtonPath = "MaxLevelButton";
    static constexpr std::string_view kBlockPath = "BlockBG";
    static constexpr std::string_view kBlockTextPath = "BlockBG/Text";

    // Sounds and the effect of a purchase and of a refusal.
    static constexpr std::int32_t kPurchaseSound = 10005;
    static constexpr std::int32_t kRefusalSound = 20011;
    static constexpr int kPurchaseEffect = 38;
    // The hold, in seconds held: its steps may come from the start time on; a release up to the
    // first time is a tap; past the first, second, third and fourth a step buys 1, 2, 4, 8 levels.
    static constexpr float kDownStartDurationTime = 0.1f;
    static constexpr float kDownDurationTime1 = 0.5f;
    static constexpr float kDownDurationTime2 = 1.5f;
    static constexpr float kDownDurationTime3 = 3.0f;
    static constexpr float kDownDurationTime4 = 4.5f;

    eStatusType StatusType() const { return _statusType; }
    engine::RectTransform* ButtonRect() const { return _buttonRect; }

    // Binds the row's children and draws its language texts; `onHoldScroll` hears true while the
    // button is held and false once the hold ends.
    void Initialize(engine::Delegate<void(bool)> onHoldScroll, eStatusType statusType);
    // Shows the row as locked, buyable or at its maximum, as the saved levels say.
    void Enable();
    // Ends a running hold.
    void Disable();
    void ResetLocalizing();

    // Buys up to `steps` levels, each while the gold lasts; then the purchase's or the refusal's
    // feedback. A purchase that reaches the maximum level ends the hold.
    void OnChangeStatus(std::int64_t steps);
    // The stat has a next level.
    bool IsPossibleDown() const;

    void SetMaxLevelState();
    void OnUpdateOnlyExplanationText();
    void OnUpdateText();
    void OnUpdateButtonAffordableState();
    void SetAffordableStateToButton();
    void SetUnAffordableStateToButton();

    bool IsMaxLevel() const { return _isMaxLevel; }
    bool IsBlock() const { return _isBlock; }
    bool IsAffordable() const { return _isAffordable; }
    bool IsDown() const { return _hold.IsDown(); }

    // The saved level of an upgradable stat; 0 for other types.
    static std::int64_t Level(eStatusType type);
    // The stat has a next level (false for a type that is not upgradable).
    static bool CanGoUp(eStatusType type);
    // The stat a locked row waits for (AttackSpeed for DoubleShot, DoubleShot for TripleShot).
    static bool HasPrerequisite(eStatusType type);

    // IPointerHandler: down, up and exit.
    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

protected:
    // The hold.
    void Update() override;
    // The redraw.
    void LateUpdate() override;

private:
    friend class FrameworkComponents;

    static eStatusType Prerequisite(eStatusType type);
    static void SetLevel(eStatusType type, std::int64_t level);
    engine::GameObject& Child(std::string_view path) const;
    template <typename T>
    T& Require(std::string_view path) const;
    // The row's value at a level, with unit letters or two decimals by its stat.
    std::string ValueText(std::int64_t level) const;
    // The finger let go or slid off, or the row closed: the hold ends and the power follows.
    void EndHold();
    void ShowPurchase();
    // The refusal sound, and with `lackOfGold` the notice that the gold is short.
    void ShowRefusal(bool lackOfGold);

    // From the template: [0] the look of a price the gold does not cover, [1] of one it does.
    std::array<std::string, 2> _onOffCoinSprites;
    std::array<std::string, 2> _onOffButtonSprites;
    std::string _maxPath = "MaxLevelButton/Text";
    engine::ui::Label* _max = nullptr;

    HoldRepeat _hold{{kDownStartDurationTime, false, 3}};
    eStatusType _statusType = eStatusType::AttackDamage;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _explanationText = nullptr;
    engine::ui::Label* _upgradeText = nullptr;
    engine::ui::Label* _goldText = nullptr;
    // The level last drawn; below every level, so a row at level 0 draws too.
    std::int64_t _currentValue = -1;
    // The price at the level last drawn.
    double _currentPrice = 0.0;
    engine::GameObject* _upgradeButton = nullptr;
    engine::GameObject* _maxLevelButton = nullptr;
    engine::RectTransform* _buttonRect = nullptr;
    engine::Delegate<void(bool)> OnHoldScroll;
    engine::Animator* _buttonAnimator = nullptr;
    bool _isMaxLevel = false;
    bool _isBlock = false;
    engine::GameObject* _blockBG = nullptr;
    engine::ui::Label* _textUI = nullptr;
    engine::ui::Image* _upgradeButtonImg = nullptr;
    engine::ui::Image* _upgradeyButton_CoinImg = nullptr;
    bool _isAffordable = true;
};
