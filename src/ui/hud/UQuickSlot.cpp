/*
 * Keeps the battle's skill row in step with the save and the running skills by polling them and
 * redrawing where the state has changed. InitReference finds the widgets and must run first, since
 * the other methods use those pointers unchecked. LateUpdate then compares the state last drawn
 * for a slot with its present one, calls OnChangeState or OnChangePassiveState on a difference,
 * and refreshes the moving fill amounts. Taps go the other way: they read the save again and cast,
 * show a tooltip or flip the auto setting. The drawn keys and states are the shared memory that
 * decides what gets redrawn.
 */
#include "ui/hud/UQuickSlot.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/Character.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/character/BaseCharacterSkill.h"
#include "core/AddressablesSystem.h"
#include "core/ClientConst.h"
#include "data/CharacterData.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "data/SkillData.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/TooltipLink.h"
#include "ui/framework/SwitchButton.h"

#include <fmt/format.h>

namespace
{
constexpr int kPassiveTooltipKey = 484;
constexpr engine::Color kUsingFill{0.0f, 0.0f, 0.0f, 0.4f};
constexpr engine::Color kCooltimeFill{0.25f, 0.25f, 0.25f, 0.25f};

std::size_t At(int slot)
{
    return static_cast<std::size_t>(slot);
}

// HasData is tested first, so the module query runs only once there is data. Code that reads
// Skill() or the equipped array relies on this guard having passed.
bool HasModules()
{
    return Player::SnapshotDataProperty().HasData() && Player::SnapshotDataProperty().HasModules();
}

// An icon whose transform is not a RectTransform keeps its size.
void SetIconSize(engine::ui::Image& icon, engine::Vector2 size)
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&icon.transform()))
        rect->SetSizeDelta(size);
}

// A null image or a list too short for the element leaves the present sprite in place;
// InitReference does not insist on an Image on the slot itself, so null can occur here.
void SetButtonSprite(engine::ui::Image* image, const std::vector<std::string>& sprites, std::size_t element)
{
    if (image && element < sprites.size())
        image->SetSprite(sprites[element]);
}

// Sets type, method, origin and direction together, because a slot's fill is the same image that
// the in-use state turns into a vertical one.
void RadialFill(engine::ui::Image& fill)
{
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Radial360);
    fill.SetFillOrigin(engine::ui::Image::kRadialTop);
    fill.SetFillClockwise(false);
    fill.SetColor(kCooltimeFill);
}
} // namespace

