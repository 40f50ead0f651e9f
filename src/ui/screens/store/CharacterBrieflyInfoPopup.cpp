/*
 * Fills a popup that introduces one character: profile, passives, unique skill and default attack.
 * Enable refreshes everything before showing it; OnRefresh sets the captions and passive lines,
 * then OnDrawCharacter adds what depends on the character's row and the player's level, and
 * DirtyRectsCurrentFrame the skill and attack texts. The character comes from characterIndex,
 * which has to be set before Enable.
 */
#include "ui/screens/store/CharacterBrieflyInfoPopup.h"

#include "core/ClientConst.h"
#include "data/CharacterData.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/hud/UPassiveTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/CharacterLooks.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kName1Key = 33;
constexpr std::int32_t kTitleKey = 462;
constexpr std::int32_t kEffectKey = 1007;
constexpr std::int32_t kSkillKey = 1008;
constexpr std::int32_t kAttackKey = 483;
constexpr std::int32_t kSkillLockKey = 525;

// The captions of an offered hero. Its passive lines are its table row's, so an offer describes
// what it sells.
struct Introduction
{
    std::int64_t character;
    std::int32_t name2Key;
    std::int32_t name3Key;
};
// Character 3, for example, takes its second name from key 9534 and its third from key 468.
constexpr std::array<Introduction, 3> kIntroductions{{{3, 9534, 468}, {4, 9533, 466}, {8, 9543, 467}}};

// Null means the character is not one of the offered heroes; OnDrawCharacter uses that to leave
// its passives unlit.
const Introduction* IntroductionOf(std::int64_t character)
{
    for (const Introduction& intro : kIntroductions)
        if (intro.character == character)
            return &intro;
    return nullptr;
}
} // namespace

std::string CharacterBrieflyInfoPopup::PassiveLinePath(std::size_t i)
{
    return fmt::format("{}/Img_Passive{}/Text", kPassiveRect, i + 1);
}

void CharacterBrieflyInfoPopup::InitReference()
{
    _nameText = &Require<engine::ui::Label>(kProfileName);
    _profileImage = &Require<engine::ui::Image>(kProfileImage);
    _name1 = &Require<engine::ui::Label>(kName1);
    _name2 = &Require<engine::ui::Label>(kName2);
    _name3 = &Require<engine::ui::Label>(kName3);
    _titleText = &Require<engine::ui::Label>(kTitle);
    _effectSubject = &Require<engine::ui::Label>(kEffectSubject);
    _skillSubject = &Require<engine::ui::Label>(kSkillSubject);
    _skillNameText = &Require<engine::ui::Label>(kSkillName);
    _skillInfoText = &Require<engine::ui::Label>(kSkillInfo);
    _skillIconBtn = &Require<engine::ui::Button>(kSkillButton);
    _skillIcon = &Require<engine::ui::Image>(kSkillIcon);
    _skillLvtextObj = &Child(kSkillLock);
    _skillLvtext = &Require<engine::ui::Label>(kSkillLockText);
    _defaultAttackSubject = &Require<engine::ui::Label>(kAttackSubject);
    _defaultAttackInfoText = &Require<engine::ui::Label>(kAttackInfo);
    _defaultAttackIcon = &Require<engine::ui::Image>(kAttackIcon);
    for (std::size_t i = 0; i < kPassiveLines; ++i)
        _passiveTexts[i] = &Require<engine::ui::Label>(PassiveLinePath(i));
    // The buttons are kept in the order they are found, and OnDrawCharacter pairs button i with
    // passive i of the row, so their order in the layout matters.
    for (CharacterPassiveButton* button :
         Child(kPassiveRect).GetComponentsInChildren<CharacterPassiveButton>(true))
        _characterPassiveButtons.push_back(button);
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&CharacterBrieflyInfoPopup::Disable>(*this));
}

void CharacterBrieflyInfoPopup::Enable()
{
    // Every opening: the lit passives follow the player's copy of the character.
    OnRefresh();
    gameObject().SetActive(true);
}

void CharacterBrieflyInfoPopup::Disable()
{
    gameObject().SetActive(false);
}

