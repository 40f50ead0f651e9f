/*
 * Builds the field and game canvases, then on each late update rescales for a changed safe width,
 * evaluates the dot rules and handles the back key. Dots flow from RaiseAttention or KeepAttention
 * through EventOf to one event per group, with the last raise of each feature remembered so the
 * per-frame rules stay quiet. The back key tries registered takers, then a single popup, then the
 * group of screens, and finally opens the exit popup. The screen getters return null until
 * OnInitialize has found the game UI.
 */
#include "ui/framework/UIManager.h"

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UExitUI.h"
#include "ui/framework/UIDevice.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/USafeArea.h"
#include "ui/hud/FieldUI.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/hud/UGuideUI.h"
#include "ui/hud/USafeAreaFieldUI.h"

#include <chrono>
#include <optional>
#include <vector>

namespace
{
constexpr std::int64_t kVoidnessLimit = 83;

bool GuideCompleted(const SnapshotData& data, int guide)
{
    // The range test comes before the shift, since shifting a 64-bit value by a negative count or
    // by 64 or more is undefined. Guide 17 reads bit 17.
    return guide >= 0 && guide < 64 && ((static_cast<std::uint64_t>(data.GuideBitMask()) >> guide) & 1u) != 0;
}

bool Active(const UBaseSubUI* screen)
{
    return screen && screen->IsActive();
}

using Row = GameUI::Row;
// Besides the result overlay and the main panel's screens, what the back key closes all at once.
constexpr Row kClosedTogether[] = {Row::CharacterChange, Row::BlessUI,         Row::IdleRewardUI,
                                   Row::SeasonPassUI,    Row::AdvertisementUI, Row::RouletteUI,
                                   Row::AttendanceUI,    Row::Tooltip,         Row::ExitUI,
                                   Row::CharacterStory,  Row::LanguageUI,      Row::DeleteAccountUI};
// Popups that list leaves out, closed one at a time when the player is looking at them: the
// offers, the tag panel's open list, the chapter-clear gems.
constexpr Row kClosedAlone[] = {Row::TagUI,          Row::AdPopupUI,
                                Row::DellaPopupUI,   Row::MerryPopupUI,
                                Row::RosePopupUI,    Row::SkillPackagePopupUI,
                                Row::U3typesPopupUI, Row::AdventurePopupUI,
                                Row::LevelPopupU,    Row::StageClearUpdateRewardUI};

int DrawnAt(const UBaseSubUI& screen)
{
    // A higher sibling index is taken as drawn on top, which is a meaningful comparison only
    // between children of the same parent.
    return screen.transform().GetSiblingIndex();
}

std::vector<UIManager::BackKeyTaker*>& Takers()
{
    // A function-local static, so dialogs can register before the manager exists. It holds plain
    // pointers and owns nothing: a taker must be removed before it is destroyed.
    static std::vector<UIManager::BackKeyTaker*> takers;
    return takers;
}
} // namespace

void UIManager::AddBackKeyTaker(BackKeyTaker& taker)
{
    Takers().push_back(&taker);
}

void UIManager::RemoveBackKeyTaker(BackKeyTaker& taker)
{
    std::erase(Takers(), &taker);
}

