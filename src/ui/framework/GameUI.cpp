/*
 * Binds the screens found under "USafeArea" to a table indexed by row, then opens the in-game ones
 * and pays a one-time gem reward. Initialize must run first: it fills the table that Screen,
 * Enable and GrantChapterClearGems read. A screen that was not found stays null there, so callers
 * test it before use. Enable opens the HUD rows, adds the idle reward screen after a long absence
 * and ends with the gem grant, which reads the save and the stage table and hands its sum to the
 * reward popup.
 */
#include "ui/framework/GameUI.h"

#include "core/TimeManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UExitUI.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/hud/UStageClearUpdateRewardUI.h"

#include <cmath>
#include <string>

namespace
{
// Ordered like Row, one name per row: row r reads entry r - 1, so a row added or moved in the enum
// needs the same change here. The names are compared exactly with those of the child objects, odd
// spellings included.
constexpr std::array<const char*, GameUI::kRowCount> kChildNames{"UDailyRewardUI",
                                                                 "UPlayerPropertyUI",
                                                                 "UMenuButtonUI",
                                                                 "UQuickSlotUI",
                                                                 "UMainUI",
                                                                 "UStageUI",
                                                                 "UBattleCutsceneUI",
                                                                 "USpineGUIContainer",
                                                                 "UCharacterChangeUI",
                                                                 "UResultUI",
                                                                 "UCombatPowerViewr",
                                                                 "USlideNotificationViewer",
                                                                 "GuideUI",
                                                                 "DialogueUI",
                                                                 "UToolTipUI",
                                                                 "UBlessUI",
                                                                 "UIdleRewardUI",
                                                                 "UadPopupUI",
                                                                 "UDellaPopupUI",
                                                                 "UMerryPopupUI",
                                                                 "URosePopupUI",
                                                                 "USkillPackagePopupUI",
                                                                 "U3typesPopupUI",
                                                                 "UAdventurePopupUI",
                                                                 "ULevelUpPopupUI",
                                                                 "LanguageCheckLayerUI",
                                                                 "UAdvertisementUI",
                                                                 "UDeleteAccountUI",
                                                                 "USeasonPassUI",
                                                                 "USafeAreaFieldUI",
                                                                 "URouletteUI",
                                                                 "UAttendanceUI",
                                                                 "UTagUI",
                                                                 "UExitUI",
                                                                 "UCharacterStoryUI",
                                                                 "UCoinEffectUI",
                                                                 "URequestReviewUI",
                                                                 "UDailyRewardADUI",
                                                                 "UQuestHandUI",
                                                                 "UStageClearUpdateRewardUI"};
constexpr double kIdlePopupMinutes = 60.0;
} // namespace

const char* GameUI::ChildName(Row row)
{
    return kChildNames[Index(row)];
}

void GameUI::Initialize()
{
    _canvas = gameObject().GetComponent<engine::ui::Canvas>();
    engine::Transform* safeArea = transform().Find("USafeArea");
    // Without the container the table stays as it was, all null on a first call, and no screen is
    // initialized.
    if (!safeArea)
        return;
    for (int i = 1; i <= kRowCount; ++i)
    {
        const Row row = static_cast<Row>(i);
        engine::Transform* child = nullptr;
        // Only direct children are searched, and the first one with the name wins.
        for (int c = 0; c < safeArea->childCount() && !child; ++c)
            if (safeArea->GetChild(c).gameObject().name() == ChildName(row))
                child = &safeArea->GetChild(c);
        UBaseSubUI* screen = child ? child->gameObject().GetComponent<UBaseSubUI>() : nullptr;
        _screens[Index(row)] = screen;
        if (!screen)
            continue;
        // These three are also kept under their own type for the accessors; the cast gives null
        // when the screen is of another class.
        if (row == Row::MainMenu)
            _mainMenu = dynamic_cast<UMenuButtonUI*>(screen);
        else if (row == Row::Main)
            _main = dynamic_cast<UMainUI*>(screen);
        else if (row == Row::ExitUI)
            _exit = dynamic_cast<UExitUI*>(screen);
        screen->Initialize();
        // MainMenu is row 3 and Main is row 5, so the menu is already bound and initialized when
        // the main panel arrives. Moving Main ahead of MainMenu in Row would skip this link.
        if (row == Row::Main && _main && _mainMenu)
            _mainMenu->FollowPanel(*_main);
    }
}

void GameUI::Enable()
{
    for (Row row : {Row::MainMenu, Row::PlayerProperty, Row::Main, Row::TagUI, Row::QuickSlot})
        if (UBaseSubUI* screen = Screen(row))
            screen->Enable();
    if (TimeManager::HasInstance())
    {
        const double minutes = TimeManager::Instance().IdleTime() / 60.0;
        // Whole minutes count: 3599 seconds truncate to 59 and open nothing, 3600 give 60 and open
        // the screen. An infinite idle time is left out.
        if (!std::isinf(minutes) && std::trunc(minutes) >= kIdlePopupMinutes)
            if (UBaseSubUI* idle = Screen(Row::IdleRewardUI))
                idle->Enable();
    }
    GrantChapterClearGems();
}

std::int64_t GameUI::GrantChapterClearGems()
{
    if (!Player::SnapshotDataProperty().HasData())
        return 0;
    SnapshotData& data = Player::Data();
    if (data.IsStageClearUpdateReward())
        return 0;
    // Marked before the stage is looked up, so a save that earns nothing is used up as well and
    // later calls return 0.
    data.SetIsStageClearUpdateReward(true);
    const auto* table = DataManager::Find<StageTable>();
    const Data::StageData* current = table ? table->Item(data.CurrentStageIndex()) : nullptr;
    if (!current)
        return 0;
    std::int64_t n = 0;
    // n is the stage number within its type's own range: boss and loop indexes lose their base,
    // race indexes are used as they are. Other types earn nothing.
    switch (current->StageType)
    {
    case eStageType::Boss:
        n = data.CurrentStageIndex() - StageTable::BossIndexBase;
        break;
    case eStageType::Loop:
        n = data.CurrentStageIndex() - StageTable::LoopIndexBase;
        break;
    case eStageType::Race:
        n = data.CurrentStageIndex();
        break;
    default:
        return 0;
    }
    // Stage 10 itself still pays nothing; 11 is the first that can.
    if (n <= 10)
        return 0;
    std::int64_t sum = 0;
    // One boss row is read for every ten stages: n = 25 gives k = 1 and 2, so the rewards at
    // BossIndexBase + 10 and + 20 are added. A missing row adds nothing. The table cannot be null
    // here, since current came from it.
    for (std::int64_t k = 1; k <= n / 10; ++k)
        if (const Data::StageData* boss = table->Item(StageTable::BossIndexBase + 10 * k))
            sum += boss->ChapterClearReward;
    data.SetGem(data.Gem() + sum);
    if (auto* popup = dynamic_cast<UStageClearUpdateRewardUI*>(Screen(Row::StageClearUpdateRewardUI)))
        popup->Enable(static_cast<int>(sum));
    return sum;
}
