#pragma once

#include "engine/Delegate.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine::ui
{
class Label;
}
class UTreasureItemUI;
class UTreasureUI_Guide;
class UTreasureUI_ItemDetail;

// The treasure sub-screen of the extension hub: the six equip slots, one per type, and the three
// treasure metals; a slot opens the detail panel on its type, the guide button the guide. Binding
// it puts the saved treasures' bonuses in force.
class UTreasureRectUI : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "TextRect/Text_Subject";
    static constexpr const char* kGuide = "GuideRect";
    static constexpr const char* kGuideButton = "Btn_Guide";
    static constexpr const char* kGuideButtonText = "Btn_Guide/text";
    static constexpr const char* kDetail = "DetailRect";
    static constexpr const char* kItems = "ElementsItemsRect";
    static constexpr const char* kAssets = "OwnedAssetsRect";
    static constexpr const char* kInfo = "InfoText";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr std::int32_t kTitleKey = 9643;
    // The guide's own title: 369 names the relic guide.
    static constexpr std::int32_t kGuideKey = 9651;
    static constexpr std::int32_t kInfoKey = 9644;
    static constexpr int kSlots = 6;

    // Binds the screen with the hub's close handler, which the exit button runs after Disable.
    UTreasureRectUI& Initialize(engine::Delegate<void()> closeHandler);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // The slots and the metals.
    void Redraw();

    UTreasureUI_ItemDetail& Detail() const { return *_treasure_DetailUI; }

protected:
    void OnRefresh() override;

private:
    void OnExit();
    void RedrawTexts();

    engine::Delegate<void()> _closeHandler;
    engine::ui::Label* _titleText = nullptr;
    UTreasureUI_Guide* _treasure_GuideUI = nullptr;
    engine::ui::Label* _guideBtnText = nullptr;
    UTreasureUI_ItemDetail* _treasure_DetailUI = nullptr;
    std::vector<UTreasureItemUI*> _treasure_ItemUIs;
    std::vector<engine::ui::Label*> _ownedAssetsAmountTexts;
    engine::ui::Label* _infoText = nullptr;
};