void UQuickSlot::InitReference()
{
    _autoSkillButton = &Require<SwitchButton>("Btn_Auto");
    _autoImage = &Require<engine::ui::Image>("Btn_Auto/Img_Combat");
    _autoOnEffect = &Child("Btn_Auto/AutoOnEffect");
    _autoSkillButton->onClick.Add(engine::Delegate<void()>::Bind<&UQuickSlot::OnClickAuto>(*this));
    // Needs the three auto widgets found just above, so it cannot move ahead of them.
    RedrawAuto();

    // Slots are taken by child order, not by name: children 0 to 5 must be the six skill slots,
    // and the auto button and the passive slot have to come after them.
    for (int i = 0; i < SlotCount; ++i)
    {
        if (i >= transform().childCount())
            throw std::runtime_error(fmt::format("screen '{}' has no slot {}", gameObject().name(), i));
        engine::GameObject& slot = transform().GetChild(i).gameObject();
        auto* button = slot.GetComponent<engine::ui::Button>();
        auto* icon = slot.transform().Find("Img_Icon");
        auto* fill = slot.transform().Find("Img_Fill");
        if (!button || !icon || !fill || !icon->gameObject().GetComponent<engine::ui::Image>() ||
            !fill->gameObject().GetComponent<engine::ui::Image>())
            throw std::runtime_error(
                fmt::format("screen '{}': slot '{}' needs a button, 'Img_Icon' and 'Img_Fill'",
                            gameObject().name(), slot.name()));
        _buttonList[At(i)] = button;
        _buttonImageList[At(i)] = slot.GetComponent<engine::ui::Image>();
        _iconList[At(i)] = icon->gameObject().GetComponent<engine::ui::Image>();
        _fillList[At(i)] = fill->gameObject().GetComponent<engine::ui::Image>();
        // The slot number is captured by value, so the handler keeps its own number after the loop
        // has moved on.
        button->onClick.Add([this, i] { OnClickSlot(i); });
        // None differs from whatever state the first pass finds, which forces a first full draw.
        _currentSkillStateList[At(i)] = eSkillState::None;
        // The glow is optional: with four paths, slots 4 and 5 keep a null glow, which
        // OnChangeState skips.
        if (At(i) < _skillBtnEffectPaths.size())
            _SkillBtnEffect[At(i)] = OptionalChild(_skillBtnEffectPaths[At(i)]);
    }

    _passiveButton = &Require<engine::ui::Button>("PassiveSlot");
    _passiveSkillIcon = &Require<engine::ui::Image>("PassiveSlot/Img_Icon");
    _passiveFillImage = &Require<engine::ui::Image>("PassiveSlot/Img_Fill");
    // No picture until a hero's unique skill gives one: an icon without one draws a plain square.
    _passiveSkillIcon->SetEnabled(false);
    if (!_passiveSkillBtnEffectPath.empty())
        _PassiveSkillBtnEffect = OptionalChild(_passiveSkillBtnEffectPath);
    // A tap here explains the passive and does not cast it. OnChangePassiveState leaves the button
    // tappable while locked and turns it off once the skill is ready or cooling down.
    _passiveButton->onClick.Add(
        [this]
        {
            if (!Player::SnapshotDataProperty().HasData())
                return;
            if (TooltipLink* tooltip = Player::SnapshotDataProperty().Context().Tooltip)
                tooltip->ShowTooltipWithoutTitle(TooltipLink::eTooltipType::ImageDescriptionRightBottom,
                                                 kPassiveTooltipKey, _passiveButton->transform());
        });
}

void UQuickSlot::Enable()
{
    gameObject().SetActive(true);
}

void UQuickSlot::Disable()
{
    gameObject().SetActive(false);
}

void UQuickSlot::RedrawAuto()
{
    const bool on = Player::SnapshotDataProperty().HasData() && Player::Data().AutoSkill();
    _autoOnEffect->SetActive(on);
    // Off needs one sprite in the list and on needs two; with a single sprite, switching on keeps
    // the present picture, and the glow and button still change.
    if (_autoSpriteArr.size() > (on ? 1u : 0u))
        _autoImage->SetSprite(_autoSpriteArr[on ? 1 : 0]);
    _autoSkillButton->SetImage(on);
}

void UQuickSlot::OnClickAuto()
{
    if (!Player::SnapshotDataProperty().HasData())
        return;
    SnapshotData& data = Player::Data();
    data.SetAutoSkill(!data.AutoSkill());
    RedrawAuto();
}

BaseSkill* UQuickSlot::LiveSkill(std::int64_t index)
{
    SkillTable* skills = DataManager::Find<SkillTable>();
    return skills ? BaseSkill::Of(skills->Item(index)) : nullptr;
}

// Index 0 marks an entry as not looked up, so callers must deal with an empty slot first: after a
// reset, 0 would match and hand back the pointer from the former tables. A null result is kept
// like any other until the index or the tables change.
BaseSkill* UQuickSlot::SlotSkill(std::size_t slot, std::int64_t index)
{
    if (_slotSkillTables != DataManager::Revision())
    {
        _slotSkillTables = DataManager::Revision();
        // Clearing the indexes is enough to drop the kept pointers: a slot that held 1001 now
        // holds 0, so asking for 1001 differs and is looked up again.
        _slotSkillIndex.fill(0);
    }
    if (_slotSkillIndex[slot] != index)
    {
        _slotSkillIndex[slot] = index;
        _slotSkill[slot] = LiveSkill(index);
    }
    return _slotSkill[slot];
}

