/*
 * Runs every change of stage as a single routine and keeps the state that the modes share. A
 * request records the old and new mode and starts the routine, which covers the screen, stops the
 * old mode's process, cleans it, sets up the new mode, uncovers and starts the new process. The
 * fades, the music and the clean-up all depend on that recorded pair, so it has to be set before
 * the routine starts. Relic effects and level-up offers follow once the new process is running.
 * Links to the screens are optional and are tested before each use.
 */
#include "battle/stages/StageManager.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/BuffComponent.h"
#include "battle/actors/SkinComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/CameraManager.h"
#include "battle/stages/AbsoluteRingFramework.h"
#include "battle/stages/BossRushFramework.h"
#include "battle/stages/GoldDungeonFramework.h"
#include "battle/stages/NormalStageFramework.h"
#include "battle/stages/RelicUseEffectActionContainer.h"
#include "battle/stages/SBDFramework.h"
#include "battle/stages/StageFlowLink.h"
#include "battle/stages/StagePartyLink.h"
#include "battle/stages/StageResultLink.h"
#include "battle/stages/StageScreenLink.h"
#include "battle/stages/TownOffenseFramework.h"
#include "core/TimeManager.h"
#include "data/RelicIndexesContainer.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <array>

namespace
{
// The stage index at which the store-review request opens once.
constexpr std::int64_t kReviewStageIndex = 23;
// Stored on the device as the sign that the request was already made; another string would make it
// open again.
constexpr const char* kReviewKey = "FeedBackPopUP";
constexpr float kLongCover = 1.5f;
constexpr float kShortCover = 1.0f;
// The shield relic's mark on the hero's body, shown for as long as the stage lasts.
constexpr int kShieldMarkEffect = 73;
constexpr float kShieldMarkLifetime = 1e16f;
constexpr std::size_t kShieldRelicSlot = 4;

bool Involves(eContentsType prev, eContentsType curr, eContentsType type)
{
    return prev == type || curr == type;
}
} // namespace

void StageManager::SetupStage(eContentsType type, std::int64_t stageIndex)
{
    if (_isChanging)
        return;
    // Tested before any state changes, so a refused request leaves the current mode running and
    // does not leave _isChanging set.
    if (!GetFramework<StageFramework>(type))
    {
        engine::Log::Error("StageManager: no framework for contents type {}; the stage change is ignored",
                           static_cast<int>(type));
        return;
    }
    _isChanging = true;
    if (_mainProcess)
        StopCoroutine(_mainProcess);
    // On the first request the old mode is End, which has no framework to clean. On a restart both
    // are the same mode, which is then cleaned and set up again.
    _prevStage = _currStage;
    _currStage = type;
    _mainProcess = StartCoroutine(IEChangeStage(stageIndex), "StageManager::IEChangeStage");

    if (stageIndex == kReviewStageIndex && !engine::PlayerPrefs::HasKey(kReviewKey))
    {
        if (_links.Result)
            _links.Result->OpenReviewPopup();
        engine::PlayerPrefs::SetFlag(kReviewKey);
    }
}

void StageManager::Restart()
{
    SetupStage(_currStage, Player::Data().CurrentStageIndex());
}

bool StageManager::IsPossibleSetupStage(eContentsType type, std::int64_t /*stageIndex*/) const
{
    const StageFramework* framework = GetFramework<StageFramework>(type);
    return framework && framework->IsPossibleStartStage();
}

void StageManager::RegisterFramework(eContentsType type, std::unique_ptr<StageFramework> framework)
{
    // The framework that was here is destroyed. Its routines run on this manager and use its
    // members, so a mode must not be replaced while its process or timer is running.
    _stageFrameworkDic[type] = std::move(framework);
}

bool StageManager::IsActorRemained() const
{
    const StageFramework* framework = CurrentFramework();
    return framework && framework->SpawnedActorCount() > 0;
}

