/*
 * Adds a title, a size rule and an optional backdrop to the single tooltip. The overrides that
 * call the base do their own part first, because the base leads back through the virtual Refresh
 * and Redraw, which need the title label and key in place.
 */
#include "ui/hud/UTooltipSingleInstanceWithTitle.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudRect.h"

#include <fmt/format.h>
#include <stdexcept>

// Heights add up, and a title at least as wide as the description gets 20 more in width. A title
// of 300 by 40 over a description of 260 by 100 gives 320 by 140; DescriptionUpward makes that 450
// by 340, and the button raises it to 420. A notification ignores its texts and is 940 by 600, or
// 680 high with the button.
engine::Vector2 UTooltipSingleInstanceWithTitle::SizeFor(eTooltipType type, engine::Vector2 description,
                                                         engine::Vector2 title, bool useButton)
{
    engine::Vector2 size{title.x >= description.x ? title.x + 20.0f : description.x, description.y + title.y};
    switch (type)
    {
    case eTooltipType::Notification:
        size = {940.0f, 600.0f};
        break;
    case eTooltipType::DescriptionUpward:
        size = {450.0f, size.y + 200.0f};
        break;
    case eTooltipType::ImageDescriptionLeftTop:
        size = {size.x + 215.0f, size.y + 220.0f};
        break;
    default:
        break;
    }
    if (useButton)
        size.y += 80.0f;
    return size;
}

void UTooltipSingleInstanceWithTitle::Initialize(const TooltipConfiguration& config)
{
    engine::Transform* flag = transform().Find("Flag");
    // Searched under 'Flag' if that child exists; a title missing there is an error, with no
    // second try on the root.
    engine::Transform* title = (flag ? flag : &transform())->Find("TitleTxt");
    _titleText = title ? title->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    if (!_titleText)
        throw std::runtime_error(fmt::format("tooltip '{}': no 'TitleTxt'", gameObject().name()));
    // The backdrop is a sibling and optional: if it is not found, the pointer stays null and
    // opening and closing skip it.
    if (config.type == eTooltipType::Notification)
        if (engine::Transform* parent = transform().parent())
            if (engine::Transform* fade = parent->Find("FadeBG"))
                _fadeBackground = &fade->gameObject();
    UTooltipSingleInstance::Initialize(config);
}

void UTooltipSingleInstanceWithTitle::ChangeConfiguration(const TooltipConfiguration& config)
{
    _titleIdx = config.titleIdx;
    UTooltipSingleInstance::ChangeConfiguration(config);
}

void UTooltipSingleInstanceWithTitle::EnableTooltip()
{
    // Tested before the base call, which activates the object and would make the last condition
    // fail.
    if (_fadeBackground && _configuration && _configuration->RequireFadeBackground &&
        !gameObject().activeSelf())
        _fadeBackground->SetActive(true);
    UTooltipSingleInstance::EnableTooltip();
}

void UTooltipSingleInstanceWithTitle::Refresh()
{
    if (_titleIdx != -1)
        _titleText->SetText(LocalizingManager::GetLocalizing(_titleIdx));
    UTooltipSingleInstance::Refresh();
}

void UTooltipSingleInstanceWithTitle::Redraw()
{
    const engine::Vector2 description = _descriptionText->GetPreferredValues(_descriptionText->text());
    const engine::Vector2 title = _titleText->GetPreferredValues(_titleText->text());
    HudRect::Of(*this).SetSizeDelta(SizeFor(_type, description, title, _useButton));
}

void UTooltipSingleInstanceWithTitle::DisabeTooltip()
{
    // Switched off even if the tooltip is already hidden, a case in which the base call returns
    // early.
    if (_type == eTooltipType::Notification && _fadeBackground)
        _fadeBackground->SetActive(false);
    UTooltipSingleInstance::DisabeTooltip();
}
