#pragma once

#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Label;
}
class UAttentionButton;

// The extension hub, the main panel's entrance to the side contents. It hosts one of its
// sub-screens at a time, each closing back to it; so far the plunder is the content it opens.
class UExtensionContentsUI : public UBaseSubUI
{
public:
    enum class eSubUI : std::int32_t
    {
        Treasure = 0,
        Plunder = 1,
        Research = 2,
        Library = 3,
        End = 4,
    };

    static constexpr const char* kTitle = "Img_NameTag/Text_Title";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kPlunderEntry = "Plunder/Btn_RectOpen";
    static constexpr const char* kPlunderTitle = "Plunder/Text_Title";
    static constexpr const char* kPlunderRect = "PlunderRect";
    static constexpr std::int32_t kTitleKey = 9652;
    static constexpr std::int32_t kPlunderTitleKey = 149;

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override;

    eSubUI SubUI() const { return _currentSubUI; }
    // Opens a bound sub-screen (the open one closes first); nothing for one that is open or unbound.
    void SetSubUI(eSubUI value);
    UBaseSubUI* GetSubUI(eSubUI value) const;

protected:
    void OnRefresh() override;

private:
    void OnExit();
    void CloseSubUI();
    // A sub-screen's exit: after its own Disable.
    void OnSubUIClosed();
    // The stage's bar and name would stand over the hub's screens, which fill the main panel: hidden
    // while the hub shows, and shown again when it closes.
    void HideStageHud();
    void RestoreStageHud();

    eSubUI _currentSubUI = eSubUI::End;
    std::array<UBaseSubUI*, static_cast<std::size_t>(eSubUI::End)> _subUIDic{};
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _plunderTitleText = nullptr;
    UAttentionButton* _plunderEntry = nullptr;
    engine::Connection _plunderDot;
    engine::GameObject* _hiddenStageHud = nullptr;
};
