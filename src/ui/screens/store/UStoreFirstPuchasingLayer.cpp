/*
 * Presents the hero given for a first purchase and lets the player claim it once. Enable draws the
 * texts, figure, skill, weapon and passives from the hero's character row, which Gift looks up
 * afresh on each use. CanTake alone decides whether the take button works. A successful claim
 * closes the layer, updates the button, sets a flag for the stage manager and commits, in that
 * order. Where the row is missing, the parts that need it are skipped and the rest still shows.
 */
#include "ui/screens/store/UStoreFirstPuchasingLayer.h"

#include "battle/stages/StageManager.h"
#include "core/ClientConst.h"
#include "data/CharacterData.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/store/StoreSupport.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 352;
// Under the title, what the gift is (the title said twice reads as a slip).
constexpr std::int32_t kDescriptionKey = 9520;
constexpr std::int32_t kPassiveTitleKey = 1007;
constexpr std::int32_t kSkillTitleKey = 1008;
constexpr std::int32_t kTakeKey = 120;
constexpr std::int32_t kBubbleKey = 35001;
constexpr std::int32_t kAttackSubjectKey = 483;
constexpr const char* kPortraitSprite = "Sprite/Portrait/Chara_Fennick_01.png";

const Data::CharacterData* Gift()
{
    // Gives null when the table is not loaded or has no such row, so callers test the result
    // before use.
    const auto* table = DataManager::Find<CharacterTable>();
    return table ? table->Item(UStoreFirstPuchasingLayer::_characterIndex) : nullptr;
}

// The level at which passive i switches on in battle.
int RequiredLevel(std::size_t i)
{
    // A passive beyond the end of the level list gets 0 instead of an out-of-range read.
    return i < ClientConst::PassiveActiveLevelArr.size()
               ? static_cast<int>(ClientConst::PassiveActiveLevelArr[i])
               : 0;
}
} // namespace

std::string UStoreFirstPuchasingLayer::PassivePath(std::size_t i)
{
    // Paths count from 1 and indexes from 0: i = 0 gives "PassiveRect/Img_Passive1".
    return fmt::format("PassiveRect/Img_Passive{}", i + 1);
}

bool UStoreFirstPuchasingLayer::CanTake()
{
    // The order matters: HasData and HasModules are asked before Data() and Purchasing() are used,
    // so the check can run before the player is loaded and then answers false. After that it needs
    // the gift not yet given and a paid purchase on record.
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() && !owner.Data().IsGiveFiestPurchaseGift() &&
           owner.Purchasing().HasPaidPurchase();
}

void UStoreFirstPuchasingLayer::InitReference()
{
    _descriptionText = &Require<engine::ui::Label>(kDescription);
    _titleText = &Require<engine::ui::Label>(kTitle);
    _passiveTitle = &Require<engine::ui::Label>(kPassiveTitle);
    for (std::size_t i = 0; i < kPassives; ++i)
    {
        _passiveImage[i] = &Require<CharacterPassiveButton>(PassivePath(i));
        // i is captured by value, since the loop variable is gone by the time a button is pressed.
        _passiveImage[i]->onClick.Add([this, i] { OnPressedPassiveButton(i); });
    }
    _defaultAttackSubject = &Require<engine::ui::Label>(kAttackSubject);
    _defaultAttackInfoText = &Require<engine::ui::Label>(kAttackInfo);
    _defaultAttackIcon = &Require<engine::ui::Image>(kAttackIcon);
    _skillTitle = &Require<engine::ui::Label>(kSkillTitle);
    _skillNameText = &Require<engine::ui::Label>(kSkillName);
    _skillDescriptionText = &Require<engine::ui::Label>(kSkillInfo);
    _skillImage = &Require<engine::ui::Image>(kSkillImage);
    _portraitImage = &Require<engine::ui::Image>(kPortrait);
    _takeButton = &Require<SwitchButton>(kTake);
    _takeText = &Require<engine::ui::Label>(kTakeText);
    _speachBubbleText = &Require<engine::ui::Label>(kBubble);
    _spinePivot = &Child(kSpinePivot).transform();
    _takeButton->onClick.Add(engine::Delegate<void()>::Bind<&UStoreFirstPuchasingLayer::OnClickTake>(*this));
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UStoreFirstPuchasingLayer::Disable>(*this));
}

