#pragma once

#include "engine/Ref.h"
#include "flow/LoadingPanelLink.h"
#include "ui/hud/AddressbleLoadUI.h"

// The title's loading panel: the first Show opens the panel from its template (again once a
// scene change has taken it away); the panel follows the loader's events itself.
class TitleLoadingPanel final : public LoadingPanelLink
{
public:
    explicit TitleLoadingPanel(AddressablesSystem& loader) : _loader(loader) {}

    void Show() override;
    void Hide() override;
    // The opened panel is attached to the loader, so forwarding would apply each event twice.
    void OnState(AddressablesSystem::eState) override {}
    void OnProgress(int, int) override {}

    AddressbleLoadUI* Panel() const { return _panel.Get(); }

private:
    AddressablesSystem& _loader;
    engine::Ref<AddressbleLoadUI> _panel;
};
