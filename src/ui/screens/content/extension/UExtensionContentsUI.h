#pragma once

#include "engine/Connection.h"
#include "ui/framework/PanelSlide.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;
class UAttentionButton;

// The extension hub, the main panel's entrance to the side contents: treasure, plunder, research
// and the library, each a sub-screen that closes back to it. Beside the entries it shows what the
// player holds for them, the six equipped treasures, and the red dots of a finished research, the
// library and the plunder. It slides in from the right and out to it.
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
    static constexpr std::size_t kEntryCount = 4;
    static constexpr std::size_t kTreasureSlots = 6;
    // Frames at 60 a second within which a slide in ends.
    static constexpr int kSlideFrames = 11;

    static constexpr const char* kTitle = "Img_NameTag/Text_Title";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kInfo = "InfoText";
    // The entries by eSubUI.
    static constexpr std::array<const char*, kEntryCount> kEntries = {"Treasure", "Plunder", "Research",
                                                                      "Library"};
    static constexpr std::array<const char*, kEntryCount> kSubScreens = {"TreasureRect", "PlunderRect",
                                                                         "ResearchRect", "LibraryRect"};
    static constexpr const char* kEntryButton = "Btn_RectOpen";
    static constexpr const char* kEntryName = "Btn_RectOpen/Text_Name";
    static constexpr const char* kEntryTitle = "Text_Title";
    static constexpr const char* kEntryCover = "Block";
    static constexpr const char* kEntryCoverText = "Block/Text";
    static constexpr const char* kResearchDot = "Research/Btn_RectOpen/Img_Attention";
    static constexpr const char* kResearchPoints = "Research/BubbleImg/Text_Asset";
    static constexpr const char* kResearchPointsIcon = "Research/BubbleImg/Icon";
    static constexpr const char* kVoidness = "Library/BubbleImg/Text_Asset";
    static constexpr const char* kManaStones = "Library/ManaStone/Text_Asset";
    static constexpr const char* kGold = "Treasure/Assets/Gold/Text_Asset";
    static constexpr const char* kSilver = "Treasure/Assets/Silver/Text_Asset";
    static constexpr const char* kBronze = "Treasure/Assets/Bronze/Text_Asset";
    static constexpr const char* kTreasureIcons = "Treasure/IconsRect";
    static constexpr const char* kTreasureLights = "Treasure/lightsRect";

    static constexpr std::int32_t kTitleKey = 9652;
    static constexpr std::int32_t kEnterKey = 1133;
    static constexpr std::int32_t kInfoKey = 9653;
    static constexpr std::array<std::int32_t, kEntryCount> kEntryTitleKeys = {148, 149, 150, 151};
    static constexpr std::array<std::int32_t, kEntryCount> kCoverKeys = {9654, 9655, 9656, 9657};

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override;
    // Restarts the slide in (true) or out.
    void AnimationStart(bool isOpen);

    eSubUI SubUI() const { return _currentSubUI; }
    // Opens a bound sub-screen (the open one closes first); nothing for one that is open or unbound.
    void SetSubUI(eSubUI value);
    UBaseSubUI* GetSubUI(eSubUI value) const;
    const PanelSlide& Slide() const { return _slide; }

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void OnExit();
    void CloseSubUI();
    void OnEntryTapped(eSubUI value);
    // A sub-screen's exit, after its own Disable: what it may have changed is redrawn.
    void OnSubUIClosed(eSubUI closed);
    void RedrawAll();
    void RedrawButtons();
    void RedrawTreasureState();
    void RedrawResearchAttentionState();
    void RedrawTexts();
    // The stage's bar and name would stand over the hub's screens, which fill the main panel: hidden
    // while the hub shows, and shown again when it closes.
    void HideStageHud();
    void RestoreStageHud();

    eSubUI _currentSubUI = eSubUI::End;
    std::array<UBaseSubUI*, kEntryCount> _subUIDic{};
    std::array<SwitchButton*, kEntryCount> _entryButtons{};
    std::array<engine::ui::Label*, kEntryCount> _rectTextDic{};
    std::array<engine::ui::Label*, kEntryCount> _titleTexts{};
    std::array<engine::GameObject*, kEntryCount> _block{};
    std::array<engine::ui::Label*, kEntryCount> _blockText{};
    std::array<engine::ui::Image*, kTreasureSlots> _treausreIcons{};
    std::array<engine::GameObject*, kTreasureSlots> _treasureLights{};
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _infoText = nullptr;
    engine::GameObject* _researchAttentionObj = nullptr;
    engine::ui::Label* _researchPointOwnedCountText = nullptr;
    engine::ui::Label* _voidnessOwnedCountText = nullptr;
    engine::ui::Label* _LevelUpCountText = nullptr;
    engine::ui::Label* _OwnedGoldAmountText = nullptr;
    engine::ui::Label* _OwnedSilverAmountText = nullptr;
    engine::ui::Label* _OwnedBronzeAmountText = nullptr;
    UAttentionButton* _plunderEntry = nullptr;
    UAttentionButton* _libraryEntry = nullptr;
    engine::Connection _plunderDot;
    engine::Connection _libraryDot;
    PanelSlide _slide;
    engine::GameObject* _hiddenStageHud = nullptr;
};
