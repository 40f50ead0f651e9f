#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class RectTransform;
namespace ui
{
class Label;
}
} // namespace engine
class UEncyclopediaElementUI;

// One tab of the collection screen: the scrolling list of the collection cards of one kind. It
// tells the screen whether one of its cards can be upgraded and scrolls towards the first that can.
class UEncyclopediaTypeRect : public UBaseSubUI
{
public:
    enum class eSubUI : std::int32_t
    {
        Equipment = 0,
        Skill = 1,
        Partner = 2,
        End = 3,
    };
    static constexpr float TransitionTime = 1.2f;
    static constexpr float kCardStep = 320.0f;
    static constexpr const char* kContent = "Scroll View/Viewport/Content";
    // The menu bar's "Collection": the relic guide's title is a relic text.
    static constexpr std::int32_t kTitleKey = 90007;

    using AttentionRedraw = std::function<void(eAttentionType, bool)>;
    void Initialize(eSubUI tab, AttentionRedraw redraw);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void Redraw();
    void MoveRectToTargetElement();

    bool Upgradable() const { return _upgradable; }
    int UpgradableIndex() const { return _upgradableIndex; }
    eAttentionType GetAttentionType() const;
    static eEncyclopedia_CollectionType GetEncyclopediaType(eSubUI tab);
    static eAttentionType AttentionOf(eSubUI tab);
    // Where the list scrolls for the card at position i.
    float ScrollTarget(int position) const;
    const std::vector<UEncyclopediaElementUI*>& Cards() const { return _encyclopediaElements; }

protected:
    void OnRefresh() override;

private:
    engine::Routine Scroll(float target);

    eSubUI _rectType = eSubUI::End;
    AttentionRedraw _attentionButtonRedrawCallback;
    engine::ui::Label* _titleText = nullptr;
    engine::RectTransform* _contentRect = nullptr;
    std::vector<UEncyclopediaElementUI*> _encyclopediaElements;
    engine::Coroutine _scroll;
    bool _upgradable = false;
    int _upgradableIndex = -1;
};
