/*
 * Binds the treasure guide's groups from the children of the scroll content and hands each a
 * treasure type; opening the guide sets the captions and has the groups redraw themselves.
 * InitReference has to run first, since Enable and Redraw use the pointers it stores without
 * checking them.
 */
#include "ui/screens/content/treasure/UTreasureUI_Guide.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/screens/content/treasure/UTreasureGuide_TypesRectUI.h"

#include <fmt/format.h>
#include <stdexcept>

void UTreasureUI_Guide::InitReference()
{
    _titleName = &Require<engine::ui::Label>(kTitle);
    engine::Transform& groups = Child(kGroups).transform();
    for (int i = 0; i < groups.childCount(); ++i)
        if (auto* group = groups.GetChild(i).gameObject().GetComponent<UTreasureGuide_TypesRectUI>())
            _treasureTypeRectUIs.push_back(group);
    // Children without the component are passed over, so the count is checked before the groups
    // are indexed: fewer than six throws, and the resize drops a seventh.
    if (_treasureTypeRectUIs.size() < kTypes)
        throw std::runtime_error(fmt::format("treasure guide: '{}' needs {} groups", kGroups, kTypes));
    _treasureTypeRectUIs.resize(kTypes);
    // Types count from 1: group 0 gets type 1, group 5 gets type 6.
    for (int i = 0; i < kTypes; ++i)
        _treasureTypeRectUIs[static_cast<std::size_t>(i)]->Initialize(static_cast<eTreasureType>(i + 1));
    Require<engine::ui::Button>(kOk).onClick.Add([this] { Disable(); });
    _okText = &Require<engine::ui::Label>(std::string(kOk) + "/Text");
}

void UTreasureUI_Guide::Enable()
{
    _titleName->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _okText->SetText(LocalizingManager::GetLocalizing(kOkKey));
    gameObject().SetActive(true);
    UISound::Play(UISound::Open);
    Redraw();
}

void UTreasureUI_Guide::Disable()
{
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UTreasureUI_Guide::Redraw()
{
    for (UTreasureGuide_TypesRectUI* group : _treasureTypeRectUIs)
        group->Redraw();
}
