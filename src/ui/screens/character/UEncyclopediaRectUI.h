#pragma once

#include "core/Enums.h"
#include "ui/framework/BookmarkSlides.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/character/UEncyclopediaTypeRect.h"

#include <array>
#include <cstdint>

namespace engine::ui
{
class Label;
}
class UAttentionButton;

// The collection screen of the main panel: three tabs (equipment, skills, partners), each a list of
// collection cards. It opens on the first tab with an upgradable card and scrolls to that card, keeps
// its tabs' red dots and its menu button's up to date, and lends the interface a callback with
// which other screens refresh that red dot after they level items up.
class UEncyclopediaRectUI : public UBaseSubUI
{
public:
    using eSubUI = UEncyclopediaTypeRect::eSubUI;
    struct Tab
    {
        eSubUI tab;
        const char* button;
        const char* list;
        std::int32_t captionKey;
    };
    static constexpr std::array<Tab, 3> kTabs{{
        {eSubUI::Equipment, "Btn_Equip", "EquipRect", 99},
        {eSubUI::Skill, "Btn_Skill", "SkillRect", 1002},
        {eSubUI::Partner, "Btn_Partner", "PartnerRect", 17},
    }};
    static constexpr const char* kPivotButton = "Btn_Partner";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override { Disable(); }

    eSubUI SubUI() const { return _currentSubUI; }
    void SetSubUI(eSubUI value);
    UEncyclopediaTypeRect& List(eSubUI tab) const { return *_subUIDic[static_cast<std::size_t>(tab)]; }
    const BookmarkSlides& Bookmarks() const { return _bookmarks; }
    // Redraws the lists up to the first with an upgradable card; whether there is one.
    bool RefreshItemsAndAvailableState();

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    friend class CharacterScreenComponents;
    void RedrawAttentionButtons(eAttentionType type, bool on);
    void SelectTargetSubUI();
    void FocusBookmarkButton(eSubUI tab, bool isFocus, bool instant = false);
    static eSubUI GetSubUIType(eAttentionType type);

    std::array<UAttentionButton*, 3> _buttonDic{};
    std::array<engine::ui::Label*, 3> _buttonTextDic{};
    std::array<UEncyclopediaTypeRect*, 3> _subUIDic{};
    eSubUI _currentSubUI = eSubUI::End;
    BookmarkSlides _bookmarks;
    float _bookmarkSlide = 25.0f;
    engine::Vector2 _focusSize{235.0f, 110.0f};
    engine::Vector2 _restSize{188.0f, 92.0f};
};
