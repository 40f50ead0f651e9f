#include "ui/hud/FieldUI_BGEffect.h"

#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>

BaseFieldUI& FieldUI_BGEffect::Init(del_Register reg)
{
    BaseFieldUI::Init(std::move(reg));
    _bgImage = gameObject().GetComponentInChildren<engine::ui::Image>(true);
    if (_bgImage)
        _peakAlpha = _bgImage->alpha();
    return *this;
}

void FieldUI_BGEffect::Enable()
{
    _elapsedTime = 0.0f;
    if (_bgImage)
        _bgImage->SetAlpha(_peakAlpha);
    Show();
}

void FieldUI_BGEffect::LateUpdate()
{
    if (_elapsedTime > kLife)
    {
        ReturnToPool();
        return;
    }
    _elapsedTime += TimeManager::DeltaTime();
    // The battle freezes at the kill, so the flash holds there, then fades once time runs again.
    if (_bgImage)
        _bgImage->SetAlpha(_peakAlpha * (1.0f - std::clamp(_elapsedTime / kFlashTime, 0.0f, 1.0f)));
}
