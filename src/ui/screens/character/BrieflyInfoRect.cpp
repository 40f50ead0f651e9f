/*
 * Fills the panel from the main character's table row and the player's owned level. Lock states
 * are redrawn by OnDrawCharacter, while texts and block heights are redone when the character
 * differs from the last one drawn or on a refresh. InitReference must come first, as it finds the
 * children, stores the base sizes that later heights build on and connects the level event. That
 * event drives two handlers: one unlocks the drawn unique skill, the other shows pop-ups through
 * the result overlay for whichever character gained the level.
 */
#include "ui/screens/character/BrieflyInfoRect.h"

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
#include "engine/ui/LayoutRebuilder.h"
#include "player/Player.h"
#include "player/PlayerCharacters.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/UPassiveTooltipUI.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/character/CharacterLooks.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kPassiveCaptionKey = 1007;
constexpr std::int32_t kSkillCaptionKey = 1008;
constexpr std::int32_t kAttackCaptionKey = 483;
constexpr std::int32_t kSkillLockKey = 525;

// Gives null when Find has no table, so callers test the row before using it.
const Data::CharacterData* Row(std::int64_t characterIndex)
{
    const auto* table = DataManager::Find<CharacterTable>();
    return table ? table->Item(characterIndex) : nullptr;
}

engine::RectTransform& RectOf(engine::GameObject& go)
{
    return static_cast<engine::RectTransform&>(go.transform());
}
} // namespace

void BrieflyInfoRect::InitReference()
{
    _contentTr = &RectOf(Child(kContentPath));
    const std::string unique(kUniquePath);
    _uniqueRect = &RectOf(Child(kUniquePath));
    _skillSubject = &Require<engine::ui::Label>(unique + "/Text_SkillSubject");
    _skillNameText = &Require<engine::ui::Label>(unique + "/Text_SkillName");
    _skillInfoText = &Require<engine::ui::Label>(unique + "/Text_SkillExplanation");
    _skillIcon = &Require<engine::ui::Image>(unique + "/Img_Skill/Image");
    _skillTooltipTargetRect = &RectOf(Child(unique + "/Img_Skill"));
    _skillIconBtn = &Require<engine::ui::Button>(unique + "/Img_Skill");
    _skillLvtextObj = &Child(unique + "/Img_Skill/textObj");
    _skillLvtext = &Require<engine::ui::Label>(unique + "/Img_Skill/textObj/Text_Lock");
    _block = &Child(unique + "/Block");
    // Read once, before any text is laid out. DirtyRectsCurrentFrame overwrites sizeDelta with
    // this base plus the text height, so reading it again later would make the block grow with
    // each character.
    _uniqueRectSize = _uniqueRect->sizeDelta();

    const std::string melee(kMeleePath);
    _meleeRect = &RectOf(Child(kMeleePath));
    _defaultAttackSubject = &Require<engine::ui::Label>(melee + "/Text_defaultAttackSubject");
    _defaultAttackInfoText = &Require<engine::ui::Label>(melee + "/Text_defaultAttack");
    _defaultAttackIcon = &Require<engine::ui::Image>(melee + "/Img_NormalAttack/Img_Icon");
    _meleeRectSize = {_meleeRect->sizeDelta().x, kMeleeBaseHeight};

    _passiveRect = &RectOf(Child(kPassivePath));
    _effectSubject = &Require<engine::ui::Label>(std::string(kPassivePath) + "/Text_EffectSubject");
    // The order found here sets each button's position, which is also the index into
    // StatusTypeArr, PassiveValueArr and PassiveActiveLevelArr; reordering the children would pair
    // buttons with the wrong passives.
    for (CharacterPassiveButton* button :
         Child(kPassivePath).GetComponentsInChildren<CharacterPassiveButton>(true))
        _characterPassiveButtons.push_back(button);
    for (std::size_t i = 0; i < _characterPassiveButtons.size(); ++i)
        _characterPassiveButtons[i]->onClick.Add(
            [this, i]
            {
                // The row is looked up at the press, so the button follows a later change of main
                // character; only the position is fixed.
                const Data::CharacterData* row = Row(Player::Data().MainCharacter());
                if (row && i < row->StatusTypeArr.size() && i < row->PassiveValueArr.size())
                    OnPressedPassiveButton(row->StatusTypeArr[i], row->PassiveValueArr[i],
                                           static_cast<std::int32_t>(i));
            });
    _skillIconBtn->onClick.Add([this] { OnPressedSkillIcon(); });

    if (!Player::SnapshotDataProperty().HasModules())
        return;
    using Handler = engine::Event<std::int64_t, std::int64_t>::Handler;
    // Connected here rather than in Enable, and not dropped in Disable, so level-ups are announced
    // while the panel is hidden too.
    auto& levels = Player::SnapshotDataProperty().Characters().OnChangedCharacterLevelEvent;
    _connections.push_back(levels.Connect(Handler::Bind<&BrieflyInfoRect::RedrawPassiveSkillState>(*this)));
    _connections.push_back(levels.Connect(Handler::Bind<&BrieflyInfoRect::ShowSkillReleasePopUp>(*this)));
}

