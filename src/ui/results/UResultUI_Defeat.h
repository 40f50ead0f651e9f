#pragma once

#include "ui/results/UResultPanel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Graphic;
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;

// The panel after the hero fell: title, three tips and the exit fade in over two seconds; from
// quest order 16 on a speech bubble offers a package, and its button jumps to the store; the
// first exit after that offers the first-purchase gift's hero to a player who never paid.
class UResultUI_Defeat : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(std::function<void()> successAction);
    void Enable() override {}
    void Disable() override;
    // The bubble's button: the store with the stage's package in focus.
    void OnClickStore();
    // Focuses a package card of the store and shows the guide mask over it; false when no guide
    // could be shown (then nothing waits on its release).
    bool PackageContents(int MaskIndex, const std::string& PackageName);

    bool IsFading() const { return _isAnimationDone; }

protected:
    void OnRefresh() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnClickExit();
    void RedrawPackageBubble();
    // Once per device, to a player who never paid: the hero any purchase brings.
    void OfferGiftHero();

    engine::ui::Label* titleText = nullptr;
    engine::ui::Image* mainContentImage = nullptr;
    engine::GameObject* packagePopup = nullptr;
    engine::ui::Label* _exitBtnText = nullptr;
    engine::ui::Label* _tipText1 = nullptr;
    engine::ui::Label* _tipText2 = nullptr;
    engine::ui::Label* _tipText3 = nullptr;
    engine::ui::Label* _bubbleText = nullptr;
    engine::ui::Label* _storeText = nullptr;
    SwitchButton* _storeButton = nullptr;
    std::function<void()> _successAction;
    float _elapsedTime = 0.0f;
    // True while the fade-in runs.
    bool _isAnimationDone = false;
};
