/*
 * Shows the relic guide and keeps its sections in step with the save. Binding collects the section
 * components under the scroll content and gives each a relic kind by its position. Enable then
 * activates the object, refreshes the title and has every section redraw itself.
 */
#include "ui/screens/character/URelicUI_Guide.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/PanelExit.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/URelicGuide_TypesRectUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kSubjectKey = 1004;
} // namespace

void URelicUI_Guide::InitReference()
{
    _subjectText = &Require<engine::ui::Label>("Text_Subject");
    engine::Transform& sections = Child(kSections).transform();
    for (int i = 0; i < sections.childCount(); ++i)
        if (auto* section = sections.GetChild(i).gameObject().GetComponent<URelicGuide_TypesRectUI>())
            _relicTypeRectUIs.push_back(section);
    // Children without the section component are skipped, so the count covers real sections. Fewer
    // than seven stop the binding; an eighth would be cut off by the resize and stay
    // uninitialized.
    if (_relicTypeRectUIs.size() < kKinds)
        throw std::runtime_error(fmt::format("relic guide: '{}' needs {} sections", kSections, kKinds));
    _relicTypeRectUIs.resize(kKinds);
    // Position 0 gets kind 1 and position 6 gets kind 7, so the order of the children decides
    // which kind each shows.
    for (int i = 0; i < kKinds; ++i)
        _relicTypeRectUIs[static_cast<std::size_t>(i)]->Initialize(static_cast<eRelicType>(i + 1));
    Require<engine::ui::Button>("Btn_Exit").onClick.Add(
        [this]
        {
            gameObject().SetActive(false);
            PanelExit::Close();
        });
    Require<engine::ui::Button>("Btn_Back").onClick.Add([this] { Disable(); });
}

void URelicUI_Guide::Enable()
{
    gameObject().SetActive(true);
    UISound::Play(UISound::Open);
    Refresh();
    for (URelicGuide_TypesRectUI* section : _relicTypeRectUIs)
        section->Redraw();
}

void URelicUI_Guide::Disable()
{
    gameObject().SetActive(false);
}

void URelicUI_Guide::OnRefresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(kSubjectKey));
}