void BrieflyInfoRect::Enable()
{
    OnDrawCharacter();
    gameObject().SetActive(true);
}

void BrieflyInfoRect::Disable()
{
    gameObject().SetActive(false);
}

void BrieflyInfoRect::OnRefresh()
{
    OnDrawCharacter();
    _effectSubject->SetText(LocalizingManager::GetLocalizing(kPassiveCaptionKey));
    _skillSubject->SetText(LocalizingManager::GetLocalizing(kSkillCaptionKey));
    _defaultAttackSubject->SetText(LocalizingManager::GetLocalizing(kAttackCaptionKey));
    // Assigned rather than added, so repeated refreshes leave one handler in place instead of
    // piling up redraws for a single change of character.
    if (Player::SnapshotDataProperty().HasModules())
        Player::SnapshotDataProperty().Characters().OnChangedCharacterIndex_UIEvent = [this]
        { OnDrawCharacter(); };
    // OnDrawCharacter rewrites the texts only for a new character. A refresh can bring another
    // language with other text heights, so they are redone here in any case.
    if (const Data::CharacterData* row = Row(Player::Data().MainCharacter()))
        DirtyRectsCurrentFrame(*row);
}

void BrieflyInfoRect::OnDrawCharacter()
{
    if (!Player::SnapshotDataProperty().HasModules())
        return;
    const Data::CharacterData* row = Row(Player::Data().MainCharacter());
    if (!row)
        return;
    const bool changed = row->Index != _lastChangedCharacterindex;
    const std::optional<std::int64_t> owned = CharacterLooks::OwnedLevel(row->Index);
    // An unowned character counts as level 0. The passives test owned as well, because a position
    // past the level table needs level 0, which an unowned character would otherwise meet.
    const std::int64_t level = owned.value_or(0);
    for (std::size_t i = 0; i < _characterPassiveButtons.size() && i < row->StatusTypeArr.size(); ++i)
    {
        CharacterPassiveButton& button = *_characterPassiveButtons[i];
        const std::int64_t need =
            i < ClientConst::PassiveActiveLevelArr.size() ? ClientConst::PassiveActiveLevelArr[i] : 0;
        button.SetState(row->StatusTypeArr[i]);
        button.SetLevel(static_cast<int>(need));
        button.SetImage(owned && level >= need);
    }
    DrawUniqueSkill(*row, level < ClientConst::UniqueSkillActiveLevel);
    if (changed)
    {
        _lastChangedCharacterindex = row->Index;
        DirtyRectsCurrentFrame(*row);
    }
}

void BrieflyInfoRect::DrawUniqueSkill(const Data::CharacterData& row, bool locked)
{
    const Data::CharacterSkillData* skill = row.CharacterSkill();
    if (skill)
        _skillIcon->SetSprite(ResultAssets::Sprite(locked ? skill->DisabledIconPath : skill->IconPath));
    _skillLvtext->SetText(
        locked ? LocalizingManager::GetLocalizing(kSkillLockKey, ClientConst::UniqueSkillActiveLevel)
               : std::string{});
    // A press only shows the level that unlocks the skill, so the button takes presses just while
    // the skill is locked.
    _skillIconBtn->SetInteractable(locked);
    _skillLvtextObj->SetActive(locked);
    _block->SetActive(locked);
}

float BrieflyInfoRect::MeleeHeight(float textHeight)
{
    // The height jumps at the threshold instead of growing from it: a text 119 high gives 200, one
    // of 120 gives 120 + 120 = 240, and one of 150 gives 270.
    return textHeight >= kMeleeBaseHeight ? kMeleeBaseHeight + textHeight : kMeleeShortHeight;
}

void BrieflyInfoRect::DirtyRectsCurrentFrame(const Data::CharacterData& row)
{
    const Data::CharacterSkillData* skill = row.CharacterSkill();
    _skillNameText->SetText(skill ? LocalizingManager::GetLocalizing(skill->NameKey) : std::string{});
    const std::string info = skill ? LocalizingManager::GetLocalizing(skill->InfoKey) : std::string{};
    // Measured at the fixed text width and added to the base height: a base of 150 and a text 60
    // high would give 210. A row without a skill measures an empty text.
    const float h1 = _skillInfoText->GetPreferredValues(info, kSkillTextWidth).y;
    _skillInfoText->SetText(info);
    _uniqueRect->SetSizeDelta({_uniqueRectSize.x, _uniqueRectSize.y + h1});

    const std::string attack = LocalizingManager::GetLocalizing(row.MissileInfoKey);
    const float h2 = _defaultAttackInfoText->GetPreferredValues(attack, kAttackTextWidth).y;
    _meleeRect->SetSizeDelta({_meleeRectSize.x, MeleeHeight(h2)});
    _defaultAttackInfoText->SetText(attack);
    _defaultAttackIcon->SetSprite(ResultAssets::Sprite(row.UniqueWeaponPath));

    // Must follow both resizes, as it sums the current heights of the three blocks; the rebuild
    // comes last so that it works with the final sizes.
    _contentTr->SetSizeDelta({kContentWidth, _meleeRect->sizeDelta().y + _uniqueRect->sizeDelta().y +
                                                 _passiveRect->sizeDelta().y});
    engine::ui::LayoutRebuilder::Rebuild(*_contentTr);
}

