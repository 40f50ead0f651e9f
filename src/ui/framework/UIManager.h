#pragma once

#include "core/Enums.h"
#include "core/TSingletonMono.h"
#include "engine/Event.h"
#include "player/AttentionLink.h"

#include <array>
#include <functional>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Canvas;
}
class FieldUI;
class GameUI;
class UBaseSubUI;
class UDialogueUI;
class UGuideUI;
class USafeAreaFieldUI;
class UExitUI;
class UMainUI;
class UMenuButtonUI;

// The root of the interface: creates the screen canvas, scales it to the safe area, hands out its
// screens, owns the red-dot events and evaluates its own red-dot rules and the back key on the
// late pass of every frame.
class UIManager final : public TSingletonMono<UIManager>, public AttentionLink
{
public:
    // The red-dot events; each carries one or a few feature values.
    enum class eAttentionEvent
    {
        Weapon,
        WeaponAutoButten,
        Armor,
        ArmorAutoButten,
        Partner,
        PartnerAuto,
        Battle,
        Extension,
        Store,
        Store2,
        Store3,
        BreakingTraining,
        Plunder,
        Consolidate,
        Skill,
        Mastery,
        Relic,
        Trait,
        Post,
        Encyclopedia,
        DailyQuest,
        Attendance,
        SeasonPass,
        Roulette,
        Count,
    };
    using AttentionEvent = engine::Event<eAttentionType, bool>;
    static constexpr float kReferenceWidth = 2400.0f;

    static eAttentionEvent EventOf(eAttentionType type);
    AttentionEvent& OnAttention(eAttentionEvent which) { return _attention[static_cast<std::size_t>(which)]; }
    engine::Event<eQuestType, bool>& OnAttentionQuestGuide() { return _attentionQuestGuideEvent; }
    // AttentionLink: raises the feature on its event.
    void RaiseAttention(eAttentionType type, bool on) override;
    // For the rules asked every frame: raises only when the feature's last raise said otherwise, or
    // its event has other listeners since (who have not heard it yet).
    void KeepAttention(eAttentionType type, bool on);
    // Set by the collection screen; calling it unset does nothing.
    std::function<void()> RefreshEncyclopediaAttentionState;

    // A dialog over the game UI (not one of its screens) that the back key closes before
    // anything under it; registered while it can show.
    class BackKeyTaker
    {
    public:
        // True when it was showing and closed.
        virtual bool TakeBackKey() = 0;

    protected:
        ~BackKeyTaker() = default;
    };
    static void AddBackKeyTaker(BackKeyTaker& taker);
    static void RemoveBackKeyTaker(BackKeyTaker& taker);

    // Screens; nothing before initialisation.
    GameUI* GameUIRoot() const { return _gameUI; }
    engine::ui::Canvas* Canvas() const;
    engine::RectTransform* Root() const { return _parent; }
    UMainUI* Main() const;
    UMenuButtonUI* MainMenu() const;
    UExitUI* Exit() const;
    // The world-space field layer under the main camera, and the overlays of the tutorial.
    ::FieldUI* FieldUI() const { return _fieldUI; }
    UGuideUI* Guide() const;
    UDialogueUI* Dialogue() const;
    USafeAreaFieldUI* SafeAreaFieldUI() const;

    bool IsPossibleClosePopup() const;
    void ClosePopup();
    // The canvas scale from the safe width (a 2400-pixel-wide safe area draws at 1).
    static void CanvasInit(engine::GameObject& root);
    bool IsInitialized() const { return _initialized; }

    int ExecutionOrder() const override { return 20000; }

protected:
    void OnInitialize() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void EvaluateAttentionRules();
    void OnBackKey();
    // The popup the back key closes by itself: the topmost of those the list leaves out, when no
    // screen of the list is drawn over it.
    UBaseSubUI* TopmostClosedAlone() const;

    std::array<AttentionEvent, static_cast<std::size_t>(eAttentionEvent::Count)> _attention;
    // Each feature's last raise, and how many listeners its event had then.
    struct Raised
    {
        bool known = false;
        bool on = false;
        std::size_t listeners = 0;
    };
    std::array<Raised, static_cast<std::size_t>(eAttentionType::Consolidate) + 1> _raised;
    engine::Event<eQuestType, bool> _attentionQuestGuideEvent;
    ::FieldUI* _fieldUI = nullptr;
    GameUI* _gameUI = nullptr;
    engine::RectTransform* _parent = nullptr;
    float _safeWidth = 0.0f;
    bool _initialized = false;
};
