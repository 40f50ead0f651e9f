/*
 * Shows the state it is given as a sprite and a caption colour, and passes presses, releases and
 * exits on as events. The pointer handlers leave the state alone, so the change has to come
 * through SetImage.
 */
#include "ui/framework/SwitchButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"

void SwitchButton::SetImage(bool isOn)
{
    _isOn = isOn;
    if (auto* image = gameObject().GetComponent<engine::ui::Image>())
    {
        const std::string& sprite = isOn ? _onImage : _offImage;
        if (!sprite.empty())
            image->SetSprite(sprite);
    }
    // Zero alpha means no colour was given.
    const engine::Color caption = isOn ? _onCaptionColor : _offCaptionColor;
    if (caption.a <= 0.0f)
        return;
    if (engine::Transform* text = transform().Find("Text"))
        if (auto* label = text->gameObject().GetComponent<engine::ui::Label>())
            label->SetColor(caption);
}

void SwitchButton::OnPointerDown(engine::ui::PointerEventData&)
{
    OnPointerDownEvent.Raise();
    // Read after the event, so a listener that calls SetImage also changes which sound plays. Key
    // 0 is silent.
    if (const std::int32_t key = _isOn ? _onClickSoundKey : _offClickSoundKey; key != 0)
        UISound::Play(key);
}

void SwitchButton::OnPointerUp(engine::ui::PointerEventData&)
{
    OnPointerUpEvent.Raise();
}

void SwitchButton::OnPointerExit(engine::ui::PointerEventData&)
{
    OnPointerExitEvent.Raise();
}