Character* UQuickSlot::CurrentHero()
{
    const engine::Ref<engine::Object> hero = Player::PlayerCharacter();
    engine::Object* object = hero.Get();
    // Checked before the kept pointer is used, so a hero that is gone yields null and not the
    // earlier cast.
    if (!object)
        return nullptr;
    // Comparing handles avoids a dynamic_cast on passes where the hero is unchanged. The kept
    // result may itself be null if the actor is not a Character.
    if (!(hero.handle() == _heroHandle))
    {
        _hero = dynamic_cast<Character*>(ActorManager::PlayerCharacter());
        _heroHandle = hero.handle();
    }
    return _hero;
}

std::string_view UQuickSlot::IconOf(const std::string& address)
{
    // Icons come from the content cache; one that is not there shows no picture.
    const std::string* picture = AddressablesSystem::GetIcon(address);
    // The view borrows the cached string and owns nothing, so it should be passed straight on and
    // not stored.
    return picture ? std::string_view(*picture) : std::string_view();
}

// Depends on the owner key that OnTrackingPassiveSkill sets, so it answers false before a hero has
// been tracked. A hero without a recorded level also counts as locked, while a level equal to the
// threshold counts as unlocked.
bool UQuickSlot::IsPossibleToUsePassiveSkill()
{
    if (!Player::SnapshotDataProperty().HasData() || !_characterSkillOwnerKey)
        return false;
    const auto level = _ownerLevel.Of(Player::Record(), *_characterSkillOwnerKey);
    return level && *level >= ClientConst::UniqueSkillActiveLevel;
}

void UQuickSlot::LateUpdate()
{
    // Without data the row keeps its last picture.
    if (!HasModules())
        return;
    for (int i = 0; i < SlotCount; ++i)
        OnTrackingSkillState(i);
    OnTrackingPassiveSkill();
}

void UQuickSlot::OnTrackingSkillState(int slot)
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    eSkillState target = eSkillState::Locked;
    if (owner.Skill().SlotsAvailableState[At(slot)])
    {
        const std::int64_t index = owner.Data().SelectSkillArray()[At(slot)];
        if (index == 0)
            target = eSkillState::Blank;
        else
        {
            BaseSkill* skill = SlotSkill(At(slot), index);
            // Another skill was equipped. Resetting the shown state to None makes the comparison
            // below fail even if the old and new skills are both ready, so the button, fill and
            // glow are drawn for the new one.
            if (index != _skillKeyList[At(slot)])
            {
                _skillKeyList[At(slot)] = index;
                _currentSkillStateList[At(slot)] = eSkillState::None;
                const Data::SkillData* data = skill ? skill->GetData() : nullptr;
                _iconList[At(slot)]->SetSprite(data ? IconOf(data->IconPath) : std::string_view());
                _iconList[At(slot)]->SetEnabled(true);
            }
            if (!skill)
                return;
            if (skill->ProcessState() != _currentSkillStateList[At(slot)])
                OnChangeState(slot, skill->ProcessState());
            // Runs after the state change, so a slot that has just begun cooling down gets its
            // amount in the same pass. The ready state needs no update here, as OnChangeState
            // empties its fill once.
            if (_currentSkillStateList[At(slot)] == eSkillState::Cooltime)
                _fillList[At(slot)]->SetFillAmount(skill->CurrentCooltimeRate());
            else if (_currentSkillStateList[At(slot)] == eSkillState::Using)
                _fillList[At(slot)]->SetFillAmount(skill->CurrentDurationRate());
            // Leaves before the shared ending, where target is still Locked and would draw a lock
            // over a working skill.
            return;
        }
    }
    if (_currentSkillStateList[At(slot)] != target)
        OnChangeState(slot, target);
}

