#pragma once

#include "engine/Event.h"
#include "engine/ui/IPointerHandler.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>

namespace engine::ui
{
class Image;
}

// The frame in which the big screens open over the battle, at most one at a time; every change
// is announced. A pointer-down on its own background closes the open screen.
class UMainUI : public UBaseSubUI, public engine::ui::IPointerHandler
{
public:
    enum class eSubUI : std::int32_t
    {
        None = 0,
        Status = 1,
        Character = 2,
        Partner = 3,
        BattleContents = 4,
        ExtensionContents = 5,
        Store = 6,
        Encyclopedia = 7,
        Post = 8,
        Option = 9,
        DailyQuest = 10,
    };
    static constexpr int kSubUICount = 10;
    // The child of each sub-screen, by value - 1.
    static const std::array<const char*, kSubUICount>& SubUIChildNames();

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override;

    eSubUI SubUI() const { return _currentMenu; }
    void SetSubUI(eSubUI value);
    UBaseSubUI* GetSubUI(eSubUI value) const;
    UBaseSubUI* QuestRect() const { return _questRect; }
    engine::Event<eSubUI>& OnSubUIChanged() { return _subUIChanged; }
    // Lets the background catch touches (a tap beside the open screen closes it) or not.
    void SetBackgroundCatchesTouches(bool on);
    void SetAttention();

    // IPointerHandler
    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;

protected:
    void OnRefresh() override;

private:
    UBaseSubUI* _questRect = nullptr;
    engine::ui::Image* _background = nullptr;
    engine::Event<eSubUI> _subUIChanged;
    std::array<UBaseSubUI*, kSubUICount> _subUIDic{};
    eSubUI _currentMenu = eSubUI::None;
};