void BrieflyInfoRect::OnPressedSkillIcon()
{
    if (UTooltipUI* tooltip = HudLink::Tooltip())
        tooltip->EnableUnlockLevelConditionTooltip(static_cast<int>(ClientConst::UniqueSkillActiveLevel),
                                                   *_skillTooltipTargetRect);
}

void BrieflyInfoRect::OnPressedPassiveButton(eStatusType stat, float value, std::int32_t position)
{
    UTooltipUI* tooltip = HudLink::Tooltip();
    if (!tooltip || position < 0 || static_cast<std::size_t>(position) >= _characterPassiveButtons.size())
        return;
    CharacterPassiveButton& button = *_characterPassiveButtons[static_cast<std::size_t>(position)];
    auto& anchor = static_cast<engine::RectTransform&>(button.transform());
    // The tooltip follows the state the button holds, not a fresh comparison of levels.
    if (button.IsOn())
        tooltip->EnableUnLockedPassiveTooltip(stat, value, anchor);
    else
        tooltip->EnableLockedPassiveTooltip(
            stat, value,
            static_cast<int>(ClientConst::PassiveActiveLevelArr[static_cast<std::size_t>(position)]), anchor);
}

// Matches the level exactly and gives its position, or -1. If the table held 10 and 20, level 20
// would give 1, while 15 would give -1 although the first passive is already unlocked.
std::int32_t BrieflyInfoRect::GetPassiveIndexByLevel(std::int64_t level)
{
    const auto& levels = ClientConst::PassiveActiveLevelArr;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] == level)
            return static_cast<std::int32_t>(i);
    return -1;
}

// Redraws the unique skill, not the passive buttons, and only at the exact level that unlocks it;
// locked can therefore be passed as false without asking for the owned level.
void BrieflyInfoRect::RedrawPassiveSkillState(std::int64_t characterIndex, std::int64_t level)
{
    if (level != ClientConst::UniqueSkillActiveLevel || characterIndex != Player::Data().MainCharacter())
        return;
    if (const Data::CharacterData* row = Row(characterIndex))
        DrawUniqueSkill(*row, false);
}

// One level may unlock both; the overlay is then given the passive first and the unique skill
// second.
void BrieflyInfoRect::ShowSkillReleasePopUp(std::int64_t characterIndex, std::int64_t level)
{
    ShowPassiveSkillPopUp(characterIndex, level);
    ShowUniqueSkillPopUp(characterIndex, level);
}

void BrieflyInfoRect::ShowPassiveSkillPopUp(std::int64_t characterIndex, std::int64_t level)
{
    const std::int32_t p = GetPassiveIndexByLevel(level);
    const Data::CharacterData* row = Row(characterIndex);
    UResultUI* overlay = ResultOverlayLink::Overlay();
    // A p of -1 wraps to a huge value here; the test below rejects a negative p first, so it is
    // not used as an index.
    const auto i = static_cast<std::size_t>(p);
    if (p < 0 || !row || !overlay || i >= row->StatusTypeArr.size() || i >= row->PassiveValueArr.size() ||
        _characterPassiveButtons.empty())
        return;
    const eStatusType stat = row->StatusTypeArr[i];
    const std::string title = UPassiveTooltipUI::StatLine(stat, row->PassiveValueArr[i]);
    // The icon of the stat the event's character unlocks, not the main character's at that place.
    const std::string icon = _characterPassiveButtons.front()->UnlockedSprite(stat);
    overlay->ViewCharacterLevelResult(title, icon, fmt::format("LV {}", level), true);
}

void BrieflyInfoRect::ShowUniqueSkillPopUp(std::int64_t characterIndex, std::int64_t level)
{
    if (level != ClientConst::UniqueSkillActiveLevel)
        return;
    const Data::CharacterData* row = Row(characterIndex);
    const Data::CharacterSkillData* skill = row ? row->CharacterSkill() : nullptr;
    UResultUI* overlay = ResultOverlayLink::Overlay();
    if (!skill || !overlay)
        return;
    overlay->ViewCharacterLevelResult(LocalizingManager::GetLocalizing(skill->NameKey), skill->IconPath,
                                      LocalizingManager::GetLocalizing(skill->InfoKey), false);
}
