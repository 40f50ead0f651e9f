#pragma once

#include "engine/ui/IPointerHandler.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;

// The story dialogue box: portrait, speaker and a line typed out one character every second
// frame. A tap shows the whole line, the next runs the line's after-action; auto mode runs it a
// second after typing ends (again every second while the line stays open); skip runs it and tells
// the script to pass over its later lines.
class UDialogueUI final : public UBaseSubUI, public engine::ui::IPointerHandler
{
public:
    static constexpr float _autoWaitTartgetTime = 1.0f;
    static constexpr std::int32_t kTapSound = 20017;

    void InitReference() override;
    void Enable() override { Refresh(); }
    void Enable(std::int32_t index, std::function<void()> afterAction);
    void Disable() override;

    bool DialogSkip() const { return _isSkip; }
    void SetDialogSkip(bool on);
    bool DialogAuto() const { return _isAuto; }
    void SetDialogAuto(bool on);
    bool IsWriting() const { return _isWriting; }

    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    void OnClickBox();
    void OnClickAuto();
    void OnClickSkip();
    void RunAfterAction();

    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Image* _portraitImage = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
    SwitchButton* _autoButton = nullptr;
    SwitchButton* _skipButton = nullptr;
    std::int32_t _activeDesciptionIndex = 0;
    std::string _tempText;
    std::size_t _typedUnits = 0;
    bool _isWriting = false;
    bool _isAuto = false;
    float _elastedTIme = 0.0f;
    bool _isSkip = false;
    std::function<void()> OnAfterAction;
};
