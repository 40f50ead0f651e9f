#pragma once

#include "engine/Behaviour.h"
#include "flow/LoadingPanelLink.h"

// A plain stand-in of the title's loading panel: one line with the loading step and its progress.
class TitleLoadingText final : public engine::Behaviour, public LoadingPanelLink
{
public:
    void Show() override;
    void Hide() override;
    void OnState(AddressablesSystem::eState state) override;
    void OnProgress(int done, int total) override;

private:
    void Write();

    AddressablesSystem::eState _state = AddressablesSystem::eState::None;
    int _done = 0;
    int _total = 0;
};