void UQuickSlot::OnChangeState(int slot, eSkillState state)
{
    const std::size_t s = At(slot);
    engine::ui::Image& icon = *_iconList[s];
    engine::ui::Image& fill = *_fillList[s];
    engine::ui::Button& button = *_buttonList[s];
    const eSkillState shown = _currentSkillStateList[s];
    // Undoes what the empty state switched off. A slot coming from Locked also passes here with a
    // skill, because its cleared key makes the tracker reset the state to None first; that is what
    // turns its fill back on.
    if (state != shown && (shown == eSkillState::Blank || shown == eSkillState::None))
    {
        icon.SetEnabled(true);
        button.SetInteractable(true);
        fill.SetEnabled(true);
    }
    _currentSkillStateList[s] = state;
    SetIconSize(icon, state == eSkillState::Locked ? LockedSize : UnlockedSize);
    engine::GameObject* glow = _SkillBtnEffect[s];
    const Data::SkillData* data = nullptr;
    // Uses the key the tracker stored before calling, so that key must be up to date by now; 0
    // leaves data null and the icon without a picture.
    if (_skillKeyList[s] != 0)
        if (BaseSkill* skill = LiveSkill(_skillKeyList[s]))
            data = skill->GetData();
    switch (state)
    {
    case eSkillState::Locked:
        icon.SetEnabled(true);
        icon.SetSprite(_lockSprite);
        SetButtonSprite(_buttonImageList[s], _buttonSpriteList, 0);
        // A locked slot stays tappable so that OnClickSlot can show what unlocks it.
        button.SetInteractable(true);
        fill.SetEnabled(false);
        if (glow)
            glow->SetActive(false);
        // A slot that opens again draws its skill afresh.
        _skillKeyList[s] = 0;
        break;
    case eSkillState::Blank:
        icon.SetEnabled(false);
        SetButtonSprite(_buttonImageList[s], _buttonSpriteList, 0);
        button.SetInteractable(false);
        fill.SetEnabled(false);
        if (glow)
            glow->SetActive(false);
        // Forgetting the key makes the tracker treat the next skill as new, even if it is the one
        // that was just removed.
        _skillKeyList[s] = 0;
        break;
    case eSkillState::Possible:
        icon.SetSprite(data ? IconOf(data->IconPath) : std::string_view());
        SetButtonSprite(_buttonImageList[s], _buttonSpriteList, 1);
        // The fill stays enabled but empty, ready for the next use or cooldown.
        fill.SetFillAmount(0.0f);
        if (glow)
            glow->SetActive(false);
        break;
    // The icon is left as it is; the fill's amount follows from the tracker, using the remaining
    // share that the skill reports as its duration rate.
    case eSkillState::Using:
        SetButtonSprite(_buttonImageList[s], _buttonSpriteList, 2);
        fill.SetType(engine::ui::ImageType::Filled);
        fill.SetFillMethod(engine::ui::FillMethod::Vertical);
        fill.SetFillOrigin(engine::ui::Image::kOriginTop);
        fill.SetColor(kUsingFill);
        if (glow)
            glow->SetActive(true);
        break;
    case eSkillState::Cooltime:
        icon.SetSprite(data ? IconOf(data->GreyIconPath) : std::string_view());
        SetButtonSprite(_buttonImageList[s], _buttonSpriteList, 3);
        // Needed after a use, which left the fill vertical and in another colour.
        RadialFill(fill);
        if (glow)
            glow->SetActive(false);
        break;
    case eSkillState::None:
        break;
    }
}

