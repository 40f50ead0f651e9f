/*
 * Shows a short notice that an asset is lacking, then hides it again. Enable with an asset chooses
 * the text and icon and sizes the label, then passes on to the plain Enable, which makes the
 * graphics transparent, activates the object and starts IEAnimation. That coroutine waits for the
 * shared slide animation and ends in Disable. An asset without a warning text shows nothing.
 */
#include "ui/hud/ULackOfAssetsViewrUI.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/SlideNoticeAnimation.h"

namespace
{
constexpr float kFadeInSeconds = 0.2f;
constexpr float kHoldSeconds = 0.6f;
constexpr engine::Vector2 kTarget{0.0f, 30.0f};
} // namespace

// Gives the localizing key of the asset's warning, or -1 when it has none. Enable takes any
// negative key as a reason to show nothing, so a new asset needs a case here before its notice can
// appear.
int ULackOfAssetsViewrUI::GetWarningLocalizingIndex(eAssetType asset)
{
    switch (asset)
    {
    case eAssetType::Coin:
        return 25014;
    case eAssetType::TraitPoint:
        return 25015;
    case eAssetType::SchoolCredit:
        return 1151;
    case eAssetType::TreasureBronze:
        return 159;
    case eAssetType::TreasureSilver:
        return 160;
    case eAssetType::TreasureGold:
        return 161;
    case eAssetType::ResearchingPoint:
        return 235;
    case eAssetType::Voidness:
        return 237;
    case eAssetType::ManaStone:
        return 360;
    default:
        return -1;
    }
}

void ULackOfAssetsViewrUI::InitReference()
{
    _layoutImg = &Require<engine::ui::Image>("Img_Layout");
    _lackOfAssetsWarningText = &Require<engine::ui::Label>("Img_Layout/Text_Warning");
    // Searched for and not required, so it can be null; both Enable methods check it before use.
    _assetImage = _lackOfAssetsWarningText->gameObject().GetComponentInChildren<engine::ui::Image>(true);
}

void ULackOfAssetsViewrUI::Enable(eAssetType asset)
{
    const int key = GetWarningLocalizingIndex(asset);
    // Leaves before anything is touched, so a notice that is already on screen goes on
    // undisturbed.
    if (key < 0)
        return;
    if (_assetImage)
    {
        const auto& icons = ClientConst::AssetData();
        if (const auto found = icons.find(asset); found != icons.end())
            _assetImage->SetSprite(found->second.IconPath);
    }
    engine::ui::Label& text = *_lackOfAssetsWarningText;
    text.SetText(LocalizingManager::GetLocalizing(key));
    // Must follow SetText, since the size is measured from the new text: the width is bounded by
    // kTextWidth while the height may grow as far as the lines need.
    HudRect::Of(text).SetSizeDelta(text.GetPreferredValues(kTextWidth, engine::ui::Label::kUnlimited));
    Enable();
}

void ULackOfAssetsViewrUI::Enable()
{
    // The graphics are cleared before the object becomes active, so the notice does not flash at
    // full strength before its animation starts.
    if (_assetImage)
        _assetImage->SetColor(engine::Color::clear());
    _layoutImg->SetColor(engine::Color::clear());
    _lackOfAssetsWarningText->SetColor(engine::Color::clear());
    gameObject().SetActive(true);
    _animation = StartCoroutine(IEAnimation(), "ULackOfAssetsViewrUI::IEAnimation");
}

// Also the last step of IEAnimation, so a notice that has run its course and one that is closed
// early end in the same state.
void ULackOfAssetsViewrUI::Disable()
{
    _animation = {};
    gameObject().SetActive(false);
}

engine::Routine ULackOfAssetsViewrUI::IEAnimation()
{
    // Named first: GCC 12 mishandles a braced list inside a co_await operand.
    std::vector<SlideNoticeAnimation::Element> elements{{_lackOfAssetsWarningText, engine::Color::white()},
                                                        {_assetImage, engine::Color::white()},
                                                        {_layoutImg, engine::Color::white()}};
    // Waiting here is what keeps the object active until the slide has finished; the colours in
    // the list are the ones the graphics are to reach from clear.
    co_await SlideNoticeAnimation::Play(*this, HudRect::Of(*this), std::move(elements), kFadeInSeconds,
                                        kTarget, kHoldSeconds);
    Disable();
}
