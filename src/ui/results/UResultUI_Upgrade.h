/*
 * Declares the panel that lists upgraded items; the list overload of Enable sets the type and
 * fills the grid, and the plain one just refreshes and shows the panel.
 */
#pragma once

#include "core/Enums.h"
#include "core/UpgradeResultStruct.h"
#include "ui/results/GradeTileGrid.h"
#include "ui/results/UResultPanel.h"

#include <vector>

namespace engine::ui
{
class Label;
}

// The items an upgrade-all raised, each with its level change, shown at once.
class UResultUI_Upgrade : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(eSummonType type, const std::vector<UpgradeResultStruct>& resultIndexArray);
    void Enable() override;
    void Disable() override;
    const GradeTileGrid& Grid() const { return _grid; }

protected:
    void OnRefresh() override;

private:
    std::string LevelText(const UpgradeResultStruct& result) const;

    GradeTileGrid _grid;
    engine::ui::Label* _resultTitle = nullptr;
    engine::ui::Label* _succesText = nullptr;
    // One type for the whole list; it selects the level dictionary that LevelText reads.
    eSummonType _type = eSummonType::Skill;
};
