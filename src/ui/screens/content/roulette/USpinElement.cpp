/*
 * Shows one prize slot of the wheel and keeps the index, kind, amount and chance that the wheel
 * later reads back for the draw and the payment.
 */
#include "ui/screens/content/roulette/USpinElement.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/results/ResultAssets.h"

void USpinElement::InitReference()
{
    _icon = &Require<engine::ui::Image>(kIconPath);
    _valueText = &Require<engine::ui::Label>(kValuePath);
    _completed = &Child(kCompletedPath);
}

void USpinElement::Enable()
{
    gameObject().SetActive(true);
}

void USpinElement::Disable()
{
    gameObject().SetActive(false);
}

void USpinElement::Initialize(std::int64_t index, eAssetType rewardType, std::int64_t value, float chances)
{
    // The references are fetched first, since the icon and the amount are written below.
    InitReference();
    _index = index;
    _type = rewardType;
    _value = value;
    _probability = chances;
    _icon->SetSprite(ResultAssets::AssetIcon(rewardType));
    _valueText->SetText(ResultAssets::Times(value));
}

void USpinElement::OnCompleted()
{
    _completed->SetActive(true);
}

void USpinElement::OnReset()
{
    _completed->SetActive(false);
}