bool StageManager::IsBGMChange() const
{
    // BossRush to Normal gives true; Normal to Normal, or End to Normal at the first set-up, gives
    // false.
    return _prevStage != _currStage && _prevStage != eContentsType::End && _currStage != eContentsType::End;
}

std::string StageManager::GetStageTag(std::int32_t localKey)
{
    switch (localKey)
    {
    case 11:
        return "Normal";
    case 12:
        return "Hard";
    case 13:
        return "Very_Hard";
    case 14:
        return "Nightmare";
    case 15:
        return "Hell";
    case 1201:
        return "Nightmare2";
    case 1202:
        return "Nightmare3";
    case 1203:
        return "Hell2";
    case 1204:
        return "Hell3";
    case 1205:
        return "Inferno";
    default:
        return "";
    }
}

engine::Coroutine StageManager::StartStageRoutine(engine::Routine routine, const char* name)
{
    return StartCoroutine(std::move(routine), name);
}

StageLinks StageManager::Links()
{
    // Without a manager the caller gets a set of null links, so testing the one link it needs is
    // enough.
    return HasInstance() ? Instance()._links : StageLinks{};
}

void StageManager::OnInitialize()
{
    RegisterFramework(eContentsType::Normal, std::make_unique<NormalStageFramework>());
    RegisterFramework(eContentsType::BossRush, std::make_unique<BossRushFramework>());
    RegisterFramework(eContentsType::GoldDungeon, std::make_unique<GoldDungeonFramework>());
    RegisterFramework(eContentsType::TownOffense, std::make_unique<TownOffenseFramework>());
    RegisterFramework(eContentsType::SBD, std::make_unique<SBDFramework>());
    RegisterFramework(eContentsType::AbsoluteRing, std::make_unique<AbsoluteRingFramework>());
    // The links are read, changed in one place and written back, so those that others have
    // registered with the actor manager survive.
    BattleLinks links = ActorManager::Links();
    links.Stage = this;
    ActorManager::SetLinks(links);
    IsLoad = true;
}

engine::Routine StageManager::IEChangeStage(std::int64_t stageIndex)
{
    // Every step first holds while a screen keeps the stage locked.
    const auto hold = [this] { return LockStage; };
    co_await engine::WaitWhile{hold};

    if (_links.Screen)
        _links.Screen->SetTagPanelActive(false);
    if (_links.Flow)
        _links.Flow->SetGuideDone(false);

    // Cover stands first in the condition because its fade must start for a change to Normal too.
    // For the other modes the waits of 0.5 and 1.0 seconds add up to the 1.5 seconds of a long
    // cover.
    if (Cover() && _currStage != eContentsType::Normal)
    {
        if (_links.Screen)
            _links.Screen->SetMenusActive(false);
        co_await engine::WaitForSecondsRealtime{0.5};
        co_await engine::WaitWhile{hold};
    }
    co_await engine::WaitForSecondsRealtime{1.0};
    co_await engine::WaitWhile{hold};

    // This has to come before the set-up, which replaces a dead hero. SBD is left out because its
    // runs end in a victory whatever happens to the hero.
    if (const Actor* hero = dynamic_cast<Actor*>(Player::PlayerCharacter().Get());
        hero && hero->FSMState() == eFSMState::Death && _prevStage != eContentsType::SBD && _links.Result)
        _links.Result->ViewDefeat();

    // Game time stands still until the new stage is uncovered, which is why the waits of this
    // routine count real time.
    TimeManager::Instance().IsActiveTimeFlow = false;
    // The old process must end before its mode is cleaned, or it could go on acting on a field
    // that is being emptied.
    if (_stageFramework)
        StopCoroutine(_stageFramework);
    _stageFramework = {};

    if (StageFramework* previous = GetFramework<StageFramework>(_prevStage))
    {
        co_await previous->CleanStage();
        co_await engine::WaitWhile{hold};
    }
    // Needs no null test: SetupStage has already refused a mode without a framework.
    StageFramework* current = GetFramework<StageFramework>(_currStage);
    co_await current->SetupStage(stageIndex);
    co_await engine::WaitWhile{hold};

    Uncover();
    co_await engine::WaitForSecondsRealtime{0.25};
    co_await engine::WaitWhile{hold};

    TimeManager::Instance().IsActiveTimeFlow = true;
    _stageFramework = StartCoroutine(current->IEStageProcess(stageIndex), "StageFramework::IEStageProcess");
    ExecuteAvailableRelics();
    if (_links.Party)
        _links.Party->RefreshAllSlotCondition();
    if (Actor* hero = dynamic_cast<Actor*>(Player::PlayerCharacter().Get()))
    {
        hero->SkinComponent().Reset();
        hero->BuffComponent().Reset();
    }
    // Content modes leave the index alone: after Normal stage 40, level 3 of BossRush still
    // reports 40 through ContentsIndex.
    if (_currStage == eContentsType::Normal)
        _stageIndex = stageIndex;
    _mainProcess = {};
    // Released before the offers open, so that a stage request made from one of them is not
    // dropped.
    _isChanging = false;
    OpenLevelUpOffers();
}

