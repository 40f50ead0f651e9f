/*
 * Shows one line of text on a sliding notice and hides it when the slide is over. Each request
 * picks a config and fills the label, then calls the plain Enable, which starts the animation from
 * _currentConfig. The animation ends in Disable, which drops the config and the coroutine handle,
 * so IsAvailable turns true again. The plain Enable shows nothing unless a config has been set
 * since the last Disable.
 */
#include "ui/hud/UOnlyLetterSlideViewer.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/SlideNoticeAnimation.h"

void UOnlyLetterSlideViewer::InitReference()
{
    _layoutImg = gameObject().GetComponentInChildren<engine::ui::Image>(true);
    _informationText = gameObject().GetComponentInChildren<engine::ui::Label>(true);
    if (!_layoutImg || !_informationText)
        throw std::runtime_error(fmt::format("screen '{}' needs an image and a label", gameObject().name()));
    // Only the key is given; the other fields keep the config type's defaults.
    _viewerConfigDictionary[eOnlyLetterViewerType::Defeat] = {.LocalizingIndex = 25016};
    _viewerConfigDictionary[eOnlyLetterViewerType::Locked_Relic] = {.LocalizingIndex = 1150};
    _viewerConfigDictionary[eOnlyLetterViewerType::LocalizingFlexible] = {.LocalizingIndex = 1};
}

void UOnlyLetterSlideViewer::Enable(eOnlyLetterViewerType type)
{
    // Uses find, not operator[], so a type without an entry is ignored and gains no default one.
    const auto found = _viewerConfigDictionary.find(type);
    if (found == _viewerConfigDictionary.end())
        return;
    _currentConfig = found->second;
    // Set at each show, as the same label also serves outside text, whose tags stay text.
    _informationText->SetRichText(true);
    _informationText->SetText(LocalizingManager::GetLocalizing(_currentConfig->LocalizingIndex));
    Enable();
}

void UOnlyLetterSlideViewer::EnableWithLocalizingKey(int key)
{
    LetterViewerDataConfig& flexible = _viewerConfigDictionary[eOnlyLetterViewerType::LocalizingFlexible];
    flexible.LocalizingKeyChange(key);
    _currentConfig = flexible;
    _informationText->SetRichText(true);
    _informationText->SetText(LocalizingManager::GetLocalizing(key));
    Enable();
}

void UOnlyLetterSlideViewer::EnableWithText(std::string text)
{
    _currentConfig = _viewerConfigDictionary[eOnlyLetterViewerType::LocalizingFlexible];
    _informationText->SetRichText(true);
    _informationText->SetText(std::move(text));
    Enable();
}

void UOnlyLetterSlideViewer::EnableWithOutsideText(std::string text, float holdSeconds)
{
    // A copy, so the caller's hold time counts for this notice only.
    LetterViewerDataConfig config = _viewerConfigDictionary[eOnlyLetterViewerType::LocalizingFlexible];
    config.WaitTimeBeforeDisappear = holdSeconds;
    _currentConfig = config;
    ShowOutsideText(*_informationText, std::move(text));
    Enable();
}

void UOnlyLetterSlideViewer::Enable()
{
    if (!_currentConfig)
        return;
    // Cleared before activation, so neither shows in an old colour before the animation starts.
    _layoutImg->SetColor(engine::Color::clear());
    _informationText->SetColor(engine::Color::clear());
    gameObject().SetActive(true);
    _animation = StartCoroutine(IEAnimation(), "UOnlyLetterSlideViewer::IEAnimation");
}

void UOnlyLetterSlideViewer::Disable()
{
    _currentConfig.reset();
    _animation = {};
    gameObject().SetActive(false);
}

engine::Routine UOnlyLetterSlideViewer::IEAnimation()
{
    // Copied into the coroutine's frame, so the slide doesn't depend on _currentConfig staying
    // set.
    const LetterViewerDataConfig config = *_currentConfig;
    // Named first: GCC 12 mishandles a braced list inside a co_await operand.
    std::vector<SlideNoticeAnimation::Element> elements{{_informationText, config.TextTargetColor},
                                                        {_layoutImg, config.LayoutTargetColor}};
    co_await SlideNoticeAnimation::Play(*this, HudRect::Of(*this), std::move(elements), config.ColorLerpTime,
                                        config.TargetAnchoredPosition, config.WaitTimeBeforeDisappear);
    Disable();
}
