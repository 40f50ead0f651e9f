/*
 * Drives one collection card, comparing the level of each member in the save with the next level
 * of the collection. Initialize stores the table row, InitReference ties member slots to widgets,
 * and Redraw refreshes the icons, then the upgrade state, then the texts. That order matters
 * because each step reads what the one before it updated. IsAvailableToObtain leaves the reachable
 * level in _maxLevelToUpgrade, and a press on the button hands it to the player's encyclopedia,
 * starts the highlight fade and asks for a commit.
 */
#include "ui/screens/character/UEncyclopediaElementUI.h"

#include "battle/actors/Character.h"
#include "core/DigitExtension.h"
#include "data/CollectionData.h"
#include "data/EquipmentData.h"
#include "data/EquipmentTable.h"
#include "data/LocalizingManager.h"
#include "data/PartnerData.h"
#include "data/PartnerTable.h"
#include "data/SkillData.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerEncyclopedia.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace
{
constexpr std::int32_t kUpgradeKey = 1024;
// "MaxLevel" on the member labels past the highest level shown.
constexpr std::int32_t kMaxLevelMemberKey = 9965;
constexpr std::int32_t kUpgradeSound = 20001;
constexpr float kCommitDelay = 1.5f;
constexpr engine::Color kWhite{1, 1, 1, 1};
// A member short of the level: a light red that reads small on the dimmed member.
constexpr engine::Color kRed{1.0f, 0.42f, 0.36f, 1.0f};
using Type = eEncyclopedia_CollectionType;

// Looks the member up in the table that matches the collection's type. A member without a row, or
// a type not listed here, falls through to the empty result.
std::string IconOf(Type type, std::int64_t member)
{
    switch (type)
    {
    case Type::Equipment:
        if (const auto* row = DataManager::Get<EquipmentTable>().Item(member))
            return ResultAssets::Sprite(row->IconPath);
        break;
    case Type::Skill:
        if (const auto* row = DataManager::Get<SkillTable>().GetSkillData(member))
            return ResultAssets::Sprite(row->IconPath);
        break;
    case Type::Partner:
        if (const auto* row = DataManager::Get<PartnerTable>().Item(member))
            return ResultAssets::Sprite(row->IconPath);
        break;
    default:
        break;
    }
    return {};
}
} // namespace

// Keeps a pointer to the row, not a copy, so the row must outlive the card. It is stored before
// the base Initialize because InitReference reads it.
void UEncyclopediaElementUI::Initialize(const Data::CollectionData& row, std::function<void()> onUpgraded)
{
    _elementData = &row;
    OnUpgradedCallback = std::move(onUpgraded);
    UBaseSubUI::Initialize();
}

// Picks the saved level map for the row's type; types other than skill and partner use the
// equipment map. Its keys are member indexes written as decimal text, hence the std::to_string in
// the lookups.
const engine::OrderedMap<std::string, std::int64_t>&
UEncyclopediaElementUI::Owned(const Data::CollectionData& row)
{
    const SnapshotData& save = Player::Record();
    switch (row.Type)
    {
    case Type::Skill:
        return save.SkillLevelDictionary();
    case Type::Partner:
        return save.PartnerLevelDictionary();
    default:
        return save.EquipmentLevelDictionary();
    }
}

bool UEncyclopediaElementUI::IsInUse(std::int64_t member) const
{
    const SnapshotData& save = Player::Data();
    switch (_elementData->Type)
    {
    case Type::Equipment:
        return member == save.EquipWeapon() || member == save.EquipArmor();
    case Type::Skill:
        return std::ranges::find(save.SelectSkillArray(), member) != save.SelectSkillArray().end();
    case Type::Partner:
        return std::ranges::find(save.SelectPartnerArray(), member) != save.SelectPartnerArray().end();
    default:
        return false;
    }
}

// Gives 0 for a member that is not owned. An owned member at level 0 would look the same, so
// ownership is tested separately where it matters.
std::int64_t UEncyclopediaElementUI::MemberLevel(std::int64_t member) const
{
    const auto& owned = Owned(*_elementData);
    const auto found = owned.find(std::to_string(member));
    return found == owned.end() ? 0 : found->second;
}

