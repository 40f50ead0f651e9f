#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Transform;
}
namespace engine::ui
{
class Label;
}
class UPlunderLevelRewardElementUI;

// The list of the plunder levels and their rewards, opened from the plunder level bar: the levels
// reached are checked, the next one stands out, the later ones wait. A view only; its tiles are
// made once and redrawn at every opening.
class UPlunderLevelRewardListUI : public UBaseSubUI
{
public:
    static constexpr const char* kTileTemplate = "UI/ContentsElement/PlunderLevelRewardElement";
    static constexpr const char* kContent = "InfoRect/Scroll View/Viewport/Content";
    static constexpr const char* kTitle = "InfoRect/Text_Title";
    static constexpr const char* kInfo = "InfoRect/Text_Info";
    static constexpr const char* kLevel = "InfoRect/LevelBadge/Text_Level";
    static constexpr const char* kName = "InfoRect/LevelBadge/Text_Name";
    static constexpr const char* kOk = "Btn_Ok";
    static constexpr std::int32_t kButtonKey = 110;
    static constexpr std::int32_t kTitleKey = 316;
    static constexpr std::int32_t kInfoKey = 603303;
    static constexpr std::int32_t kNameKey = 316;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // Levels 1 to ElementsCount, in order.
    UPlunderLevelRewardElementUI& Tile(std::size_t i) const { return *_elemenets[i]; }
    std::size_t TileCount() const { return _elemenets.size(); }

    int ElementsCount = 100;

private:
    void SetTexts();

    std::vector<UPlunderLevelRewardElementUI*> _elemenets;
    engine::Transform* _contentTr = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _infoText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
};
