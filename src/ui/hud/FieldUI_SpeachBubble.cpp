/*
 * Shows a line of speech over an actor and keeps it there until its time is up or the actor is
 * gone. Enable records the actor, dresses the bubble for its side, sizes it to the text and places
 * it; LateUpdate then calls Follow each frame until a check fails and Disable hands the widget
 * back. The two static flags are shared by all bubbles: Enable raises the one for the speaker's
 * side and Disable lowers it, using _side to remember which.
 */
#include "ui/hud/FieldUI_SpeachBubble.h"

#include "battle/actors/Actor.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <stdexcept>

// Nothing in this class tests the flags before raising them, so holding to one speaker per side is
// up to the caller of Enable.
bool FieldUI_SpeachBubble::UsedAlly = false;
bool FieldUI_SpeachBubble::UsedEnemy = false;

namespace
{
const engine::Vector2 kPadding{30.0f, 25.0f};
// Long lines wrap rather than run across the field.
constexpr float kMaxTextWidth = 420.0f;
// World units a bubble keeps from the screen's side.
constexpr float kEdgeMargin = 0.4f;
} // namespace

BaseFieldUI& FieldUI_SpeachBubble::Init(del_Register reg)
{
    BaseFieldUI::Init(std::move(reg));
    engine::Transform* text = transform().Find("Text");
    _speachText = text ? text->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    _bubbleIma = gameObject().GetComponent<engine::ui::Image>();
    if (!_speachText || !_bubbleIma)
        throw std::runtime_error("field widget '" + gameObject().name() + "' needs its image and 'Text'");
    return *this;
}

void FieldUI_SpeachBubble::Enable(Actor& actor, const std::string& text)
{
    _target = &actor;
    // The id is kept beside the reference so that LateUpdate notices when the same Actor object
    // has taken on another id.
    _targetLife = actor.WorldID();
    _elapsedTime = 0.0f;
    _side = actor.CharacterType();
    switch (_side)
    {
    case eCharacterType::Enemy:
        // With too few sprites in the list the bubble keeps the image it already has.
        if (_bubbleSP.size() > 1)
            _bubbleIma->SetSprite(_bubbleSP[1]);
        UsedEnemy = true;
        break;
    case eCharacterType::Main:
    case eCharacterType::Partner:
        // A partner speaks from the hero's bubble: it is on the hero's side.
        if (!_bubbleSP.empty())
            _bubbleIma->SetSprite(_bubbleSP[0]);
        UsedAlly = true;
        break;
    case eCharacterType::None:
        break;
    }
    _attachmentElement = actor.Attachment().GetAttachmentElement(eAttachmentTarget::SpeachBubble);
    // Show first so that Disable hands it back as one showing.
    Show();
    if (!_attachmentElement)
    {
        Disable();
        return;
    }
    const engine::ui::Canvas* canvas = _bubbleIma->canvas();
    _rootCanvas = canvas ? &canvas->rootCanvas() : nullptr;
    _speachText->SetText(text);
    // The padding is added to the measured text: 200 by 40 gives a bubble of 230 by 65. The size
    // must be set before Follow, which reads the width back.
    const engine::Vector2 size = _speachText->GetPreferredValues(kMaxTextWidth) + kPadding;
    static_cast<engine::RectTransform&>(transform()).SetSizeDelta(size);
    Follow();
}

void FieldUI_SpeachBubble::Disable()
{
    // _side still names the flag Enable raised, so it is read before being cleared. A second call
    // finds None and leaves the flags alone.
    if (_side == eCharacterType::Enemy)
        UsedEnemy = false;
    else if (_side == eCharacterType::Main || _side == eCharacterType::Partner)
        UsedAlly = false;
    _side = eCharacterType::None;
    _target = nullptr;
    _attachmentElement = nullptr;
    _rootCanvas = nullptr;
    ReturnToPool();
}

// Needs a live _attachmentElement, which both callers check beforehand. Without a root canvas, a
// camera or a screen height the bubble simply sits on the attachment point, unclamped.
void FieldUI_SpeachBubble::Follow()
{
    engine::Vector3 at = _attachmentElement->transform().position();
    // A long line over an actor near the edge stays on screen whole.
    const engine::ui::Canvas* root = _rootCanvas.Get();
    const engine::ui::CanvasCamera* eye = root ? root->worldCamera() : nullptr;
    if (eye && engine::Input::screenHeight() > 0)
    {
        // Half the visible width in world units: size 5 on a 1920 by 1080 screen gives about 8.89.
        // A bubble 450 wide at scale 0.01 has half = 2.25 + 0.4 = 2.65, so its centre stays within
        // 6.24 of the camera's.
        const float halfView = eye->orthographicSize * static_cast<float>(engine::Input::screenWidth()) /
                               static_cast<float>(engine::Input::screenHeight());
        const float half = static_cast<engine::RectTransform&>(transform()).sizeDelta().x * 0.5f *
                               transform().lossyScale().x +
                           kEdgeMargin;
        const float centre = eye->transform().position().x;
        // A bubble wider than the view would put the lower bound above the upper one, which
        // std::clamp does not allow.
        if (half < halfView)
            at.x = std::clamp(at.x, centre - halfView + half, centre + halfView - half);
    }
    transform().SetPosition(at);
}

void FieldUI_SpeachBubble::LateUpdate()
{
    const Actor* target = _target.Get();
    if (target && target->WorldID() == _targetLife && _attachmentElement &&
        target->FSMState() != eFSMState::Death)
    {
        _elapsedTime += engine::Time::deltaTime();
        if (_elapsedTime <= kLife)
        {
            Follow();
            return;
        }
    }
    Disable();
}

const Actor* FieldUI_SpeachBubble::Target() const
{
    return _target.Get();
}