// Several features can share an event, as the three season pass values do; the raise still carries
// the exact type, so a listener can tell them apart. A value without a case gives Count, which
// callers must check before indexing _attention with it.
UIManager::eAttentionEvent UIManager::EventOf(eAttentionType type)
{
    switch (type)
    {
    case eAttentionType::Weapon:
        return eAttentionEvent::Weapon;
    case eAttentionType::WeaponAuto:
        return eAttentionEvent::WeaponAutoButten;
    case eAttentionType::Armor:
        return eAttentionEvent::Armor;
    case eAttentionType::ArmorAuto:
        return eAttentionEvent::ArmorAutoButten;
    case eAttentionType::Skill:
    case eAttentionType::Skill_Unlock:
        return eAttentionEvent::Skill;
    case eAttentionType::Partner:
    case eAttentionType::Partner_Unlock:
        return eAttentionEvent::Partner;
    case eAttentionType::PartnerAuto:
        return eAttentionEvent::PartnerAuto;
    case eAttentionType::Post:
        return eAttentionEvent::Post;
    case eAttentionType::Encyclopedia:
        return eAttentionEvent::Encyclopedia;
    case eAttentionType::DailyQuest:
        return eAttentionEvent::DailyQuest;
    case eAttentionType::Attendance:
        return eAttentionEvent::Attendance;
    case eAttentionType::SeasonPass:
    case eAttentionType::SeasonPass_Quest:
    case eAttentionType::SeasonPass_Reward:
        return eAttentionEvent::SeasonPass;
    case eAttentionType::Roulette:
        return eAttentionEvent::Roulette;
    case eAttentionType::Battle:
        return eAttentionEvent::Battle;
    case eAttentionType::Extension:
        return eAttentionEvent::Extension;
    case eAttentionType::Store:
        return eAttentionEvent::Store;
    case eAttentionType::Store2:
        return eAttentionEvent::Store2;
    case eAttentionType::Store3:
        return eAttentionEvent::Store3;
    case eAttentionType::Relic:
        return eAttentionEvent::Relic;
    case eAttentionType::Mastery:
        return eAttentionEvent::Mastery;
    case eAttentionType::Trait:
        return eAttentionEvent::Trait;
    case eAttentionType::BreakingTraining:
        return eAttentionEvent::BreakingTraining;
    case eAttentionType::Plunder:
        return eAttentionEvent::Plunder;
    case eAttentionType::Consolidate:
        return eAttentionEvent::Consolidate;
    }
    return eAttentionEvent::Count;
}

void UIManager::RaiseAttention(eAttentionType type, bool on)
{
    const eAttentionEvent which = EventOf(type);
    if (which == eAttentionEvent::Count)
        return;
    AttentionEvent& event = OnAttention(which);
    // Recorded before the raise, so a listener that calls KeepAttention with the same value does
    // not raise again. The listener count is also taken beforehand: one that connects during the
    // raise makes the count differ, and the next KeepAttention repeats it.
    if (const auto at = static_cast<std::size_t>(type); at < _raised.size())
        _raised[at] = {true, on, event.Count()};
    event.Raise(type, on);
}

void UIManager::KeepAttention(eAttentionType type, bool on)
{
    const eAttentionEvent which = EventOf(type);
    if (which == eAttentionEvent::Count)
        return;
    if (const auto at = static_cast<std::size_t>(type); at < _raised.size())
    {
        const Raised& last = _raised[at];
        // If two listeners heard "on" and a third connects, the stored 2 no longer matches 3 and
        // the raise is repeated to all of them.
        if (last.known && last.on == on && last.listeners == OnAttention(which).Count())
            return;
    }
    RaiseAttention(type, on);
}

void UIManager::OnInitialize()
{
    // The field layer first: it follows the main camera, the screen canvas draws over it.
    if (engine::GameObject* field = engine::TemplateLibrary::Instantiate("UI/FieldUI", &transform()))
        if ((_fieldUI = field->GetComponent<::FieldUI>()))
        {
            _fieldUI->Initialize();
            CanvasInit(*field);
        }
    engine::GameObject* root = engine::TemplateLibrary::Instantiate("UI/GameUI", &transform());
    if (!root)
        return;
    _gameUI = root->GetComponent<GameUI>();
    if (!_gameUI)
        return;
    _gameUI->Initialize();
    CanvasInit(*root);
    _safeWidth = UIDevice::SafeArea().width;
    if (auto* safe = root->GetComponentInChildren<USafeArea>(true))
        _parent = dynamic_cast<engine::RectTransform*>(&safe->transform());
    // Set last, so LateUpdate stays idle after an early return above and can use _gameUI without a
    // null test.
    _initialized = true;
}

void UIManager::OnDestroy()
{
    // Drops the listeners, so nothing stays bound to these events once the manager is torn down.
    for (AttentionEvent& e : _attention)
        e.Clear();
    _attentionQuestGuideEvent.Clear();
}

