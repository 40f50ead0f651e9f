#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "player/CloudMessage.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// The action a mail row offers.
enum class eMessageState : int
{
    Default = 0,       // receive
    Read = 1,          // open the read layer
    Advertisement = 2, // watch the ad that unlocks it
};

// One mail of the mail screen: its title, the hours it stays, its first reward and one action
// (receive, read or watch the ad) chosen by the mail's lock, body and rewards.
class UPostElement : public engine::Behaviour
{
public:
    static constexpr std::string_view kTemplate = "UI/Rows/PostElement";

    using ReadAction = std::function<void(const CloudMessage&)>;
    using TooltipAction = std::function<void(eAssetType, engine::RectTransform&)>;

    void Initialize(ReadAction onRead, TooltipAction onTooltip);
    void Enable(const CloudMessage& message);
    void Disable();

    // The state a mail's action button takes.
    static eMessageState StateOf(const CloudMessage& message);
    const std::optional<CloudMessage>& Message() const { return _message; }
    eMessageState State() const { return _messageState; }

private:
    void OnClickReceive();
    void OnClickRead();
    void OnClickAdvertisement();
    void OnClickAsset();

    std::array<std::string, 3> _backgroundArr{"Sprite/UI/Panel_Lit", "Sprite/UI/Panel",
                                              "Sprite/UI/Panel_Dark"};
    std::array<std::string, 2> _btnAssetImgArr{"Sprite/UI/Panel_Lit", "Sprite/UI/Panel_Dark"};
    std::array<std::string, 2> _postArr{"Sprite/UI/Mail", "Sprite/UI/Mail_Received"};

    engine::ui::Image* _background = nullptr;
    engine::ui::Image* _typeIcon = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _remainingText = nullptr;
    AssetButton* _assetButton = nullptr;
    engine::ui::Image* _assetImage = nullptr;
    std::array<engine::GameObject*, 3> _buttonDictionary{};
    engine::ui::Label* _receiveText = nullptr;
    engine::ui::Label* _readText = nullptr;
    eMessageState _messageState = eMessageState::Default;
    eLanguage _currentLanguage = eLanguage::None;
    std::optional<CloudMessage> _message;
    ReadAction OnMessageLayerEnable;
    TooltipAction OnEnableTooltip;
};
