#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "player/CloudMessage.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class AssetButton;
class SwitchButton;

// A mail opened on the mail screen: its title, body, every reward and the receive button.
class UPostUI_ReadLayer : public engine::Behaviour
{
public:
    using TooltipAction = std::function<void(eAssetType, engine::RectTransform&)>;

    void Initialize(TooltipAction onTooltip);
    void Enable(const CloudMessage& message);
    void Disable();
    const std::optional<CloudMessage>& Message() const { return _message; }
    std::size_t RewardSlots() const { return _messageButtonArr.size(); }

private:
    void OnClickReceive();
    void DrawReceiveState();
    // Rewards shown: never more than the mail has amounts for, nor than there are slots.
    std::size_t Shown() const;

    std::array<std::string, 2> _postArr{"Sprite/UI/Mail", "Sprite/UI/Mail_Received"};
    engine::ui::Image* _typeIcon = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _remainingText = nullptr;
    engine::ui::Label* _messageText = nullptr;
    std::vector<AssetButton*> _messageButtonArr;
    SwitchButton* _receiveButton = nullptr;
    engine::ui::Label* _receiveText = nullptr;
    eLanguage _currentLanguage = eLanguage::None;
    std::optional<CloudMessage> _message;
    TooltipAction OnEnableTooltip;
};
