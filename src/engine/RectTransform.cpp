#include "engine/RectTransform.h"

namespace engine
{

Vector2 RectTransform::SizeIn(Vector2 parentSize) const
{
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

} // namespace engine
