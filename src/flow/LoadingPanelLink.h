#pragma once

#include "core/AddressablesSystem.h"

// The title's loading panel: the content-download states and the running step's progress.
class LoadingPanelLink
{
public:
    virtual ~LoadingPanelLink() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnState(AddressablesSystem::eState state) = 0;
    virtual void OnProgress(int done, int total) = 0;
};