void UEncyclopediaElementUI::InitReference()
{
    engine::GameObject& list = Child(kMembers);
    const std::size_t members = _elementData->TypeIndexes.size();
    for (int i = 0; i < list.transform().childCount(); ++i)
    {
        engine::GameObject& slot = list.transform().GetChild(i).gameObject();
        // Slots beyond the member count are hidden and left out of the vectors. As they come last,
        // position i means the same member in TypeIndexes and in the three widget vectors.
        if (static_cast<std::size_t>(i) >= members)
        {
            slot.SetActive(false);
            continue;
        }
        auto* image = slot.GetComponent<SwitchImage>();
        engine::Transform* level = slot.transform().Find("Text_Level");
        engine::Transform* fade = slot.transform().Find("FadeBG");
        if (!image || !level || !fade || slot.transform().childCount() == 0)
            throw std::runtime_error(
                fmt::format("collection card: member slot '{}' is incomplete", slot.name()));
        const std::int64_t member = _elementData->TypeIndexes[static_cast<std::size_t>(i)];
        if (auto* icon = slot.transform().GetChild(0).gameObject().GetComponent<engine::ui::Image>())
            icon->SetSprite(IconOf(_elementData->Type, member));
        image->Initialize();
        // A member in use normally passes the ownership test as well, and the last condition
        // accepts everything, so the states count on being tried from the most specific to the
        // fallback. The lambdas read the save when they are called, so a later Refresh picks up
        // changes.
        image->SetSwitchCondition(ItemEquipped, [this, member] { return IsInUse(member); });
        image->SetSwitchCondition(ItemNotEquippedButExist, [this, member]
                                  { return Owned(*_elementData).contains(std::to_string(member)); });
        image->SetSwitchCondition(ItemNotExist, [] { return true; });
        _switchImages.push_back(image);
        _switchImageLevelTexts.push_back(level->gameObject().GetComponent<engine::ui::Label>());
        _switchBlackBGImage.push_back(&fade->gameObject());
    }
    // IsAvailableToObtain goes through the slots, not the members, so a member without a slot
    // would be left out of the upgrade test. Building the card fails instead.
    if (_switchImages.size() < members)
        throw std::runtime_error(
            fmt::format("collection card: {} members, {} slots", members, _switchImages.size()));
    _nameText = &Require<engine::ui::Label>("Text_Name");
    _InfoText = &Require<engine::ui::Label>("Text_Description");
    _upgradeButton = &Require<SwitchButton>("Btn_UpgradeAll");
    _upgradeBtnText = Child("Btn_UpgradeAll").GetComponentInChildren<engine::ui::Label>(true);
    _disabledBG = &Child("DisabledBG");
    _upgradableHiglightObjs = &Child("UpgradableHighlight");
    _upgradeHightlightImage = &Require<engine::ui::Image>("UpgradeBG");
    // Has to come before the dimming below, which depends on _collectionExist.
    ReadLevel();
    _upgradableHiglightObjs->SetActive(false);
    _upgradeHightlightImage->gameObject().SetActive(false);
    _disabledBG->SetActive(!_collectionExist);
    _upgradeButton->onClick.Add([this] { OnUpgraded(); });
}

void UEncyclopediaElementUI::ReadLevel()
{
    // The data check binds the screens without a save.
    if (!Player::SnapshotDataProperty().HasData())
        return;
    const auto& levels = Player::Data().EncyclopediaLevelDictionary();
    const auto found = levels.find(_elementData->IndexToString);
    // A collection missing from the save counts as level 0 and not obtained, so its first upgrade
    // needs members at level 1.
    _collectionExist = found != levels.end();
    _collectionLevel = _collectionExist ? found->second : 0;
}

void UEncyclopediaElementUI::Redraw()
{
    RedrawItemsImage();
    RedrawElementState();
    RedrawTexts();
}

void UEncyclopediaElementUI::OnRefresh()
{
    RedrawTexts();
}

void UEncyclopediaElementUI::RedrawItemsImage()
{
    for (SwitchImage* image : _switchImages)
        image->Refresh();
}

// Decides whether the collection can rise, and updates each member's label, colour and dimming on
// the way. At collection level 3 a member needs level 4: members at 5, 4 and 7 all pass and the
// lowest, 4, becomes the target. Members at 5, 3 and 7 fail because of the second, which turns red
// and dims.
bool UEncyclopediaElementUI::IsAvailableToObtain()
{
    // Relies on the icon states from the last refresh, which is why Redraw refreshes the icons
    // first.
    const bool allOwned = std::ranges::none_of(_switchImages, [](const SwitchImage* i)
                                               { return i->CurrentState() == ItemNotExist; });
    const std::int64_t needed = _collectionExist ? _collectionLevel + 1 : 1;
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    bool everyMet = true;
    for (std::size_t i = 0; i < _switchImages.size(); ++i)
    {
        const std::int64_t member = _elementData->TypeIndexes[i];
        const std::int64_t level = MemberLevel(member);
        const bool owned = Owned(*_elementData).contains(std::to_string(member));
        const bool met = owned && level >= needed;
        // From level 100 on only the label changes; colour and dimming still follow the
        // comparison.
        _switchImageLevelTexts[i]->SetText(_collectionLevel < kMaxShownLevel
                                               ? fmt::format("Lv{}/{}", level, _collectionLevel + 1)
                                               : LocalizingManager::GetLocalizing(kMaxLevelMemberKey));
        _switchImageLevelTexts[i]->SetColor(met ? kWhite : kRed);
        _switchBlackBGImage[i]->SetActive(!met);
        if (met)
            lowest = std::min(lowest, level);
        everyMet = everyMet && met;
    }
    const bool upgradable = allOwned && everyMet;
    // The lowest level is the target because a collection may not pass its weakest member. With
    // members at 9, 7 and 8, a collection at level 3 goes to 7 in one press.
    if (upgradable)
        _maxLevelToUpgrade = lowest;
    return upgradable;
}

