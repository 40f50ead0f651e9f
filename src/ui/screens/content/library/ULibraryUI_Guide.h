/*
 * Holds the text keys and widget pointers of a small guide made of two sibling pages.
 * InitReference has to bind the pointers before Enable, Disable or a refresh can use them, as none
 * of them tests for null.
 */
#pragma once

#include "ui/framework/UBaseSubUI.h"

namespace engine::ui
{
class Label;
}

// The library's two-page explanation; it always opens on its first page.
class ULibraryUI_Guide : public UBaseSubUI
{
public:
    static constexpr std::int32_t kTitleKey = 305;
    static constexpr std::int32_t kFirstKey = 306;
    static constexpr std::int32_t kFirstButtonKey = 326;
    // One key for each entry of _secondRect_infotexts; OnRefresh loops over exactly three, so the
    // sizes must change together.
    static constexpr std::int32_t kSecondKeys[3] = {307, 308, 309};
    static constexpr std::int32_t kSecondButtonKey = 110;
    static constexpr std::int32_t kPageSound = 20008;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

protected:
    void OnRefresh() override;

private:
    engine::GameObject* _firstRect = nullptr;
    engine::GameObject* _secondRect = nullptr;
    engine::ui::Label* _firstRect_Titletext = nullptr;
    engine::ui::Label* _firstRect_infotext = nullptr;
    engine::ui::Label* _firstRect_buttontext = nullptr;
    engine::ui::Label* _secondRect_Titletext = nullptr;
    engine::ui::Label* _secondRect_infotexts[3] = {};
    engine::ui::Label* _secondRect_buttontext = nullptr;
};
