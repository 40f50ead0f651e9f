/*
 * Borrows a portrait from the spine container, or falls back to a still picture, and moves it
 * between two pivots in a coroutine. Enable(index) picks the figure and places it at the start,
 * then starts IEAnimation, which hides the texts and the exit and awaits IECharacterAni for the
 * walk and the fades. The borrowed controller stays in _controller until Disable or the next
 * Enable hands it back. InitReference has to run first, since the other methods use the pointers
 * it fills.
 */
#include "ui/results/UResultUI_Character.h"

#include "core/CoroutineUtility.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/USpineGUIContainer.h"
#include "ui/results/ResultAssets.h"

namespace
{
constexpr std::int32_t kTitleKey = 317;
constexpr std::int32_t kExitKey = 110;
constexpr std::int32_t kArrivalSound = 20016;

engine::Vector2 Flat(engine::Vector3 v)
{
    return {v.x, v.y};
}

// Null when the UI manager, its game root or a container of the right type is absent; Enable then
// treats the character as having no portrait.
USpineGUIContainer* Portraits()
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return nullptr;
    return dynamic_cast<USpineGUIContainer*>(
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::SpineContainer));
}
} // namespace

void UResultUI_Character::InitReference()
{
    // Both pivots must carry a RectTransform, because the cast yields null for any other transform
    // and the walk reads its start and end from them.
    _spawnPosition = dynamic_cast<engine::RectTransform*>(&Child("SpawnPivot").transform());
    _centerPosition = dynamic_cast<engine::RectTransform*>(&Child("CenterPivot").transform());
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _nameText = &Require<engine::ui::Label>("Text_Name");
    _rotator = &Require<engine::ui::Image>("Img_Rotator");
    _btnExit = &Child("Btn_Exit");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Character::Disable>(*this));
    _btnText = _btnExit->GetComponentInChildren<engine::ui::Label>(true);
    if (engine::GameObject* figure = OptionalChild("Img_Figure"))
        _figure = figure->GetComponent<engine::ui::Image>();
}

void UResultUI_Character::Enable(std::int64_t index)
{
    Refresh();
    const Data::CharacterData* row = nullptr;
    if (const auto* table = DataManager::Find<CharacterTable>())
        row = table->Item(index);
    _nameText->SetText(row ? LocalizingManager::GetLocalizing(row->NameKey) : std::string{});
    // A character without a portrait in the pool still walks in: its name and title do.
    if (_controller)
    {
        // Enable can run again without a Disable in between, so the portrait of the previous
        // character goes back before _controller is overwritten.
        _controller->ResetParent();
        _controller->Active(false);
    }
    USpineGUIContainer* portraits = Portraits();
    _controller = row && portraits ? portraits->GetGraphicController(row->SpineUIKey) : nullptr;
    if (_controller)
    {
        _controller->SetParent(transform());
        if (engine::RectTransform* holder = _controller->GraphicTransform())
            holder->SetLocalPosition(_spawnPosition->localPosition());
    }
    // Without a portrait in the pool the whole-body picture walks in instead.
    if (_figure)
    {
        // Shown only when there is a table row but no portrait; with an unknown index neither
        // figure appears and the name stays empty.
        _figure->gameObject().SetActive(!_controller && row);
        if (row)
            _figure->SetSprite(ResultAssets::Sprite(row->WholeBodyPath));
        _figure->transform().SetLocalPosition(_spawnPosition->localPosition());
    }
    _rotator->SetColor(engine::Color::clear());
    gameObject().SetActive(true);
    // Ends a walk still running from an earlier Enable, along with the title and rotator fades it
    // started as separate coroutines, so two runs never drive the same objects.
    StopAllCoroutines();
    StartCoroutine(IEAnimation(), "character walk-in");
}

engine::Routine UResultUI_Character::IEAnimation()
{
    // The exit stays hidden for the walk and the fade, 2.5 + 1.5 = 4 seconds, and returns on the
    // last line of IECharacterAni.
    _btnExit->SetActive(false);
    _titleText->SetColor(engine::Color::clear());
    _nameText->SetColor(engine::Color::clear());
    co_await IECharacterAni();
}

engine::Routine UResultUI_Character::IECharacterAni()
{
    const engine::Vector2 from = Flat(_spawnPosition->localPosition());
    const engine::Vector2 to = Flat(_centerPosition->localPosition());
    if (_controller)
    {
        _controller->Active(true);
        _controller->PlayAnimation("run", true);
    }
    // Each branch lasts kWalkTime, so the sound and the fades come at the same moment whether a
    // portrait, the still picture or nothing walks in.
    if (engine::RectTransform* holder = _controller ? _controller->GraphicTransform() : nullptr)
        co_await CoroutineUtility::LocalPositionLerp(*holder, from, to, kWalkTime);
    else if (_figure && _figure->gameObject().activeSelf())
        co_await CoroutineUtility::LocalPositionLerp(_figure->transform(), from, to, kWalkTime);
    else
        co_await CoroutineUtility::Wait(kWalkTime, false);
    UISound::Play(kArrivalSound);
    // The member is read again after the wait because Disable may have cleared it during the walk.
    if (_controller)
        _controller->PlayAnimation("idle", true);
    // Title and rotator fade in coroutines of their own while the name's fade is awaited; with
    // equal durations the three run side by side and the exit follows them.
    StartCoroutine(
        CoroutineUtility::UIColorLerp(*_titleText, engine::Color::clear(), engine::Color::white(), kFadeTime),
        "character title fade");
    StartCoroutine(
        CoroutineUtility::UIColorLerp(*_rotator, engine::Color::clear(), engine::Color::white(), kFadeTime),
        "character rotator fade");
    co_await CoroutineUtility::UIColorLerp(*_nameText, engine::Color::clear(), engine::Color::white(),
                                           kFadeTime);
    _btnExit->SetActive(true);
}

void UResultUI_Character::Disable()
{
    HideOverlay();
    gameObject().SetActive(false);
    if (_controller)
    {
        _controller->ResetParent();
        _controller->Active(false);
        // Cleared so that a second Disable, or the next Enable, does not return the same portrait
        // twice.
        _controller = nullptr;
    }
}

void UResultUI_Character::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    if (_btnText)
        _btnText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
