#pragma once

#include "engine/Routine.h"
#include "player/IdleRewardStruct.h"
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

// The gold and the equipment of an idle reward the caller has granted, the tiles revealed four
// frames apart. Closing runs the caller's redraw.
class UResultUI_IdleReward : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(const IdleRewardStruct& idleReward, std::function<void()> redrawAction);
    void Enable() override;
    void Disable() override;
    void OnFinishiStartAnimation() override;
    void PlayParticles() override;

    const GradeTileGrid& Grid() const { return _grid; }
    float Normal_Slot_AnimationTime = 0.2f;

protected:
    void OnRefresh() override;

private:
    engine::Routine IEDrawInventory();
    const std::vector<ItemRewardStruct>& Items() const;

    IdleRewardStruct _idleRewardStruct;
    GradeTileGrid _grid;
    engine::ui::Label* _resultTitle = nullptr;
    engine::ui::Label* _coinText = nullptr;
    engine::ui::Label* _succesText = nullptr;
    engine::Animator* _animator = nullptr;
    std::vector<engine::ParticleSystem*> _summonEffects;
    std::function<void()> RedrawAction;
};
