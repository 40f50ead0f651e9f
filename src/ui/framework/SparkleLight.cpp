/*
 * Runs one endless coroutine per child image: Awake collects the images, enabling starts the
 * coroutines and disabling stops them. Each round sizes and places the light while it is clear,
 * waits, then fades it in and out.
 */
#include "ui/framework/SparkleLight.h"

#include "core/CoroutineUtility.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"

void SparkleLight::Awake()
{
    // An image on this object itself is left out, so only the lights below it twinkle.
    for (engine::ui::Image* image : gameObject().GetComponentsInChildren<engine::ui::Image>(true))
        if (&image->gameObject() != &gameObject())
            _lightImgArr.push_back(image);
}

void SparkleLight::OnEnable()
{
    for (engine::ui::Image* light : _lightImgArr)
        StartCoroutine(Twinkle(*light), "SparkleLight");
}

void SparkleLight::OnDisable()
{
    StopAllCoroutines();
}

engine::Routine SparkleLight::Twinkle(engine::ui::Image& light)
{
    // Disabling can cut a fade short, so a restart clears the light before moving it.
    light.SetColor(engine::Color::clear());
    auto* own = dynamic_cast<engine::RectTransform*>(&transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(&light.transform());
    for (;;)
    {
        const float s = _random.Range(MinScale, MaxScale);
        if (rect)
        {
            rect->SetSizeDelta({s, s});
            // A 200 by 100 rectangle gives x from -100 to 100 and y from -50 to 50.
            const engine::Vector2 half = own ? own->rect().size() * 0.5f : engine::Vector2{};
            rect->SetAnchoredPosition({_random.Range(-half.x, half.x), _random.Range(-half.y, half.y)});
        }
        co_await CoroutineUtility::Wait(_random.Range(WaitMinTime, WaitMaxTime), false);
        const float fade = _random.Range(FadeMinTime, FadeMaxTime);
        co_await CoroutineUtility::UIColorLerp(light, engine::Color::clear(), engine::Color::white(), fade);
        co_await CoroutineUtility::UIColorLerp(light, engine::Color::white(), engine::Color::clear(), fade);
    }
}
