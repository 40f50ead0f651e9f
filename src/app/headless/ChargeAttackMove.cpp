#include "app/headless/ChargeAttackMove.h"

#include "app/headless/HeadlessTapper.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/presentation/InputManager.h"
#include "battle/stages/NormalStageFramework.h"
#include "battle/stages/StageManager.h"
#include "data/QuestData.h"
#include "data/StageData.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "flow/QuestManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <algorithm>
#include <array>

namespace app
{

namespace
{
// Frames the finger stays down: past the one second a charge takes, at 60 frames a second.
constexpr int kHoldFrames = 80;
// Frames after a release before the next try, for the charged attack to land.
constexpr int kAfterFrames = 120;
// Where on the 540 x 960 screen the battlefield may show between the HUD's panels.
constexpr std::array<engine::Vector2, 3> kFieldPoints{{{270.0f, 560.0f}, {150.0f, 520.0f}, {390.0f, 600.0f}}};

bool QuestAsksForACharge()
{
    const Data::QuestData* quest = QuestManager::GetQuestData();
    return quest && quest->ConditionType == eQuestType::ChargingKill;
}

// The hero fights a boss now: a hold charges only while the hero fights, and a common monster
// falls before the second a charge takes.
bool HeroFightsABoss()
{
    const Actor* hero = ActorManager::PlayerCharacter();
    if (!hero || !hero->IsInitialized())
        return false;
    const ControllerComponent& controller = hero->Controller();
    if (!controller.Target && !controller.SpecialTarget)
        return false;
    if (!StageManager::HasInstance())
        return false;
    const StageManager& stages = StageManager::Instance();
    if (stages.ContentsType() == eContentsType::BossRush)
        return true;
    // The stage being played: a boss challenged from the loop stage leaves the save on the loop.
    const auto* normal = dynamic_cast<const NormalStageFramework*>(stages.CurrentFramework());
    const Data::StageData* stage = normal ? normal->Data() : nullptr;
    return stage && stage->StageType == eStageType::Boss;
}
} // namespace

bool ChargeAttackMove::Step(HeadlessTapper& tapper)
{
    if (holding_ > 0)
    {
        if (--holding_ == 0)
        {
            engine::Input::PointerUp(0, at_);
            wait_ = kAfterFrames;
        }
        return true;
    }
    if (wait_ > 0)
    {
        // The charged attack lands while the move waits; the game's count says whether it did.
        if (--wait_ == 0 && InputManager::HasInstance())
            charges_ += std::max(0, InputManager::Instance().chargingCount - countBefore_);
        return true;
    }
    const UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr;
    if (tapper.Busy() || !QuestAsksForACharge() || !HeroFightsABoss() ||
        (main && main->SubUI() != UMainUI::eSubUI::None))
        return false;
    for (const engine::Vector2 point : kFieldPoints)
    {
        // The hold must land on the field, not on a panel over it.
        if (engine::ui::EventSystem::Raycast(point) != nullptr)
            continue;
        at_ = point;
        countBefore_ = InputManager::HasInstance() ? InputManager::Instance().chargingCount : 0;
        engine::Input::PointerDown(0, at_);
        holding_ = kHoldFrames;
        return true;
    }
    return false;
}

MoveTally ChargeAttackMove::Tally() const
{
    return {{"charged attacks", charges_}};
}

} // namespace app
