/*
 * Plays two banners, the boss's appearance and a new chapter, as coroutines that show one, wait,
 * and finish through Disable. _isAnimationStart is true only while a banner is up, and Update uses
 * it to cut the banner short when the stage's contents are no longer Normal.
 */
#include "ui/hud/UBattleCutsceneUI.h"

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UISound.h"

namespace
{
constexpr std::int32_t kBossSound = 10006;
constexpr std::int32_t kChapterSound = 20052;
} // namespace

void UBattleCutsceneUI::InitReference()
{
    _bossAppear = &Child("BossAppear");
    _newChapter = &Child("NewChapter");
    _difficultyText = &Require<engine::ui::Label>("NewChapter/DifficultyText");
    _stageText = &Require<engine::ui::Label>("NewChapter/StageText");
    _mapNameText = &Require<engine::ui::Label>("NewChapter/MapNameText");
    _bossAppear->SetActive(false);
    _newChapter->SetActive(false);
}

void UBattleCutsceneUI::Enable()
{
    // Both banners go off before the object goes on, so an old one does not reappear with it.
    _bossAppear->SetActive(false);
    _newChapter->SetActive(false);
    gameObject().SetActive(true);
}

void UBattleCutsceneUI::Disable()
{
    _bossAppear->SetActive(false);
    _newChapter->SetActive(false);
    _isAnimationStart = false;
    // Also ends a chapter routine still in its delay, which would otherwise bring up its banner
    // later. The routines here call Disable as their last step, so no work of theirs is lost.
    StopAllCoroutines();
    gameObject().SetActive(false);
}

void UBattleCutsceneUI::Update()
{
    // The chapter routine sets the flag only after its waits, so a change of contents during them
    // does not trigger this.
    if (_isAnimationStart && StageManager::HasInstance() &&
        StageManager::Instance().ContentsType() != eContentsType::Normal)
        Disable();
}

engine::Routine UBattleCutsceneUI::IEStartBossAppearAnimation()
{
    _bossAppear->SetActive(true);
    UISound::Play(kBossSound);
    _isAnimationStart = true;
    co_await engine::WaitForSeconds{kBannerSeconds};
    Disable();
}

engine::Routine UBattleCutsceneUI::IEStartNewChapterAnimation()
{
    co_await engine::WaitForSeconds{kChapterDelaySeconds};
    // Holds the banner back while game time stands still, checking again each frame.
    while (TimeManager::DeltaTime() == 0.0f)
        co_await engine::WaitForNextFrame{};
    const auto* table = DataManager::Find<StageTable>();
    // Read after the waits, so the texts match the stage at the moment of showing. Without a
    // table, a save or a row, the banner still appears with the texts the labels already have.
    if (const Data::StageData* row = table && Player::SnapshotDataProperty().HasData()
                                         ? table->Item(Player::Data().CurrentStageIndex())
                                         : nullptr)
    {
        _difficultyText->SetText(LocalizingManager::GetLocalizing(row->PrefixNameKey));
        _stageText->SetText(row->SuffixName);
        _mapNameText->SetText(LocalizingManager::GetLocalizing(row->BackGroundLocalKey));
    }
    _newChapter->SetActive(true);
    UISound::Play(kChapterSound);
    _isAnimationStart = true;
    co_await engine::WaitForSeconds{kBannerSeconds};
    Disable();
}
