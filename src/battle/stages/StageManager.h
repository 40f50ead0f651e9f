#pragma once

#include "battle/actors/StageLink.h"
#include "battle/stages/StageFramework.h"
#include "battle/stages/StageLinks.h"
#include "core/Enums.h"
#include "core/TSingletonMono.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class Actor;
class BaseEffect;

// Owns the battle field: one framework per content mode, and every change of stage as one
// routine (cover the screen, clean the mode being left, set up the new one, uncover, start its
// stage process). SetupStage is the only way a stage starts; a request while a change runs is
// dropped.
class StageManager final : public TSingletonMono<StageManager>, public StageLink
{
public:
    // ---- changes ----
    // Requests a change to the mode's stage (for the content modes: their level). Returns at
    // once; ignored while a change runs.
    void SetupStage(eContentsType type, std::int64_t stageIndex);
    // The current mode again at the save's stage (after the main character changed).
    void Restart();
    bool IsPossibleSetupStage(eContentsType type, std::int64_t stageIndex) const;
    bool IsChanging() const { return _isChanging; }

    // ---- the frameworks ----
    // The mode's framework as T, or null when there is none or it is not a T.
    template <typename T>
    T* GetFramework(eContentsType type) const
    {
        const auto found = _stageFrameworkDic.find(type);
        return found == _stageFrameworkDic.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    StageFramework* CurrentFramework() const { return GetFramework<StageFramework>(_currStage); }
    // Puts a mode's framework in place of the one it has (the game registers its modes when the
    // manager is made; tests put their own).
    void RegisterFramework(eContentsType type, std::unique_ptr<StageFramework> framework);

    // ---- what the field asks ----
    eContentsType ContentsType() const { return _currStage; }
    eContentsType PrevContentsType() const { return _prevStage; }
    std::int64_t ContentsIndex() const { return _stageIndex; }
    bool IsActorRemained() const override;
    eContentsType CurrentContentsType() const override { return _currStage; }
    // The music changes with the mode (never at the first set-up).
    bool IsBGMChange() const;
    // The difficulty tag of a stage row's prefix key; "" for an unknown key.
    static std::string GetStageTag(std::int32_t localKey);
    // Starts a routine of a framework on this object.
    engine::Coroutine StartStageRoutine(engine::Routine routine, const char* name);

    // ---- links ----
    static StageLinks Links();
    static void SetLinks(StageLinks links) { Instance()._links = links; }

    // While set, a change waits before its next step (a guide highlight that must not be cut).
    bool LockStage = false;
    // A character just received by a gift, a package, the attendance or the pass; its level-up
    // offer may open after the next change.
    bool _rosePopup = false;
    bool _dellaPopup = false;
    bool _rayPopup = false;
    bool _merryPopup = false;
    // The stage shield relic was applied at this stage's start (the tag panel re-applies it).
    bool stageChange = false;

protected:
    void OnInitialize() override;

private:
    // Steps the change one step at a time, holding while LockStage is set.
    engine::Routine IEMainProcess(std::int64_t stageIndex);
    engine::Routine IEChangeStage(std::int64_t stageIndex);
    // Covers the screen by the pair of modes; true when a 1.5 s cover was started.
    bool Cover();
    void Uncover();
    // The stage-start effects of the equipped relics on the hero.
    void ExecuteAvailableRelics();
    // The shield relic's mark while it is live, else null.
    BaseEffect* ShieldMark() const;
    void ShowShieldMark(Actor& hero);
    void HideShieldMark();
    void OpenLevelUpOffers();

    bool _isChanging = false;
    eContentsType _prevStage = eContentsType::End;
    eContentsType _currStage = eContentsType::End;
    std::int64_t _stageIndex = 0;
    engine::Coroutine _mainProcess;
    engine::Coroutine _stageFramework;
    std::map<eContentsType, std::unique_ptr<StageFramework>> _stageFrameworkDic;
    StageLinks _links;
    engine::Ref<BaseEffect> _shieldMark;
    std::uint32_t _shieldMarkID = 0;
};
