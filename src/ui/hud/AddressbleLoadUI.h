#pragma once

#include "core/AddressablesSystem.h"
#include "engine/Behaviour.h"
#include "engine/Connection.h"
#include "flow/LoadingPanelLink.h"

namespace engine
{
class Transform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The title scene's loading panel: a logo with a tip naming the start-up step, and a bar with a
// percent while content loads. The title binds it, shows it and hands it the loader (Attach).
class AddressbleLoadUI : public engine::Behaviour, public LoadingPanelLink
{
public:
    // The template the title scene instantiates.
    static constexpr const char* kTemplatePath = "UI/AddressbleLoadUI";

    // The panel made from its template under `parent` (a root of the scene when null), bound,
    // shown and following `loader`; null (logged) when the template does not load.
    static AddressbleLoadUI* Open(AddressablesSystem& loader, engine::Transform* parent = nullptr);

    void Initialize();
    void Enable();
    // Follows the loader's two events until this panel goes (or Detach).
    void Attach(AddressablesSystem& loader);
    void Detach();

    // LoadingPanelLink: the title's start-up drives the panel itself.
    void Show() override { Enable(); }
    void Hide() override;
    void OnState(AddressablesSystem::eState state) override { OnStateChange(state); }
    void OnProgress(int done, int total) override { OnStateValueChange(done, total); }

    void OnStateChange(AddressablesSystem::eState state);
    void OnStateValueChange(int value, int num);
    AddressablesSystem::eState State() const { return _state; }
    // The tip's key of a state; -1 for a state that shows none.
    static int TipKey(AddressablesSystem::eState state);

protected:
    void OnDestroy() override { Detach(); }

private:
    engine::GameObject* _titleImg = nullptr;
    engine::ui::Label* _loadStateText = nullptr;
    engine::GameObject* _progressBarLayer = nullptr;
    engine::ui::Image* _progressBarFillImage = nullptr;
    engine::ui::Label* _progressText = nullptr;
    engine::GameObject* _progressImg = nullptr;
    engine::GameObject* _borderImg = nullptr;
    AddressablesSystem::eState _state = AddressablesSystem::eState::None;
    engine::Connection _stateChanges;
    engine::Connection _valueChanges;
};
