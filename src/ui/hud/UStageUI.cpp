/*
 * Switches the stage HUD between panels kept in two maps, one by stage kind and one by battle
 * content, both filled in InitReference. The current content type tells which map the shown panel
 * comes from: Normal means the stage map, another value the content map. A switch hides the old
 * panel, records the new type, then enables and refreshes the new panel.
 */
#include "ui/hud/UStageUI.h"

#include "engine/GameObject.h"
#include "ui/hud/UStageUI_BossMode.h"
#include "ui/hud/UStageUI_BossRushMode.h"
#include "ui/hud/UStageUI_GoldDungeonMode.h"
#include "ui/hud/UStageUI_LoopMode.h"
#include "ui/hud/UStageUI_RaceMode.h"
#include "ui/hud/UStageUI_SBDMode.h"
#include "ui/hud/UStageUI_TownOffence.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
// Finds the panel of type T beneath the root and initializes it before handing it out. A missing
// panel throws during setup, so the maps do not end up holding null.
template <typename T>
T& Panel(const engine::GameObject& root)
{
    T* panel = root.GetComponentInChildren<T>(true);
    if (!panel)
        throw std::runtime_error(fmt::format("screen '{}' has no panel of its kinds", root.name()));
    panel->Initialize();
    return *panel;
}
} // namespace

void UStageUI::InitReference()
{
    _stageUIDic[eStageType::Race] = &Panel<UStageUI_RaceMode>(gameObject());
    _stageUIDic[eStageType::Loop] = &Panel<UStageUI_LoopMode>(gameObject());
    _stageUIDic[eStageType::Boss] = &Panel<UStageUI_BossMode>(gameObject());
    _contentsUIDic[eContentsType::SBD] = &Panel<UStageUI_SBDMode>(gameObject());
    _contentsUIDic[eContentsType::BossRush] = &Panel<UStageUI_BossRushMode>(gameObject());
    _contentsUIDic[eContentsType::TownOffense] = &Panel<UStageUI_TownOffence>(gameObject());
    _contentsUIDic[eContentsType::GoldDungeon] = &Panel<UStageUI_GoldDungeonMode>(gameObject());
}

void UStageUI::Enable()
{
    gameObject().SetActive(true);
}

void UStageUI::Disable()
{
    gameObject().SetActive(false);
}

UStageUIPanel* UStageUI::StagePanel(eStageType type) const
{
    // Looks up with find so that an unknown kind gives null and adds no entry; callers skip a null
    // panel.
    const auto found = _stageUIDic.find(type);
    return found == _stageUIDic.end() ? nullptr : found->second;
}

UStageUIPanel* UStageUI::ContentPanel(eContentsType type) const
{
    const auto found = _contentsUIDic.find(type);
    return found == _contentsUIDic.end() ? nullptr : found->second;
}

void UStageUI::HideCurrent()
{
    // Works from the recorded types, so it has to run before a switch overwrites them; otherwise
    // it would hide the new panel and leave the old one on screen.
    if (_currentContentType == eContentsType::Normal)
    {
        if (UStageUIPanel* panel = StagePanel(_currentStageType))
            panel->Disable();
    }
    else if (UStageUIPanel* panel = ContentPanel(_currentContentType))
        panel->Disable();
}

void UStageUI::SetStageUI(eStageType stageType)
{
    HideCurrent();
    _currentStageType = stageType;
    // Points HideCurrent back at the stage map. With a content type left here, the next switch
    // would miss this stage panel.
    _currentContentType = eContentsType::Normal;
    if (UStageUIPanel* panel = StagePanel(stageType))
    {
        panel->Enable();
        panel->Refresh();
    }
}

void UStageUI::SetContentUI(eContentsType contentsType)
{
    HideCurrent();
    // The stage type is left alone, so CurrentStageType still gives the last stage kind while a
    // content is on.
    _currentContentType = contentsType;
    if (UStageUIPanel* panel = ContentPanel(contentsType))
    {
        panel->Enable();
        panel->Refresh();
    }
}

void UStageUI::OnRefresh()
{
    // The recorded stage panel is refreshed even while a content hides it. In a normal stage the
    // second lookup finds nothing, as Normal has no entry in the content map.
    if (UStageUIPanel* panel = StagePanel(_currentStageType))
        panel->Refresh();
    if (UStageUIPanel* panel = ContentPanel(_currentContentType))
        panel->Refresh();
}