void UQuickSlot::OnClickSlot(int slot)
{
    if (!HasModules())
        return;
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.Skill().SlotsAvailableState[At(slot)])
    {
        owner.Skill().ShowConditionForSlotActivation_Tooltip(slot, _buttonList[At(slot)]->transform());
        return;
    }
    // No hero on the field (between stages, during a swap's hand-over): nothing to cast with.
    Character* hero = CurrentHero();
    // A cast also needs an initialised hero with a target; otherwise the tap does nothing.
    if (!hero || !hero->IsInitialized() || !hero->Controller().Target)
        return;
    const std::int64_t index = owner.Data().SelectSkillArray()[At(slot)];
    if (index == 0)
        return;
    // The skill itself decides whether it can be used, not the state drawn on the slot, which may
    // be from an earlier pass.
    if (BaseSkill* skill = LiveSkill(index); skill && skill->IsPossibleUse())
        skill->Use();
}

void UQuickSlot::OnTrackingPassiveSkill()
{
    Character* hero = CurrentHero();
    if (!hero)
        return;
    // The key and the skill are fetched again when the hero's index changes; the starting value of
    // -1 makes the first hero count as a change.
    if (hero->Index() != _characterSkillOwnerIdx)
    {
        _characterSkillOwnerIdx = hero->Index();
        _characterSkillOwnerKey = ClientConst::HasLongToString(_characterSkillOwnerIdx)
                                      ? &ClientConst::LongToString(_characterSkillOwnerIdx)
                                      : nullptr;
        _characterSkill = hero->CharacterSkill();
    }
    // The level lock comes before the skill's own state, so a skill that reports itself ready is
    // still drawn locked below the required level.
    if (!IsPossibleToUsePassiveSkill())
    {
        if (_currentPassiveState != eSkillState::Locked)
            OnChangePassiveState(eSkillState::Locked);
        return;
    }
    if (!_characterSkill)
        return;
    if (_characterSkill->ProcessState() != _currentPassiveState)
        OnChangePassiveState(_characterSkill->ProcessState());
    if (_currentPassiveState == eSkillState::Cooltime)
        _passiveFillImage->SetFillAmount(_characterSkill->CurrentCooltimeRate());
}

void UQuickSlot::OnChangePassiveState(eSkillState state)
{
    _currentPassiveState = state;
    // InitReference hid the icon until there was something to show.
    _passiveSkillIcon->SetEnabled(true);
    if (state == eSkillState::Locked)
    {
        SetIconSize(*_passiveSkillIcon, LockedSize);
        _passiveSkillIcon->SetSprite(_lockSprite);
        _passiveFillImage->SetFillAmount(0.0f);
        _passiveButton->SetInteractable(true);
        if (_PassiveSkillBtnEffect)
            _PassiveSkillBtnEffect->SetActive(false);
        return;
    }
    SetIconSize(*_passiveSkillIcon, UnlockedSize);
    switch (state)
    {
    // The picture comes from the hero's table row and its unique skill; if a link in that chain is
    // missing, the sprite is empty.
    case eSkillState::Possible:
    {
        const auto* characters = DataManager::Find<CharacterTable>();
        const Data::CharacterData* row = characters ? characters->Item(_characterSkillOwnerIdx) : nullptr;
        const Data::CharacterSkillData* unique = row ? row->CharacterSkill() : nullptr;
        _passiveSkillIcon->SetSprite(unique ? IconOf(unique->IconPath) : std::string_view());
        _passiveFillImage->SetFillAmount(0.0f);
        _passiveButton->SetInteractable(false);
        if (_PassiveSkillBtnEffect)
            _PassiveSkillBtnEffect->SetActive(false);
        break;
    }
    case eSkillState::Using:
        if (_PassiveSkillBtnEffect)
            _PassiveSkillBtnEffect->SetActive(true);
        break;
    // Unlike the six slots, the passive keeps its icon while cooling down, and only the radial
    // fill shows the progress.
    case eSkillState::Cooltime:
        RadialFill(*_passiveFillImage);
        _passiveButton->SetInteractable(false);
        if (_PassiveSkillBtnEffect)
            _PassiveSkillBtnEffect->SetActive(false);
        break;
    default:
        break;
    }
}