void UEncyclopediaElementUI::RedrawElementState()
{
    ReadLevel();
    const bool upgradable = IsAvailableToObtain();
    _upgradeButton->SetInteractable(upgradable);
    _upgradeButton->SetImage(upgradable);
    // A collection not yet obtained loses its dimming as soon as it can be obtained, before the
    // button is pressed.
    if (upgradable && !_collectionExist)
        _disabledBG->SetActive(false);
    _isUpgradable = upgradable;
    _upgradableHiglightObjs->SetActive(upgradable);
}

void UEncyclopediaElementUI::RedrawTexts()
{
    const std::string& name = LocalizingManager::GetLocalizing(_elementData->NameKey);
    _nameText->SetText(_collectionLevel < kMaxShownLevel ? fmt::format("{} Lv.{}", name, _collectionLevel)
                                                         : name + " Lv.Max");
    if (_upgradeBtnText)
        _upgradeBtnText->SetText(LocalizingManager::GetLocalizing(kUpgradeKey));
    std::string info = LocalizingManager::GetLocalizing(_elementData->InfoKey);
    // No coefficient is requested for level 0; the bonus reads as zero until the collection is
    // obtained.
    const double value = _collectionLevel >= 1 ? _elementData->GetCoefficient(_collectionLevel) : 0.0;
    // Only the first placeholder is replaced, and its length is the 3 passed to replace. A text
    // without one is shown unchanged.
    if (const auto at = info.find("{0}"); at != std::string::npos)
        info.replace(at, 3, DigitExtension::ToCurrencyStringZeroPoint(value));
    _InfoText->SetText(info);
}

void UEncyclopediaElementUI::OnUpgraded()
{
    UISound::Play(kUpgradeSound);
    ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // _collectionExist still holds the state from before this upgrade, so the call can tell a
    // first obtaining from a level gain. The target is cleared only after it has been passed on.
    owner.Encyclopedia().SetLevel(*_elementData, _maxLevelToUpgrade, _collectionExist);
    _maxLevelToUpgrade = 0;
    // Stops a fade still running from an earlier press, so that two routines never set the
    // highlight's colour at once.
    StopCoroutine(colorLerpCor);
    colorLerpCor = StartCoroutine(HighlightFade());
    // The hero may be between stages.
    if (_elementData->StatusType == eStatusType::HP)
        if (auto* hero = dynamic_cast<Character*>(Player::PlayerCharacter().Get()))
            hero->FillUpAllHP();
    // Runs after the new level is set, so the listener works with the upgraded collection.
    if (OnUpgradedCallback)
        OnUpgradedCallback();
    if (NetworkLink* network = owner.Context().Network)
        network->CommitPlayerData(kCommitDelay);
}

// Fades the highlight over 1.2 seconds by lowering colour and alpha together: at 0.3 seconds the
// value is 1 - 0.25 = 0.75, at 0.6 seconds 0.5. The colour is set before the first wait, so a
// restarted fade is back at full strength at once.
engine::Routine UEncyclopediaElementUI::HighlightFade()
{
    _upgradeHightlightImage->gameObject().SetActive(true);
    float elapsed = 0.0f;
    while (elapsed < TargetColorLerpTime)
    {
        const float v = 1.0f - std::clamp(elapsed / TargetColorLerpTime, 0.0f, 1.0f);
        _upgradeHightlightImage->SetColor({v, v, v, v});
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // Dropping the handle marks the fade as finished, so a later ClearFade has nothing to stop.
    colorLerpCor = {};
    HideHighlight();
}

void UEncyclopediaElementUI::HideHighlight()
{
    _upgradeHightlightImage->gameObject().SetActive(false);
    _upgradeHightlightImage->SetColor({1, 1, 1, 1});
}

// A stopped routine never reaches its own clean-up, so the highlight would stay half faded on the
// card; this hides it and restores its colour. With no fade running it does nothing.
void UEncyclopediaElementUI::ClearFade()
{
    if (!colorLerpCor)
        return;
    StopCoroutine(colorLerpCor);
    colorLerpCor = {};
    HideHighlight();
}
