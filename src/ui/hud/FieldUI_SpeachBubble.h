#pragma once

#include "battle/actors/ActorEnums.h"
#include "engine/Ref.h"
#include "ui/hud/BaseFieldUI.h"

#include <cstdint>
#include <string>
#include <vector>

class Actor;
class AttachmentElement;
namespace engine::ui
{
class Canvas;
class Image;
class Label;
} // namespace engine::ui

// A speech bubble over an actor's bubble point, sized to its text, for five seconds of frame time
// or until its actor dies. The side flags let the narration keep to one ally and one monster
// speaking at a time.
class FieldUI_SpeachBubble final : public BaseFieldUI
{
public:
    static constexpr float kLife = 5.0f;
    static bool UsedAlly;
    static bool UsedEnemy;

    BaseFieldUI& Init(del_Register reg) override;
    void Enable(Actor& actor, const std::string& text);
    void Disable();
    const Actor* Target() const;

    // From the template: element 0 for the hero, element 1 for monsters.
    std::vector<std::string> _bubbleSP;

protected:
    void LateUpdate() override;

private:
    void Follow();

    engine::ui::Label* _speachText = nullptr;
    engine::ui::Image* _bubbleIma = nullptr;
    engine::Ref<Actor> _target;
    std::uint32_t _targetLife = 0;
    eCharacterType _side = eCharacterType::None;
    engine::Ref<AttachmentElement> _attachmentElement;
    // The canvas whose camera frames the field, found once per showing: the bubble stays under
    // the same layer while it shows.
    engine::Ref<engine::ui::Canvas> _rootCanvas;
    float _elapsedTime = 0.0f;
};
