#pragma once

#include "ui/results/UResultPanel.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Animator;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
namespace Data
{
class RelicData;
}
class SwitchImage;

// A drawn relic with its name and effect. Its two clips end in the relic screen's redraw, which
// also runs, once, when the panel is closed before they end.
class UResultUI_Relic : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(std::int64_t relicIndex, std::function<void()> OnCompleted);
    void Enable() override;
    void Disable() override;
    void Redraw(std::int64_t index);
    void OnFinishedAnimationStartClip();
    void OnFinishedAnimationEndClip();

protected:
    void OnRefresh() override;

private:
    void RedrawTexts(const Data::RelicData& row);
    void RedrawIcon(const Data::RelicData& row);
    void RunCompleted();

    SwitchImage* _relicImage_BG = nullptr;
    engine::ui::Image* _relicImage_Icon = nullptr;
    engine::ui::Label* _txt_Title = nullptr;
    engine::ui::Label* _txt_relicName = nullptr;
    engine::ui::Label* _txt_relicDescription = nullptr;
    engine::ui::Label* _txt_exit = nullptr;
    engine::Animator* _animator = nullptr;
    std::function<void()> completedCallback;
};
