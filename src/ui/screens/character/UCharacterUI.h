#pragma once

#include "engine/Connection.h"
#include "ui/framework/BookmarkSlides.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::ui
{
class Label;
}
class UAttentionButton;
class UInformationUI;

// The character menu behind the main panel's Character entry: it hosts five tab screens, shows one at
// a time, and has one bookmark button per tab, with the tab's red dots, that slides out while its tab
// is open. It always opens on the information tab.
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
    using Ev = UIManager::eAttentionEvent;
    static constexpr Ev kInformationDots[] = {Ev::Weapon, Ev::Armor, Ev::Consolidate, Ev::WeaponAutoButten,
                                              Ev::ArmorAutoButten};
    static constexpr Ev kSkillDots[] = {Ev::Skill};
    static constexpr Ev kRelicDots[] = {Ev::Relic};
    static constexpr Ev kMasteryDots[] = {Ev::Mastery};
    static constexpr Ev kTraitDots[] = {Ev::Trait};
    // The hosted tabs: the tab, its bookmark and screen children, its caption and the red-dot events
    // its bookmark follows (the dot shows while any of them is on).
    struct Tab
    {
        eSubUI tab;
        const char* button;
        const char* screen;
        std::int32_t captionKey;
        std::span<const Ev> dots;
    };
    static constexpr std::array<Tab, 5> kTabs{{
        {eSubUI::Information, "Btn_Information", "InformationRect", 1001, kInformationDots},
        {eSubUI::Skill, "Btn_Skill", "SkillRect", 1002, kSkillDots},
        {eSubUI::Relic, "Btn_Relic", "RelicRect", 1004, kRelicDots},
        {eSubUI::Mastery, "Btn_Mastery", "MasteryRect", 1005, kMasteryDots},
        {eSubUI::Trait, "Btn_Trait", "TraitRect", 1006, kTraitDots},
    }};
    // The screens bind in this order.
    static constexpr std::array<eSubUI, 5> kBindOrder{eSubUI::Information, eSubUI::Skill, eSubUI::Trait,
                                                      eSubUI::Relic, eSubUI::Mastery};
    // The bookmark that gives the resting x of them all.
    static constexpr const char* kPivotButton = "Btn_Trait";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override { Disable(); }

    eSubUI SubUI() const { return _currentSubUI; }
    // Switches tabs; a tab it does not host, or the open one, changes nothing.
    void SetSubUI(eSubUI value);
    UBaseSubUI* Screen(eSubUI value) const;
    UInformationUI& Information() const;
    const BookmarkSlides& Bookmarks() const { return _bookmarks; }
    // Raises the trait and relic red dots when a re-roll or a draw is affordable; it never lowers one.
    static void SetAttentionAtButton();

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    friend class CharacterScreenComponents;
    struct Hosted
    {
        UAttentionButton* button = nullptr;
        engine::ui::Label* label = nullptr;
        UBaseSubUI* screen = nullptr;
        std::vector<engine::Connection> dots;
    };
    const Hosted* Find(eSubUI value) const;
    void FocusBookmarkButton(eSubUI value, bool isFocus);

    std::array<Hosted, kTabs.size()> _hosted;
    eSubUI _currentSubUI = eSubUI::End;
    BookmarkSlides _bookmarks;
    // The bookmarks' look, from the template.
    float _bookmarkSlide = 45.0f;
    engine::Vector2 _focusSize{280.0f, 92.0f};
    engine::Vector2 _restSize{190.0f, 92.0f};
};
