/*
 * Shows one trait slot as a card and lets the player lock it. Enable reads the slot's gem and lock
 * from the save and redraws the card only if something differs from what it last drew. A tap goes
 * the other way: OnClickLock changes the save, draws the result and then tells the parent.
 * FlipElementUI and StopFlip handle the turning animation, sharing one coroutine handle.
 */
#include "ui/screens/character/UTraitElementUI.h"

#include "core/ClientConst.h"
#include "core/CoroutineUtility.h"
#include "core/TraitGradeSignAttribute.h"
#include "data/LocalizingManager.h"
#include "data/TraitData.h"
#include "data/TraitTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SynergyImage.h"
#include "ui/framework/UISound.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kLockSound = 10010;

// Finds a child by its path and returns the wanted component. A missing child and a missing
// component end in the same exception, so callers can store the address without a null test.
template <typename T>
T& Part(const engine::GameObject& card, const char* path)
{
    engine::Transform* child = card.transform().Find(path);
    T* part = child ? child->gameObject().GetComponent<T>() : nullptr;
    if (!part)
        throw std::runtime_error(fmt::format("trait card '{}' lacks '{}'", card.name(), path));
    return *part;
}
} // namespace

UTraitElementUI& UTraitElementUI::Initialize(int number, std::function<void()> redraw,
                                             std::function<bool()> busy)
{
    // The number is the card's index into the save's trait arrays, so it must be in their range.
    _number = number;
    OnRedrawParent = std::move(redraw);
    _busy = std::move(busy);
    _gradeText = &Part<engine::ui::Label>(gameObject(), "Text_Grade");
    _synergyImage = &Part<SynergyImage>(gameObject(), "Img_Synergy");
    _gradeInformationText = &Part<engine::ui::Label>(gameObject(), "Text_Information");
    _lockImage = &Part<engine::ui::Image>(gameObject(), "Btn_Lock");
    _frameButton = gameObject().GetComponent<SwitchButton>();
    _frameImage = gameObject().GetComponent<engine::ui::Image>();
    // Exactly two frame sprites are required because DrawLock picks [0] for locked and [1] for
    // unlocked without a further check.
    if (!_frameButton || !_frameImage || _onOffSpriteArr.size() != 2)
        throw std::runtime_error(fmt::format("trait card '{}' needs its button and two frames", name()));
    // Initialize is meant to run once per card: a second call would add another handler, and one
    // tap would then flip the lock twice.
    _frameButton->onClick.Add([this] { OnClickLock(); });
    return *this;
}

// Changes the picture and the remembered state only; the save is written by OnClickLock.
void UTraitElementUI::DrawLock(bool locked)
{
    _locked = locked;
    _frameButton->SetImage(locked);
    _lockImage->gameObject().SetActive(locked);
    _frameImage->SetSprite(_onOffSpriteArr[locked ? 0 : 1]);
}

void UTraitElementUI::Enable(std::int64_t traitIndex)
{
    const SnapshotData& save = Player::Data();
    const auto slot = static_cast<std::size_t>(_number);
    if (traitIndex == 0)
    {
        _gradeInformationText->SetText(LocalizingManager::GetLocalizing(kEmptyKey));
        _synergyImage->gameObject().SetActive(false);
        return;
    }
    const std::int64_t synergy = save.TraitSynergy()[slot];
    const bool locked = save.TraitLock()[slot];
    // A re-roll can give the same trait with another gem: the card follows the gem and the lock too.
    if (traitIndex != _index || synergy != _synergy || locked != _locked)
    {
        const Data::TraitData* trait = DataManager::Get<TraitTable>().Item(traitIndex);
        // An unknown trait leaves the card and its remembered values as they were, so the next
        // Enable tries again.
        if (!trait)
            return;
        // The trait and the gem are remembered here and the lock in DrawLock; together they are
        // what the test above compares on the next call.
        _index = traitIndex;
        _synergy = synergy;
        const TraitGradeSignAttribute& grade = ClientConst::GradeSignAttributes().at(trait->Grade);
        _gradeText->SetText(grade.Name);
        _gradeText->SetColor(grade.ColorCode);
        _gradeInformationText->SetText(LocalizingManager::GetLocalizing(trait->InfoKey));
        DrawLock(locked);
        _synergyImage->SetSynergyType(static_cast<eSynergyType>(synergy));
        _synergyImage->gameObject().SetActive(true);
    }
    gameObject().SetActive(true);
}

void UTraitElementUI::Disable()
{
    gameObject().SetActive(false);
}

// Sets only the information text again, for the trait Enable last remembered; grade, gem and lock
// stay as drawn.
void UTraitElementUI::Refresh()
{
    if (_index == -1)
        return;
    if (_index == 0)
        _gradeInformationText->SetText(LocalizingManager::GetLocalizing(kEmptyKey));
    else if (const Data::TraitData* trait = DataManager::Get<TraitTable>().Item(_index))
        _gradeInformationText->SetText(LocalizingManager::GetLocalizing(trait->InfoKey));
}

void UTraitElementUI::OnClickLock()
{
    SnapshotData& save = Player::Data();
    const auto slot = static_cast<std::size_t>(_number);
    // During a re-roll a lock would change the price after it was checked.
    if (save.TraitArray()[slot] == 0 || (_busy && _busy()))
        return;
    UISound::Play(kLockSound);
    // The save changes first, then the card is drawn from it, and the parent is told last, so its
    // redraw already reads the new lock.
    save.TraitLock()[slot] = !save.TraitLock()[slot];
    DrawLock(save.TraitLock()[slot]);
    if (OnRedrawParent)
        OnRedrawParent();
}

bool UTraitElementUI::IsRotating() const
{
    return IsRunning(_rotationCoroutine);
}

void UTraitElementUI::FlipElementUI(std::function<void()> onEnd)
{
    // A flip asked for while one is running is dropped along with its onEnd, so a caller that
    // waits for the callback should check IsRotating first.
    if (IsRotating())
        return;
    engine::Transform& t = transform();
    // The flip has two halves, each with its own speed: the turn from start to end, and the turn
    // back, which is passed along as the follow-up and carries onEnd.
    _rotationCoroutine = StartCoroutine(CoroutineUtility::UIRotationLerp(
        t, StartRotationVector, EndRotationVector, FlipingSpeed,
        CoroutineUtility::UIRotationLerp_Lamda(t, EndRotationVector, StartRotationVector, FlipingReverseSpeed,
                                               [onEnd = std::move(onEnd)]
                                               {
                                                   if (onEnd)
                                                       onEnd();
                                               })));
}

void UTraitElementUI::StopFlip()
{
    // Stopping midway would leave the card tilted, so the start angle is restored by hand. onEnd
    // is not called from here.
    StopCoroutine(_rotationCoroutine);
    _rotationCoroutine = {};
    transform().SetLocalEulerAngles(StartRotationVector);
}
