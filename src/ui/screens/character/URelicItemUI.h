#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchImage;

// One relic slot of the relic tab, for one relic kind: the equipped relic's icon and level, or the
// kind's greyed icon; its background tells equipped, owned but not equipped, and nothing owned.
// A tap opens the kind's detail panel once a relic of the kind is owned.
class URelicItemUI : public UBaseSubUI
{
public:
    static constexpr const char* kBackground = "BGButton";

    void Initialize(eRelicType type, std::function<void(eRelicType)> callback);
    void Redraw();
    void Enable() override;
    void Disable() override;

    eRelicType Type() const { return _type; }
    bool IsHoldingRelic() const { return _isHoldingRelic; }
    bool ExistBut_NotHolding() const { return !_isHoldingRelic && _anyRelicExists; }
    bool NothingExist() const { return !_anyRelicExists; }

protected:
    void InitReference() override;

private:
    friend class CharacterScreenComponents;
    void RedrawState();
    void RedrawRelicSprites();
    void RedrawText();
    void OnButtonPressedUp();

    eRelicType _type = eRelicType::End;
    std::function<void(eRelicType)> ButtonPressedUp_DetailUI_Callback;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Image* _tagImage = nullptr;
    engine::ui::Image* _relicImage = nullptr;
    SwitchImage* _background = nullptr;
    // Template field: the tag of a kind with nothing owned.
    std::string _lockSprite;
    bool _isHoldingRelic = false;
    bool _anyRelicExists = false;
    std::int64_t _currentHoldingRelicIndex = -1;
};
