#pragma once

#include "core/Enums.h"
#include "engine/Routine.h"
#include "player/ItemRewardStruct.h"
#include "ui/results/GradeTileGrid.h"
#include "ui/results/UResultPanel.h"

#include <functional>
#include <vector>

namespace engine
{
class Animator;
class ParticleSystem;
} // namespace engine
namespace engine::ui
{
class Label;
}

// The items drawn from a reward box, named after the box and revealed one a frame. Other result
// producers wait while it is open.
class UResultUI_RewardBox : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(eAssetType type, const std::vector<ItemRewardStruct>& rewardCollection,
                std::function<void()> redrawAction);
    void Enable() override;
    void Disable() override;
    void OnFinishiStartAnimation() override;
    void PlayParticles() override;

    bool IsActiveNow() const { return _isActiveNow; }
    const GradeTileGrid& Grid() const { return _grid; }
    float Normal_Slot_AnimationTime = 0.2f;

protected:
    void OnRefresh() override;

private:
    engine::Routine IEDrawInventory();

    bool _isActiveNow = false;
    GradeTileGrid _grid;
    std::vector<ItemRewardStruct> _rewardCollection;
    engine::ui::Label* _resultTitle = nullptr;
    engine::ui::Label* _succesText = nullptr;
    engine::Animator* _animator = nullptr;
    std::vector<engine::ParticleSystem*> _summonEffects;
    std::function<void()> RedrawAction;
};
