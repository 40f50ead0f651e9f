/*
 * Runs a short-lived gain notice: an Enabled overload turns the amount into text and picks the
 * icon, Start places and shows the widget, and LateUpdate raises it, fades it and finally retires
 * it through Disabled. _elapsedTime is the one clock behind fade, rise and end, and _pos is the
 * fixed point the rise is measured from. Init has to succeed first, because Start uses both child
 * components without checking them.
 */
#include "ui/hud/FieldUI_ObtainedAssets.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <stdexcept>

namespace
{
// An asset with no entry yields an empty path, so at() is not reached with a missing key.
std::string IconOf(eAssetType asset)
{
    const auto& assets = ClientConst::AssetData();
    return assets.contains(asset) ? assets.at(asset).IconPath : std::string();
}
} // namespace

BaseFieldUI& FieldUI_ObtainedAssets::Init(del_Register reg)
{
    BaseFieldUI::Init(std::move(reg));
    engine::Transform* image = transform().Find("AssetImage");
    engine::Transform* text = transform().Find("ValueText");
    AssetImage = image ? image->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    valueText = text ? text->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    if (!AssetImage || !valueText)
        throw std::runtime_error("field widget '" + gameObject().name() +
                                 "' needs 'AssetImage' and 'ValueText'");
    return *this;
}

void FieldUI_ObtainedAssets::Enabled(engine::RectTransform& target, eAssetType asset, int value)
{
    Start(target, IconOf(asset), "+" + std::to_string(value));
}

void FieldUI_ObtainedAssets::Enabled(engine::RectTransform& target, const std::string& sprite, int value)
{
    Start(target, sprite, "+" + std::to_string(value));
}

void FieldUI_ObtainedAssets::Enabled(engine::RectTransform& target, eAssetType asset, double value)
{
    Start(target, IconOf(asset), "+" + DigitExtension::ToCurrencyStringZeroPoint(value));
}

void FieldUI_ObtainedAssets::Enabled(engine::RectTransform& target, const std::string& sprite, double value)
{
    Start(target, sprite, "+" + DigitExtension::ToCurrencyStringZeroPoint(value));
}

void FieldUI_ObtainedAssets::Start(engine::RectTransform& target, const std::string& sprite, std::string text)
{
    const engine::Vector3 scale = transform().lossyScale();
    // The target's position is read once, so the notice does not follow it later. At a scale of
    // 0.01 it starts 40 * 0.01 = 0.4 to the left.
    _pos = target.position() + engine::Vector3{-kStep * scale.x, 0.0f, 0.0f};
    transform().SetPosition(_pos);
    _elapsedTime = 0.0f;
    valueText->SetText(std::move(text));
    AssetImage->SetSprite(sprite);
    AssetImage->SetNativeSize();
    Show();
}

void FieldUI_ObtainedAssets::Disabled()
{
    ReturnToPool();
    // Start leaves the colours alone, so a reused widget would come up faded without this reset.
    AssetImage->SetColor(engine::Color::white());
    valueText->SetColor(engine::Color::white());
}

void FieldUI_ObtainedAssets::LateUpdate()
{
    if (_elapsedTime > kLife)
    {
        Disabled();
        return;
    }
    if (_elapsedTime > kFadeStart)
    {
        // The fade takes another 0.3 s: at 0.45 s v is 1 - 0.15 / 0.3 = 0.5, and from 0.6 s on it
        // stays 0.
        const float v = 1.0f - std::clamp((_elapsedTime - kFadeStart) / kFadeStart, 0.0f, 1.0f);
        AssetImage->SetColor({v, v, v, v});
        valueText->SetColor({v, v, v, v});
    }
    const float game = TimeManager::DeltaTime();
    _elapsedTime += game != 0.0f ? game : engine::Time::deltaTime();
    const engine::Vector3 scale = transform().lossyScale();
    // Worked out from _pos each frame, so rounding does not build up; the rise is 0.65 * 40 = 26
    // steps of scale per second.
    transform().SetPosition(_pos + engine::Vector3{0.0f, 0.65f * kStep * scale.y * _elapsedTime, 0.0f});
}
