#pragma once

#include "engine/Routine.h"
#include "ui/framework/UBaseSubUI.h"

namespace engine::ui
{
class Label;
}

// The battle banners: the boss's appearance and the new chapter with its names. The stage waits
// for a banner's routine, so its length is also the pause before the fight; entering a battle
// content cuts a banner off at once.
class UBattleCutsceneUI : public UBaseSubUI
{
public:
    static constexpr float kBannerSeconds = 2.3f;
    static constexpr float kChapterDelaySeconds = 1.0f;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    engine::Routine IEStartBossAppearAnimation();
    engine::Routine IEStartNewChapterAnimation();
    bool IsAnimationStart() const { return _isAnimationStart; }

protected:
    void Update() override;

private:
    bool _isAnimationStart = false;
    engine::GameObject* _bossAppear = nullptr;
    engine::GameObject* _newChapter = nullptr;
    engine::ui::Label* _difficultyText = nullptr;
    engine::ui::Label* _stageText = nullptr;
    engine::ui::Label* _mapNameText = nullptr;
};
