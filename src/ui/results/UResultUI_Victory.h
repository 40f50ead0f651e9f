#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Routine.h"
#include "ui/results/UResultPanel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui
{
class Graphic;
class Image;
class Label;
} // namespace engine::ui

// The banner after a won mode: it comes up after a short delay, shows for a fixed time (in the
// normal mode also the chapter-clear reward the first time a chapter's boss falls) and closes
// itself. It grants nothing; the stage logic grants the chapter reward.
class UResultUI_Victory : public UResultPanel
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // The opening delay for the running mode and the accelerated switch.
    static float OpeningDelay(eContentsType mode, bool accelMode);

    // The backdrop cleared while the banner shows (the overlay lends its own when unset).
    engine::ui::Image* BG = nullptr;
    bool IsStageClearShown() const;
    bool IsRunning() const { return _running; }

private:
    friend class ResultComponents;
    engine::Routine IEOpen(float delay);
    engine::Routine IEStartAnimation();
    // The banner's own graphics come in (what the banner's clip does).
    engine::Routine IEFadeIn();
    void ShowText(int entry);

    std::vector<std::string> _textUIPaths;
    std::array<engine::GameObject*, 2> TextUI{};
    engine::GameObject* StageClear = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _itemNameText = nullptr;
    engine::ui::Label* _valueText = nullptr;
    // The banner graphics and their colours in the layout.
    std::array<engine::ui::Graphic*, 4> _banner{};
    std::array<engine::Color, 4> _bannerColors{};
    engine::Color _parent_TargetColor{0, 0, 0, 0};
    engine::Color _parent_originColor{0, 0, 0, 148.0f / 255.0f};
    std::int64_t _lastBossIndex = 0;
    bool _running = false;
};
