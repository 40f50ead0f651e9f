#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <set>

namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui
class SwitchButton;

// A menu or shortcut button with a red dot, shown while any of the features raised on it is on.
class UAttentionButton : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // The switch button when there is one, else the plain button.
    engine::ui::Button* Button() const;
    void SetAttention(eAttentionType attentionType, bool isOn);
    // Shows the features raised on `event` for as long as the connection is kept.
    [[nodiscard]] engine::Connection Follow(engine::Event<eAttentionType, bool>& event);
    bool IsAttention() const { return !_attentionHash.empty(); }
    void SwitchImage(bool isOn);
    bool IsDotShown() const;

protected:
    void OnRefresh() override;

private:
    friend class FrameworkComponents;
    std::int32_t _localizingKey = 0;
    engine::ui::Label* _nameText = nullptr;
    SwitchButton* _switchButton = nullptr;
    engine::ui::Button* _exceptionButton = nullptr;
    engine::GameObject* _attentionImage = nullptr;
    std::set<eAttentionType> _attentionHash;
};
