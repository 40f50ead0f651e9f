#pragma once

#include "engine/Behaviour.h"

#include <array>
#include <cstdint>

namespace engine::ui
{
class Canvas;
}
class UBaseSubUI;
class UExitUI;
class UMainUI;
class UMenuButtonUI;

// The root of the screen canvas: finds every screen by its child name under "USafeArea", binds
// it once in a fixed order and keeps it; opens the in-game HUD when the game scene starts.
class GameUI : public engine::Behaviour
{
public:
    // The screens, in binding order (row 1 to 40).
    enum class Row
    {
        DailyReward = 1,
        PlayerProperty,
        MainMenu,
        QuickSlot,
        Main,
        Stage,
        CutScene,
        SpineContainer,
        CharacterChange,
        Result,
        CombatPowerViewer,
        SlideNotificationViewer,
        GuidUI,
        DialogueUI,
        Tooltip,
        BlessUI,
        IdleRewardUI,
        AdPopupUI,
        DellaPopupUI,
        MerryPopupUI,
        RosePopupUI,
        SkillPackagePopupUI,
        U3typesPopupUI,
        AdventurePopupUI,
        LevelPopupU,
        LanguageUI,
        AdvertisementUI,
        DeleteAccountUI,
        SeasonPassUI,
        SafeAreaFieldUI,
        RouletteUI,
        AttendanceUI,
        TagUI,
        ExitUI,
        CharacterStory,
        CoinEffect,
        RequestReviewUI,
        DailyRewardADUI,
        QuestHandUI,
        StageClearUpdateRewardUI,
    };
    static constexpr int kRowCount = 40;
    // The child name of a row under "USafeArea".
    static const char* ChildName(Row row);

    void Initialize();
    void Enable();

    engine::ui::Canvas* Canvas() const { return _canvas; }
    UBaseSubUI* Screen(Row row) const { return _screens[Index(row)]; }
    UMainUI* Main() const { return _main; }
    UMenuButtonUI* MainMenu() const { return _mainMenu; }
    UExitUI* Exit() const { return _exit; }

    // The chapter-clear gems of the boss stages already passed, once per save; the amount
    // granted (0 when none, or when granted before).
    std::int64_t GrantChapterClearGems();

private:
    static std::size_t Index(Row row) { return static_cast<std::size_t>(static_cast<int>(row) - 1); }

    engine::ui::Canvas* _canvas = nullptr;
    std::array<UBaseSubUI*, kRowCount> _screens{};
    UMainUI* _main = nullptr;
    UMenuButtonUI* _mainMenu = nullptr;
    UExitUI* _exit = nullptr;
};
