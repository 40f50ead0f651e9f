#pragma once

#include "battle/actors/BaseComponent.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/SkeletonAnimation.h"

#include <string>

// What an actor's skeleton looks like: its skin, its base tint, the coloured blink and short
// vertical squash that answer a hit, and its drawing order, which follows its height so that lower
// actors are drawn in front.
class SkinComponent final : public BaseComponent
{
public:
    // Binds the skeleton found among the owner's children and its renderer, and sets the drawing
    // order from the current height.
    explicit SkinComponent(Actor& owner);

    // A blink of a colour for a duration, with a squash; a blink already running is left as it is.
    void BlinkSkins(engine::Color color, float duration);
    // Writes the blink colour.
    void DoBlinkSkins(engine::Color color);
    // Counts a running blink; once its time is up the base tint comes back.
    void AbortSkinBlinking(float delta);
    // One step of the hit squash.
    void EvaluateTranslateScaleY(float delta);
    // The base tint from the owner's monster row.
    void SetOriginTintColor();
    // Drawing order from the height; the x is not used.
    void SetLayerOrder(float x, float y);
    // Ignored for an empty name or one the skeleton does not have.
    void SetSkin(const std::string& name);

    void OnReset() override;
    void OnUpdate(float delta) override;

    bool IsBlinking() const { return _isblinking; }
    engine::Color OriginTint() const { return _darkColor_property_origin; }
    // The colour property blinks and tints write.
    int DarkColorID() const { return _darkColor_ID; }
    engine::Renderer* MeshRenderer() const { return _meshRenderer.Get(); }
    engine::SkeletonAnimation* Skeleton() const { return _skeletonAnimation.Get(); }

    // The default blink of a hit.
    static constexpr engine::Color HitBlinkColor{0.5f, 0.5f, 0.5f, 0.0f};
    static constexpr float HitBlinkTime = 0.1f;
    // How long the hit squash plays.
    static constexpr float SquashTime = 0.2f;

private:
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::Renderer> _meshRenderer;
    float _prevPositionY = 0.0f;
    bool _isblinking = false;
    float _elpasedBlinkingTime = 0.0f;
    float _requiredWaitTimeToAbortBlink = 0.0f;
    engine::Color _darkColor_property_origin{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _darkColor_property_For_Blink{0.5f, 0.5f, 0.5f, 0.0f};
    int _darkColor_ID;
    // Above SquashTime: no squash plays until a hit starts one.
    float _evaluateScaleElapsedTime = 0.3f;
};
