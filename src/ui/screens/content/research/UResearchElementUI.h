#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <vector>

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
namespace Data
{
class ResearchData;
}
class SwitchImage;

// One node of the research tree: its background by state (finished, open and new, open and
// started, locked), its level and gauge, its icon (grey while locked) and the lines it draws to
// the researches it opens, lit once it stands at its maximum.
class UResearchElementUI : public UBaseSubUI
{
public:
    static constexpr const char* kButton = "BGButton";
    static constexpr const char* kLevelText = "BGButton/LevelField/Txt_Level";
    static constexpr const char* kLevelFill = "BGButton/LevelField/Image";
    static constexpr const char* kIcon = "BGButton/ResearchImage";
    static constexpr const char* kLines = "NodeLineParent";

    // Binds the node to research `index`; throws when the table lacks it.
    void Initialize(std::int64_t index);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // State, then texts and images.
    void Redraw();

    const Data::ResearchData& Data() const { return *_researchData; }
    engine::ui::Button& Button() const { return *_button; }
    bool IsMaxLevel = false;
    bool IsRequiredToResearchPreviouses = false;
    bool PlayerHasResearchedBefore = false;

private:
    void RedrawState();
    void RedrawTextsAndImages();

    const Data::ResearchData* _researchData = nullptr;
    std::vector<SwitchImage*> _nodeLines;
    SwitchImage* _bgImage = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Image* _levelFillImage = nullptr;
    engine::ui::Image* _researchIcon = nullptr;
};
