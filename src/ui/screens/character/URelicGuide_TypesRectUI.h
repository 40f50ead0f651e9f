#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <vector>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchImage;
class URelicGuide_itemsUI;

// One relic kind's section of the relic guide: a title that folds the section open and shut, and
// the kind's relic cards.
class URelicGuide_TypesRectUI : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "TitleImage";
    static constexpr const char* kCards = "ElementsGroup";

    void Initialize(eRelicType type);
    void Redraw();
    void Enable() override;
    void Disable() override;
    // Folds the section open or shut.
    void OnClickedBackgroundButton();
    bool IsOpen() const;

protected:
    void InitReference() override;
    void OnRefresh() override;

private:
    eRelicType _relicType = eRelicType::End;
    SwitchImage* _arrowImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    std::vector<URelicGuide_itemsUI*> relicGuide_Items;
    engine::GameObject* _guideItemsRect = nullptr;
};
