/*
 * Moves the icons below this object with two endless coroutines each, one for position and one for
 * rotation. The rest poses are recorded once on waking, in lists that share one index with the
 * icons. Enabling puts each icon back to its rest pose before starting its pair, and disabling
 * stops them all.
 */
#include "ui/framework/HoverElement.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

void HoverElement::Awake()
{
    _hoverItemArr = gameObject().GetComponentsInChildren<engine::ui::Image>(true);
    for (engine::ui::Image* image : _hoverItemArr)
    {
        _hoverImgInitPos.push_back(image->transform().localPosition());
        _hoverImgInitRot.push_back(image->transform().localRotation());
    }
}

void HoverElement::OnEnable()
{
    // A stop can catch an icon mid-leg, and both coroutines take their starting pose from the
    // transform. Without this reset, each hide and show could shift the rest pose a little
    // further.
    for (std::size_t i = 0; i < _hoverItemArr.size(); ++i)
    {
        engine::ui::Image& image = *_hoverItemArr[i];
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&image.transform()))
            rect->SetAnchoredPosition({_hoverImgInitPos[i].x, _hoverImgInitPos[i].y});
        image.transform().SetLocalRotation(_hoverImgInitRot[i]);
        StartCoroutine(Bob(image), "HoverElement bob");
        StartCoroutine(Sway(image), "HoverElement sway");
    }
}

void HoverElement::OnDisable()
{
    StopAllCoroutines();
}

engine::Routine HoverElement::Bob(engine::ui::Image& image)
{
    engine::Transform& t = image.transform();
    for (;;)
    {
        const engine::Vector3 start = t.localPosition();
        const engine::Vector3 offset{_random.Range(-5.0f, 5.0f), _random.Range(10.0f, 30.0f), 0.0f};
        // The time grows with the height: a rise of 20 takes 4 seconds times 0.5 to 1, so 2 to 4
        // seconds each way.
        const float legTime = offset.y / 5.0f * _random.Range(0.5f, 1.0f);
        for (int leg = 0; leg < 2; ++leg)
        {
            const engine::Vector3 from = leg == 0 ? start : start + offset;
            const engine::Vector3 to = leg == 0 ? start + offset : start;
            for (float elapsed = 0.0f; elapsed < legTime;)
            {
                elapsed += engine::Time::deltaTime();
                // Capped at 1, so a long frame can't overshoot and the second leg ends on the
                // start, which the next round reads again.
                const float k = std::min(1.0f, elapsed / legTime);
                t.SetLocalPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0.0f});
                co_await engine::WaitForNextFrame{};
            }
        }
    }
}

engine::Routine HoverElement::Sway(engine::ui::Image& image)
{
    engine::Transform& t = image.transform();
    for (;;)
    {
        const engine::Quaternion base = t.localRotation();
        // Each of the three legs takes 0.5 to 1 second; the middle one covers twice the angle, so
        // it turns twice as fast.
        const float legTime = _random.Range(1.0f, 2.0f) * 0.5f;
        // Base to +angle, +angle to -angle, -angle back to base; all turns are about z, so the
        // spherical blend is a blend of the angle.
        static constexpr float kLegs[3][2] = {{0, SwayAngle}, {SwayAngle, -SwayAngle}, {-SwayAngle, 0}};
        for (const auto& leg : kLegs)
            for (float elapsed = 0.0f; elapsed < legTime;)
            {
                elapsed += engine::Time::deltaTime();
                const float k = std::min(1.0f, elapsed / legTime);
                t.SetLocalRotation(base *
                                   engine::Quaternion::AngleAxis(leg[0] + (leg[1] - leg[0]) * k, {0, 0, 1}));
                co_await engine::WaitForNextFrame{};
            }
    }
}
