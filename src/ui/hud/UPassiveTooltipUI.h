#pragma once

#include "core/Enums.h"
#include "engine/Vector2.h"
#include "ui/hud/UTooltipElementsUI.h"

namespace engine
{
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Label;
}

// The tooltip of a character's passive bonus: the stat and its value, that it counts for every
// character, and while locked the level that unlocks it. Sized to its texts, placed at the button.
class UPassiveTooltipUI : public UTooltipElementsUI
{
public:
    static constexpr float xAxisGap = 160.0f;
    static constexpr float yAxisGap = 180.0f;

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void Redraw() override {}

    void EnableLockedLayer(eStatusType stat, float value, int level, const engine::RectTransform& anchor);
    void EnableUnlockedLayer(eStatusType stat, float value, const engine::RectTransform& anchor);
    // A passive as a line ("Critical Chance +2%"): the stat's name and the value without decimals, the
    // way every screen names a passive.
    static std::string StatLine(eStatusType stat, float value);

protected:
    void OnRefresh() override;

private:
    void Place(engine::Vector2 size, const engine::RectTransform& anchor);

    engine::RectTransform* _tooltipRect = nullptr;
    engine::GameObject* _lockedLayer = nullptr;
    engine::ui::Label* _lockedAllCharacterText = nullptr;
    engine::ui::Label* _statInfoText = nullptr;
    engine::ui::Label* _lockedDescription = nullptr;
    engine::RectTransform* _levelBox = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::GameObject* _unlockedLayer = nullptr;
    engine::ui::Label* _unlockedStatText = nullptr;
    engine::ui::Label* _unlockedAllCharacterText = nullptr;
    engine::Vector2 preferredDescriptionSize;
    engine::Vector2 preferredAllCharacterSize;
};
