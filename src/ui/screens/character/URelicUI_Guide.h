#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <vector>

namespace engine::ui
{
class Label;
}
class URelicGuide_TypesRectUI;

// The relic guide of the relic tab: every relic of the game in one folding section per relic kind,
// drawn from the save at every opening. It changes nothing.
class URelicUI_Guide : public UBaseSubUI
{
public:
    static constexpr const char* kSections = "InfoRect/Scroll View/Viewport/Content";
    static constexpr int kKinds = 7;

    void Enable() override;
    void Disable() override;

protected:
    void InitReference() override;
    void OnRefresh() override;

private:
    std::vector<URelicGuide_TypesRectUI*> _relicTypeRectUIs;
    engine::ui::Label* _subjectText = nullptr;
};