bool StageManager::Cover()
{
    // The order of the tests decides which fade wins. Leaving SBD comes first, then the very first
    // change, which has no fade at all. BossRush to Normal gives a long Rubicks fade and true;
    // Normal to AbsoluteRing matches no test and gets the short band wipe and false.
    CameraManager& cameras = CameraManager::Instance();
    const eContentsType prev = _prevStage;
    const eContentsType curr = _currStage;
    if (prev == eContentsType::SBD)
        cameras.FadeOn(true, eCameraFadeType::BattleWipeExtreme, kLongCover, nullptr);
    else if (prev == eContentsType::End)
        return false;
    else if (curr == eContentsType::SBD)
        cameras.FadeOn(true, eCameraFadeType::BattleWipeExtreme, kLongCover, nullptr);
    else if (Involves(prev, curr, eContentsType::BossRush))
        cameras.FadeOn(true, eCameraFadeType::Rubicks, kLongCover, nullptr);
    else if (Involves(prev, curr, eContentsType::TownOffense))
        cameras.FadeOn(true, eCameraFadeType::BattleWipe, kLongCover, nullptr);
    else if (Involves(prev, curr, eContentsType::GoldDungeon))
        cameras.FadeOn(true, eCameraFadeType::Rubicks, kLongCover, nullptr);
    else
    {
        cameras.FadeOn(false, eCameraFadeType::BandWipe, kShortCover, nullptr);
        return false;
    }
    return true;
}

void StageManager::Uncover()
{
    // Only a change from Normal to Normal gives false for useUI; every other pair, the first
    // set-up included, gives true.
    const bool bothNormal = _prevStage == eContentsType::Normal && _currStage == eContentsType::Normal;
    const bool useUI = _prevStage == eContentsType::End || !bothNormal;
    CameraManager::Instance().FadeOff(useUI,
                                      []
                                      {
                                          // The links are fetched when the callback runs, not
                                          // captured now, because the manager or the flow layer
                                          // may be gone by then.
                                          if (StageFlowLink* flow = Links().Flow)
                                              flow->SetGuideDone(true);
                                      });
}

void StageManager::ExecuteAvailableRelics()
{
    Actor* hero = dynamic_cast<Actor*>(Player::PlayerCharacter().Get());
    if (!hero || !Player::SnapshotDataProperty().HasData())
        return;
    const auto& slots = Player::Data().SelectRelicArray();
    for (const std::int64_t relic : slots)
    {
        if (relic == RelicIndexesContainer::StageAttackSpeedEnhance)
        {
            hero->StartCoroutine(RelicUseEffectActionContainer::AttackSpeedEnhace(*hero),
                                 "RelicUseEffectActionContainer::AttackSpeedEnhace");
        }
        else if (relic == RelicIndexesContainer::StageShieldCreate)
        {
            RelicUseEffectActionContainer::StageShieldCreate(*hero);
            ShowShieldMark(*hero);
            stageChange = true;
        }
    }
    // The shield relic's own slot: its kind is the fifth.
    if (slots[kShieldRelicSlot] != RelicIndexesContainer::StageShieldCreate)
    {
        // Takes down the mark left from an earlier stage once the relic is no longer in its slot.
        HideShieldMark();
        stageChange = false;
    }
}

