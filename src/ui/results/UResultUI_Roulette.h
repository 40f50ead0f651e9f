#pragma once

#include "core/Enums.h"
#include "ui/results/UResultSingleRewardPanel.h"

namespace engine
{
class GameObject;
}
// The prize of a roulette spin; closing it after the day's last spin takes the roulette button
// off the top bar.
class UResultUI_Roulette : public UResultSingleRewardPanel
{
public:
    // The won slot: its reward kind and amount.
    void Enable(eAssetType type, double value);
    void Enable() override;
    void Disable() override;

protected:
    void OnRefresh() override;

private:
    engine::GameObject* _playerProperty = nullptr;
};
