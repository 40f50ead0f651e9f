#pragma once

#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine::ui
{
class Label;
}
class UAttentionButton;
class UInformationUI;

// The character panel behind the main panel's Character entry: it hosts its tab screens, shows one
// at a time and has one tab button per tab, with the tab's red dot. It hosts the information, skill
// and relic tabs and opens on the information tab.
class UCharacterUI : public UBaseSubUI
{
public:
    enum class eSubUI : std::int32_t
    {
        Information = 0,
        Skill = 1,
        Relic = 2,
        Mastery = 3,
        Trait = 4,
        End = 5,
    };
    // The hosted tabs: the tab, its button and screen children, its caption and its red dots (the
    // information tab has none of its own: its weapon and armor buttons carry theirs).
    struct Tab
    {
        eSubUI tab;
        const char* button;
        const char* screen;
        std::int32_t captionKey;
        std::optional<UIManager::eAttentionEvent> dots;
    };
    static constexpr std::array<Tab, 3> kTabs{
        {{eSubUI::Information, "Btn_Information", "InformationRect", 1001, std::nullopt},
         {eSubUI::Skill, "Btn_Skill", "SkillRect", 1002, UIManager::eAttentionEvent::Skill},
         {eSubUI::Relic, "Btn_Relic", "RelicRect", 1004, UIManager::eAttentionEvent::Relic}}};

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override { Disable(); }

    eSubUI SubUI() const { return _currentSubUI; }
    // Switches tabs; a tab it does not host, or the open one, changes nothing.
    void SetSubUI(eSubUI value);
    UBaseSubUI* Screen(eSubUI value) const;
    UInformationUI& Information() const;

protected:
    void OnRefresh() override;

private:
    struct Hosted
    {
        UAttentionButton* button = nullptr;
        engine::ui::Label* label = nullptr;
        UBaseSubUI* screen = nullptr;
        engine::Connection dot;
    };
    const Hosted* Find(eSubUI value) const;
    void Focus(eSubUI value, bool isFocus);

    std::array<Hosted, kTabs.size()> _hosted;
    eSubUI _currentSubUI = eSubUI::End;
};