void CharacterBrieflyInfoPopup::OnRefresh()
{
    _name1->SetText(LocalizingManager::GetLocalizing(kName1Key));
    if (const Introduction* intro = IntroductionOf(characterIndex))
    {
        _name2->SetText(LocalizingManager::GetLocalizing(intro->name2Key));
        _name3->SetText("/ " + LocalizingManager::GetLocalizing(intro->name3Key));
        const auto* table = DataManager::Find<CharacterTable>();
        if (const Data::CharacterData* row = table ? table->Item(characterIndex) : nullptr)
        {
            // Limited by the labels and by both arrays, since each line needs a type and a value:
            // four types with three values give at most three lines.
            const std::size_t shown =
                std::min({kPassiveLines, row->StatusTypeArr.size(), row->PassiveValueArr.size()});
            for (std::size_t i = 0; i < shown; ++i)
                _passiveTexts[i]->SetText(
                    UPassiveTooltipUI::StatLine(row->StatusTypeArr[i], row->PassiveValueArr[i]));
        }
    }
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _effectSubject->SetText(LocalizingManager::GetLocalizing(kEffectKey));
    _skillSubject->SetText(LocalizingManager::GetLocalizing(kSkillKey));
    _defaultAttackSubject->SetText(LocalizingManager::GetLocalizing(kAttackKey));
    OnDrawCharacter();
}

void CharacterBrieflyInfoPopup::OnDrawCharacter()
{
    const auto* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = table ? table->Item(characterIndex) : nullptr;
    // Without a table or a row for the character, the drawing stops here and the labels and images
    // below keep what they had.
    if (!row)
        return;
    _profileImage->SetSprite(ResultAssets::Sprite(row->IconPath));
    _nameText->SetText(CharacterLooks::NameLine(row->Grade, row->NameKey));
    // Only the three offered heroes are lit by the player's copy; the levels are the ones that
    // switch a passive on in battle.
    const std::optional<std::int64_t> owned = CharacterLooks::OwnedLevel(characterIndex);
    const bool offered = IntroductionOf(characterIndex) != nullptr;
    // -1 rather than 0 for a hero not offered or not owned: a passive whose required level is 0
    // then still stays dark.
    const std::int64_t level = offered && owned ? *owned : -1;
    const std::size_t shown = std::min(_characterPassiveButtons.size(), row->StatusTypeArr.size());
    for (std::size_t i = 0; i < _characterPassiveButtons.size(); ++i)
    {
        CharacterPassiveButton& button = *_characterPassiveButtons[i];
        // Passives beyond the level table need level 0, so any owned copy of an offered hero
        // lights them.
        const std::int64_t need =
            i < ClientConst::PassiveActiveLevelArr.size() ? ClientConst::PassiveActiveLevelArr[i] : 0;
        button.SetLevel(static_cast<int>(need));
        if (i < shown)
            button.SetState(row->StatusTypeArr[i]);
        // A button without a passive in the row stays unlit at any level, and its state is not set
        // above.
        button.SetImage(i < shown && level >= need);
    }
    // One flag drives the icon, the button and the lock overlay, so they cannot disagree. The
    // unique skill opens at exactly UniqueSkillActiveLevel.
    const bool locked = level < ClientConst::UniqueSkillActiveLevel;
    if (const Data::CharacterSkillData* skill = row->CharacterSkill())
        _skillIcon->SetSprite(ResultAssets::Sprite(locked ? skill->DisabledIconPath : skill->IconPath));
    _skillIconBtn->SetInteractable(locked);
    _skillLvtextObj->SetActive(locked);
    _skillLvtext->SetText(
        LocalizingManager::GetLocalizing(kSkillLockKey, ClientConst::UniqueSkillActiveLevel));
    DirtyRectsCurrentFrame(*row);
}

// Sets the texts and the weapon icon that depend on the row alone, not on the player's level.
void CharacterBrieflyInfoPopup::DirtyRectsCurrentFrame(const Data::CharacterData& row)
{
    const Data::CharacterSkillData* skill = row.CharacterSkill();
    // A character without a skill gets empty texts, so those of a character shown earlier do not
    // remain.
    _skillNameText->SetText(skill ? LocalizingManager::GetLocalizing(skill->NameKey) : std::string());
    _skillInfoText->SetText(skill ? LocalizingManager::GetLocalizing(skill->InfoKey) : std::string());
    _defaultAttackInfoText->SetText(LocalizingManager::GetLocalizing(row.MissileInfoKey));
    _defaultAttackIcon->SetSprite(ResultAssets::Sprite(row.UniqueWeaponPath));
}