void UIManager::CanvasInit(engine::GameObject& root)
{
    if (auto* canvas = root.GetComponent<engine::ui::Canvas>())
        canvas->SetPlaneDistance(1.0f);
    if (auto* scaler = root.GetComponent<engine::ui::CanvasScaler>())
    {
        const float width = UIDevice::SafeArea().width;
        // A safe width of 1200 gives a scale of 0.5. A width of zero or less keeps the previous
        // scale instead of collapsing the canvas.
        if (width > 0.0f)
            scaler->SetScaleFactor(width / kReferenceWidth);
    }
}

engine::ui::Canvas* UIManager::Canvas() const
{
    return _gameUI ? _gameUI->Canvas() : nullptr;
}

UMainUI* UIManager::Main() const
{
    return _gameUI ? _gameUI->Main() : nullptr;
}

UMenuButtonUI* UIManager::MainMenu() const
{
    return _gameUI ? _gameUI->MainMenu() : nullptr;
}

UExitUI* UIManager::Exit() const
{
    return _gameUI ? _gameUI->Exit() : nullptr;
}

UGuideUI* UIManager::Guide() const
{
    // The cast gives null both for an empty row and for a screen of another type, so callers test
    // one result.
    return _gameUI ? dynamic_cast<UGuideUI*>(_gameUI->Screen(GameUI::Row::GuidUI)) : nullptr;
}

UDialogueUI* UIManager::Dialogue() const
{
    return _gameUI ? dynamic_cast<UDialogueUI*>(_gameUI->Screen(GameUI::Row::DialogueUI)) : nullptr;
}

USafeAreaFieldUI* UIManager::SafeAreaFieldUI() const
{
    return _gameUI ? dynamic_cast<USafeAreaFieldUI*>(_gameUI->Screen(GameUI::Row::SafeAreaFieldUI)) : nullptr;
}

void UIManager::LateUpdate()
{
    if (!_initialized)
        return;
    // The window can change size: the canvas keeps the scale of its safe width.
    if (const float width = UIDevice::SafeArea().width; width != _safeWidth)
    {
        _safeWidth = width;
        CanvasInit(_gameUI->gameObject());
    }
    EvaluateAttentionRules();
    if (engine::Input::backKeyDown())
        OnBackKey();
}

// Takers are asked from the newest registration back, and the first that closes ends the press.
// Returning at once also means the iterator is not used again if that taker unregistered itself
// while closing.
void UIManager::OnBackKey()
{
    // What the player is looking at closes first: a dialog over the whole game UI, then a popup
    // drawn over everything else that is open, and only then all the screens at once.
    for (auto it = Takers().rbegin(); it != Takers().rend(); ++it)
        if ((*it)->TakeBackKey())
            return;
    if (UBaseSubUI* alone = TopmostClosedAlone())
        alone->CloseByBackKey();
    else if (IsPossibleClosePopup())
        ClosePopup();
    else if (UExitUI* exit = Exit())
        exit->Enable();
}

UBaseSubUI* UIManager::TopmostClosedAlone() const
{
    if (!_gameUI)
        return nullptr;
    const GameUI& ui = *_gameUI;
    UBaseSubUI* top = nullptr;
    // Uses OpenToBackKey rather than IsActive, because a panel can stay on screen with nothing
    // open. Of two open popups at indices 4 and 9, the one at 9 wins.
    for (Row row : kClosedAlone)
        if (UBaseSubUI* screen = ui.Screen(row);
            screen && screen->OpenToBackKey() && (!top || DrawnAt(*screen) > DrawnAt(*top)))
            top = screen;
    if (!top)
        return nullptr;
    // A screen of the list drawn over it is what the player sees.
    auto over = [&](const UBaseSubUI* screen) { return Active(screen) && DrawnAt(*screen) > DrawnAt(*top); };
    // Null here sends OnBackKey on to the group close: with the popup at index 9 and the result
    // overlay active at 12, the overlay and its group close and the popup stays.
    if (over(ui.Screen(Row::Result)))
        return nullptr;
    // The main panel counts only while one of its sub-screens is open; merely being active does
    // not cover a popup.
    if (const UMainUI* main = ui.Main(); main && main->SubUI() != UMainUI::eSubUI::None && over(main))
        return nullptr;
    for (Row row : kClosedTogether)
        if (over(ui.Screen(row)))
            return nullptr;
    return top;
}

