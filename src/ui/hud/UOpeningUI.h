#pragma once

#include "engine/ui/IPointerHandler.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class Animator;
}
namespace engine::ui
{
class Button;
}

// The new player's opening narration: five cut-scenes, each tap on the overlay moving to the
// next; the fifth tap, or the skip button, ends it, and the ending runs once whatever is pressed.
class UOpeningUI final : public UBaseSubUI, public engine::ui::IPointerHandler
{
public:
    static constexpr int kCutScenes = 5;
    static constexpr std::int32_t kTapSound = 20017;

    void InitReference() override;
    void Enable() override {}
    void Enable(std::function<void()> afterAction);
    void Disable() override;

    int CutSceneCount() const { return _cutSceneCount; }

    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;

private:
    friend class FieldUIComponents;
    void OnClickOverlay();
    void OnClickSkip();
    void RunAfterAction();

    engine::Animator* _animator = nullptr;
    engine::ui::Button* _button = nullptr;
    // Set in the scene's template: a child hidden when the opening shows.
    std::string _fireEffect;
    int _cutSceneCount = 1;
    bool _afterActionInvoked = false;
    std::function<void()> OnAfterAction;
};
