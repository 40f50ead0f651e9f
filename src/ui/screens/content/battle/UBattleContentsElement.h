#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "engine/Color.h"
#include "ui/framework/UBaseSubUI.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui
class SwitchImage;

// One side mode on the battle-content entry screen: its level with the arrows and that level's
// reward, its key state, and the join: with an entry key at once, with a bonus key after a rewarded
// ad that turns it into an entry key, with none not at all while it counts down to local midnight.
class UBattleContentsElement : public UBaseSubUI
{
public:
    using LocalOffset = std::function<std::chrono::seconds()>;
    // The device's offset from UTC; tests set their own zone.
    static void SetLocalOffsetSource(LocalOffset source);

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void LateUpdate() override;
    void Redraw();

    eContentsType ContentsType() const { return _contentsType; }
    std::int64_t CurrentSelectLevel() const { return _currentSelectLevel; }
    static std::string GetAdEventNameByContents(eContentsType type);

protected:
    void OnRefresh() override;

private:
    friend class ContentComponents;

    void OnDrawLevel();
    void OnDrawIcon(eContentsKeyState state);
    void CheckTimer();
    void UpdateTimer(std::chrono::seconds remaining);
    void OnSelectLeftLevel();
    void OnSelectRightLevel();
    void OnJoinContents();
    static void EnterDungeon(eContentsType type, std::int64_t level);
    std::int64_t RefillCount() const;
    void ColorApply(bool completed);

    engine::Color DisabledColor{0.30980393f, 0.30980393f, 0.30980393f, 1.0f};
    eContentsType _contentsType = eContentsType::BossRush;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Button* _leftLevelButton = nullptr;
    engine::ui::Button* _rightLevelButton = nullptr;
    engine::ui::Label* _contentsNameText = nullptr;
    engine::ui::Label* _rewardValueText = nullptr;
    engine::ui::Label* _joinText = nullptr;
    engine::ui::Label* _keyCountText = nullptr;
    engine::ui::Button* _switchButton = nullptr;
    SwitchImage* _buttonImage = nullptr;
    std::int64_t _currentSelectLevel = 1;
    engine::GameObject* _lockObj = nullptr;
    engine::GameObject* _keyIcon = nullptr;
    engine::GameObject* _watchIcon = nullptr;
    engine::GameObject* _adIcon = nullptr;
    // The countdown's end (UTC) while the row has no key; none otherwise.
    std::optional<DateTime> _keyChargeEnd;
    std::int64_t _shownMinutes = -1;
};