BaseEffect* StageManager::ShieldMark() const
{
    BaseEffect* mark = _shieldMark.Get();
    // Effects are pooled, so the object behind the pointer may by now be serving as another
    // effect. It counts as the mark only while the effect manager still lists that same object
    // under the stored ID.
    if (!mark || !EffectManager::HasInstance() || EffectManager::Instance().GetEffect(_shieldMarkID) != mark)
        return nullptr;
    return mark;
}

void StageManager::ShowShieldMark(Actor& hero)
{
    AttachmentElement* body = hero.Attachment().GetAttachmentElement(eAttachmentTarget::Body);
    if (!body)
        return;
    BaseEffect* mark = ShieldMark();
    if (!mark)
    {
        // Effects are pooled, so the mark of an earlier stage comes back from its pool.
        mark = EffectManager::Instance().SpawnEffect(kShieldMarkEffect, body->transform().position(),
                                                     kShieldMarkLifetime);
        if (!mark)
            return;
        _shieldMark = mark;
        // Pointer and ID are stored together because ShieldMark needs both to recognise the effect
        // later.
        _shieldMarkID = mark->WorldID();
    }
    mark->transform().SetParent(&body->transform());
    mark->gameObject().SetActive(true);
}

void StageManager::HideShieldMark()
{
    if (BaseEffect* mark = ShieldMark())
        mark->Disable(true);
    // Forgotten even when the mark was no longer live, so the next stage starts with a new spawn.
    _shieldMark = nullptr;
    _shieldMarkID = 0;
}

void StageManager::OpenLevelUpOffers()
{
    if (!_links.Result || !Player::SnapshotDataProperty().HasData())
        return;
    const SnapshotData& data = Player::Data();
    const auto& purchases = data.PurchasingState();
    static const std::string levelUpPackage = "leveluppackage_01";
    const auto entry = purchases.find(levelUpPackage);
    const bool hasEntry = entry != purchases.end();
    // More than four purchases of the package end all offers, those for gifted characters
    // included.
    if (hasEntry && entry->second > 4)
        return;
    const auto& owned = data.CharacterLevelDictionary();
    const auto offer = [this](std::int64_t character, const char* key)
    {
        _links.Result->OpenLevelUpOffer(character);
        engine::PlayerPrefs::SetFlag(key);
    };
    // The save must stand exactly at the stage: 14 without a purchase entry, 11 with one, even if
    // its count is 0. At stage 12 nothing opens in either case.
    if (owned.contains("2") && !engine::PlayerPrefs::HasKey("레벨업밀라") &&
        data.CurrentStageIndex() == (hasEntry ? 11 : 14))
        offer(2, "레벨업밀라");

    struct Gift
    {
        std::int64_t character;
        const char* key;
        bool* flag;
    };
    // Each row points at the manager's own flag, so clearing it through the row clears the member.
    const std::array<Gift, 4> gifts{{{3, "레벨업로즈", &_rosePopup},
                                     {4, "레벨업델라", &_dellaPopup},
                                     {6, "레벨업레이", &_rayPopup},
                                     {8, "레벨업메리", &_merryPopup}}};
    for (const Gift& gift : gifts)
    {
        // A flag whose character is not owned yet stays set and is tried again after the next
        // change. Several offers can open in one pass.
        if (owned.contains(std::to_string(gift.character)) && !engine::PlayerPrefs::HasKey(gift.key) &&
            *gift.flag)
        {
            offer(gift.character, gift.key);
            *gift.flag = false;
        }
    }
}
