#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <vector>

namespace engine::ui
{
class Label;
}
class SwitchImage;
class UTreasureGuide_itemsUI;

// One foldable group of the treasure guide: a type's tag and name over its treasures.
class UTreasureGuide_TypesRectUI : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "TitleImage";
    static constexpr const char* kItems = "ElementsGroup";

    void Initialize(eTreasureType type);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // Every entry, then the title.
    void Redraw();
    bool IsOpen() const;
    void OnClickedBackgroundButton();

protected:
    void OnRefresh() override;

private:
    eTreasureType _treasureType = eTreasureType::Doll;
    SwitchImage* _arrowImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    std::vector<UTreasureGuide_itemsUI*> treasureGuide_Items;
    engine::GameObject* _guideItemsRect = nullptr;
};
