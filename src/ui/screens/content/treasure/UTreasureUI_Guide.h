#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <vector>

namespace engine::ui
{
class Label;
}
class UTreasureGuide_TypesRectUI;

// The treasure guide: every treasure by type, with what the player owns and has equipped. It only
// shows.
class UTreasureUI_Guide : public UBaseSubUI
{
public:
    static constexpr const char* kGroups = "InfoRect/Scroll View/Viewport/Content";
    static constexpr const char* kTitle = "InfoRect/Text_Title";
    static constexpr const char* kOk = "Btn_Ok";
    static constexpr std::int32_t kTitleKey = 9651;
    // "OK" in the player's language.
    static constexpr std::int32_t kOkKey = 110;
    static constexpr int kTypes = 6;

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void Redraw();

private:
    std::vector<UTreasureGuide_TypesRectUI*> _treasureTypeRectUIs;
    engine::ui::Label* _titleName = nullptr;
    engine::ui::Label* _okText = nullptr;
};
