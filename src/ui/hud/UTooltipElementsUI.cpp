/*
 * Fills one tooltip layout with localized texts, measures them and places the box at its anchor.
 * The setters store keys, anchor and button choice and then run Redraw, which works from that
 * stored state and can be repeated once InitReference has bound the widgets. A key of -1 stands
 * for no text. The type must be set before InitReference, because it decides whether a picture is
 * looked up. Sizing the box is left to the invoker; without one the box keeps its size.
 */
#include "ui/hud/UTooltipElementsUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/RectFit.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/UTooltipUI.h"

namespace
{
constexpr float kNarrowTextWidth = 330.0f;
constexpr float kTitleHeightLimit = 180.0f;
constexpr int kOkKey = 110;

bool IsNarrow(eTooltipType type)
{
    return type == eTooltipType::DescriptionUpward || type == eTooltipType::DescriptionDownward;
}

// A range test, so the image layouts must stay consecutive in the enum.
bool HasPicture(eTooltipType type)
{
    return type >= eTooltipType::ImageDescriptionLeftTop && type <= eTooltipType::ImageDescriptionRightBottom;
}
} // namespace

void UTooltipElementsUI::InitReference()
{
    _background = &HudRect::Of(*this);
    _confirmBtn = &Require<engine::ui::Button>("Btn_OK");
    _buttonText = _confirmBtn->gameObject().GetComponentInChildren<engine::ui::Label>(true);
    _confirmBtn->onClick.Add(engine::Delegate<void()>::Bind<&UTooltipElementsUI::OnClickOK>(*this));
    // Both labels are found by object name; if a name occurs twice, the later one in the list
    // wins.
    for (engine::ui::Label* label : gameObject().GetComponentsInChildren<engine::ui::Label>(true))
    {
        if (label->gameObject().name() == "TitleTxt")
            _titleText = label;
        else if (label->gameObject().name() == "DescriptionTxt")
            _description = label;
    }
    if (!_titleText || !_description)
        throw std::runtime_error(
            fmt::format("screen '{}' needs a 'TitleTxt' and a 'DescriptionTxt'", gameObject().name()));
    // Redraw sets this rectangle's offset. If the description's parent is no RectTransform, the
    // label's own rectangle is used.
    _descriptionBG = dynamic_cast<engine::RectTransform*>(_description->transform().parent());
    if (!_descriptionBG)
        _descriptionBG = &HudRect::Of(*_description);
    // The picture has to be the title's first child; without one _itemImage stays null and the
    // later steps skip it.
    if (HasPicture(_elementType) && _titleText->transform().childCount() > 0)
        _itemImage = _titleText->transform().GetChild(0).gameObject().GetComponent<engine::ui::Image>();
    _currentTitle_Local_Idx = -1;
    _currentDialogue_Local_Idx = -1;
}

void UTooltipElementsUI::Enable()
{
    gameObject().SetActive(true);
    Redraw();
}

// Forgetting the keys means that a redraw after closing shows no title and an empty description
// until new options are set.
void UTooltipElementsUI::Disable()
{
    gameObject().SetActive(false);
    _currentTitle_Local_Idx = -1;
    _currentDialogue_Local_Idx = -1;
}

void UTooltipElementsUI::OnClickOK()
{
    // The OK button closes the whole overlay (fade and open state with it).
    if (auto* overlay = gameObject().GetComponentInParent<UTooltipUI>(true))
        overlay->DisableTooltip();
    else
        Disable();
}

void UTooltipElementsUI::SetTooltipOption(int titleIdx, int descriptionIdx,
                                          const engine::RectTransform& anchor, bool useButton)
{
    _currentTitle_Local_Idx = titleIdx;
    _currentDialogue_Local_Idx = descriptionIdx;
    _anchorPosition = anchor.position();
    _isRequiredButton = useButton;
    _confirmBtn->gameObject().SetActive(useButton);
    Redraw();
}

void UTooltipElementsUI::SetTooltipOptionWithSprite(int titleIdx, int descriptionIdx,
                                                    const engine::RectTransform& anchor, bool useButton,
                                                    const std::string& sprite)
{
    // Set before the redraw below, which hides a picture whose sprite is empty.
    if (_itemImage)
        _itemImage->SetSprite(sprite);
    SetTooltipOption(titleIdx, descriptionIdx, anchor, useButton);
}

void UTooltipElementsUI::Redraw()
{
    const int t = _currentTitle_Local_Idx;
    const int d = _currentDialogue_Local_Idx;
    const std::string title = t == -1 ? std::string() : LocalizingManager::GetLocalizing(t);
    // Settled before the measuring below, which counts the picture's size only while its object is
    // active.
    if (_itemImage)
        _itemImage->gameObject().SetActive(t != -1 && !_itemImage->sprite().empty());
    const std::string description = d == -1 ? std::string() : LocalizingManager::GetLocalizing(d);
    const engine::Vector2 item = _itemImage && _itemImage->gameObject().activeSelf()
                                     ? HudRect::Of(*_itemImage).rect().size()
                                     : engine::Vector2{};
    engine::Vector2 titleSize;
    if (t != -1)
    {
        _titleText->SetText(title);
        titleSize = _titleText->GetPreferredValues(
            title, IsNarrow(_elementType) ? kNarrowTextWidth : engine::ui::Label::kUnlimited,
            kTitleHeightLimit);
    }
    // A title costs the description background 80 units in y, -140 against -60. A notification
    // keeps the offset it has.
    if (_elementType != eTooltipType::Notification)
        _descriptionBG->SetOffsetMax(t == -1 ? engine::Vector2{-60.0f, -60.0f}
                                             : engine::Vector2{-60.0f, -140.0f});
    _description->SetText(description);
    _titleText->gameObject().SetActive(t != -1);
    // The wrapping width is 330 for narrow layouts. For others with a title it is picture plus
    // title, so a picture 100 wide and a title 240 wide give 340; without a title there is no
    // limit.
    float width = engine::ui::Label::kUnlimited;
    if (IsNarrow(_elementType))
        width = kNarrowTextWidth;
    else if (t != -1)
        width = item.x + titleSize.x;
    const engine::Vector2 descriptionSize = _description->GetPreferredValues(description, width);
    if (_isRequiredButton && _buttonText)
        _buttonText->SetText(LocalizingManager::GetLocalizing(kOkKey));
    if (_redrawInvoker)
        _redrawInvoker->Invoke(descriptionSize, titleSize, item, _isRequiredButton);
    // Comes after the sizing, and the push back onto the screen comes last, because it depends on
    // the box's final size and position.
    transform().SetPosition(_anchorPosition);
    RectFit::KeepInside(*_background, RectFit::kScreenMargin);
}