void UStoreFirstPuchasingLayer::Enable()
{
    UISound::Play(UISound::Open);
    Refresh();
    _figure.Place(_characterIndex, *_spinePivot, kFigureScale);
    // Done on each opening, because a purchase since the last one may have made the gift
    // available.
    RedrawTake();
    if (const Data::CharacterData* row = Gift())
    {
        // A hero row may lack a skill; the skill image then keeps what it had, while the weapon
        // icon is still set.
        if (const Data::CharacterSkillData* skill = row->CharacterSkill())
            _skillImage->SetSprite(ResultAssets::Sprite(skill->IconPath));
        _defaultAttackIcon->SetSprite(ResultAssets::Sprite(row->UniqueWeaponPath));
    }
    _portraitImage->SetSprite(ResultAssets::Sprite(kPortraitSprite));
    OnDrawPassive();
    gameObject().SetActive(true);
}

void UStoreFirstPuchasingLayer::Disable()
{
    // Asked before the object is hidden, so that OnClickTake or the exit button makes a sound only
    // when the layer was showing.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    _figure.Return();
    gameObject().SetActive(false);
}

void UStoreFirstPuchasingLayer::RedrawTake()
{
    const bool on = CanTake();
    _takeButton->SetImage(on);
    // The button is locked as well as greyed: OnClickTake does not call CanTake itself.
    _takeButton->SetInteractable(on);
}

void UStoreFirstPuchasingLayer::OnDrawPassive()
{
    const Data::CharacterData* row = Gift();
    // With no row the count is 0, so the loop hides each button and never reaches the reads
    // through row.
    const std::size_t stats = row ? row->StatusTypeArr.size() : 0;
    for (std::size_t i = 0; i < kPassives; ++i)
    {
        // Buttons past the hero's passives are hidden: with 3 entries, indexes 0 to 2 show and the
        // others go. An earlier hidden button is shown again if the count allows it.
        _passiveImage[i]->gameObject().SetActive(i < stats);
        if (i >= stats)
            continue;
        _passiveImage[i]->SetState(row->StatusTypeArr[i]);
        _passiveImage[i]->SetLevel(RequiredLevel(i));
        // Drawn in the switched-on look whatever the level; SetLevel carries the level at which it
        // becomes active.
        _passiveImage[i]->SetImage(true);
    }
}

void UStoreFirstPuchasingLayer::OnPressedPassiveButton(std::size_t i)
{
    const Data::CharacterData* row = Gift();
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    // Types and values are separate arrays, so the index is checked against both, and against the
    // buttons, before either is read.
    if (!row || !tooltip || i >= kPassives || i >= row->StatusTypeArr.size() ||
        i >= row->PassiveValueArr.size())
        return;
    // Uses the same RequiredLevel as the button, so the tooltip and the button agree on the level.
    tooltip->EnableLockedPassiveTooltip(row->StatusTypeArr[i], row->PassiveValueArr[i], RequiredLevel(i),
                                        static_cast<engine::RectTransform&>(_passiveImage[i]->transform()));
}

void UStoreFirstPuchasingLayer::OnClickTake()
{
    // Closes first, so the layer is gone whether or not the claim succeeds.
    Disable();
    // A refused claim stops here, leaving the stage flag unset and nothing committed.
    if (!Player::SnapshotDataProperty().Purchasing().TakeFirstPurchasingGift(_characterIndex))
        return;
    // The button state is brought up to date even though the layer is already hidden.
    RedrawTake();
    // The hero's level-up offer may come at the next stage change.
    if (StageManager::HasInstance())
        StageManager::Instance()._rosePopup = true;
    // Comes last, after the claim has succeeded and the flag is set.
    StoreSupport::Commit();
}

void UStoreFirstPuchasingLayer::OnRefresh()
{
    _descriptionText->SetText(LocalizingManager::GetLocalizing(kDescriptionKey));
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _passiveTitle->SetText(LocalizingManager::GetLocalizing(kPassiveTitleKey));
    _skillTitle->SetText(LocalizingManager::GetLocalizing(kSkillTitleKey));
    _takeText->SetText(LocalizingManager::GetLocalizing(kTakeKey));
    _speachBubbleText->SetText(LocalizingManager::GetLocalizing(kBubbleKey));
    _defaultAttackSubject->SetText(LocalizingManager::GetLocalizing(kAttackSubjectKey));
    // The titles above do not depend on the hero; only the skill and attack texts need the row,
    // and without it they keep their previous content.
    if (const Data::CharacterData* row = Gift())
    {
        if (const Data::CharacterSkillData* skill = row->CharacterSkill())
        {
            _skillNameText->SetText(LocalizingManager::GetLocalizing(skill->NameKey));
            _skillDescriptionText->SetText(LocalizingManager::GetLocalizing(skill->InfoKey));
        }
        _defaultAttackInfoText->SetText(LocalizingManager::GetLocalizing(row->MissileInfoKey));
    }
}
