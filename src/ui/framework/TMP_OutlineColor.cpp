/*
 * Sets the outline of the label on the same object once, in Awake, with its channels snapped to
 * byte steps.
 */
#include "ui/framework/TMP_OutlineColor.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

std::uint8_t TMP_OutlineColor::ToByte(float channel)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void TMP_OutlineColor::Awake()
{
    // A channel of 0.5 gives 127.5, which rounds to 128 and is passed on as 128/255.
    if (auto* label = gameObject().GetComponent<engine::ui::Label>())
        label->SetOutlineColor({ToByte(color.r) / 255.0f, ToByte(color.g) / 255.0f, ToByte(color.b) / 255.0f,
                                ToByte(color.a) / 255.0f});
}