void UIManager::EvaluateAttentionRules()
{
    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.HasData())
        return;
    const SnapshotData& data = owner.Data();
    const std::int64_t voidness = data.VoidnessCount();
    const bool researching = data.ResearchingIndex() >= 1;
    // The extension's dot as the rules leave it, the last that speaks winning.
    std::optional<bool> extension;
    // Traces for the extension's dot: with guide 17 done, 50 voidness and research still running,
    // this sets true and the later branch overrides it with false. With 90 voidness and the same
    // research, true stands. With 90 voidness, no research and guide 17 not done, no rule speaks
    // and the dot keeps its last state.
    if (GuideCompleted(data, 17) && (voidness > kVoidnessLimit || researching))
        extension = true;
    // The comparison is strict: 83 leaves the dot off, 84 lights it.
    KeepAttention(eAttentionType::BreakingTraining, voidness > kVoidnessLimit);
    if (researching)
    {
        // Converted to seconds as a double, so fractions count; exactly zero remaining already
        // counts as finished.
        const double remaining =
            std::chrono::duration<double>(data.ResearchExpectedEndDate() - TimeManager::UtcNow()).count();
        if (remaining <= 0)
            extension = true;
        else if (voidness <= kVoidnessLimit)
            extension = false;
    }
    else if (voidness <= kVoidnessLimit)
        extension = false;
    if (extension)
        KeepAttention(eAttentionType::Extension, *extension);
    // A key counts only with its own guide completed: a boss rush key without guide 11 lights
    // nothing, while one gold dungeon key with guide 12 is enough.
    const bool battle = (GuideCompleted(data, 11) && data.BossRushKeyCount() >= 1) ||
                        (GuideCompleted(data, 12) && data.GoldDungeonKeyCount() >= 1) ||
                        (GuideCompleted(data, 13) && data.SBDKeyCount() >= 1) ||
                        (GuideCompleted(data, 15) && data.TownOffenseKeyCount() >= 1);
    KeepAttention(eAttentionType::Battle, battle);
}

// Must agree with ClosePopup. A row added to kClosedTogether but not to the list there would keep
// this true while nothing closes, and the back key would never get as far as the exit popup.
bool UIManager::IsPossibleClosePopup() const
{
    if (!_gameUI)
        return false;
    const GameUI& ui = *_gameUI;
    if (Active(ui.Screen(Row::Result)))
        return true;
    if (const UMainUI* main = ui.Main(); main && main->SubUI() != UMainUI::eSubUI::None)
        return true;
    for (Row row : kClosedTogether)
        if (Active(ui.Screen(row)))
            return true;
    return false;
}

// Calls Disable on listed screens whether or not they are showing, so a Disable override has to
// tolerate a hidden screen. The main panel goes through DisableWithoutAnimation instead.
void UIManager::ClosePopup()
{
    if (!_gameUI)
        return;
    const GameUI& ui = *_gameUI;
    if (UBaseSubUI* result = ui.Screen(Row::Result))
        result->Disable();
    if (UMainUI* main = ui.Main())
        main->DisableWithoutAnimation();
    for (Row row :
         {Row::CharacterChange, Row::BlessUI, Row::IdleRewardUI, Row::SeasonPassUI, Row::AdvertisementUI,
          Row::AttendanceUI, Row::RouletteUI, Row::Tooltip, Row::ExitUI, Row::DailyRewardADUI,
          Row::RequestReviewUI, Row::CharacterStory, Row::LanguageUI, Row::DeleteAccountUI})
        if (UBaseSubUI* screen = ui.Screen(row))
            screen->Disable();
}
