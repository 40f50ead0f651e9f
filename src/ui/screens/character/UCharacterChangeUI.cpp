/*
 * Runs the popup in which a player previews characters, feeds them mana stones and picks the main
 * one. InitReference comes first: it looks up the child widgets, wires the buttons, builds the
 * list and subscribes to the player's events. Open then draws through OnSelectCharacter(index),
 * which sets _characterIndex and borrows a portrait into _controller. Those two members are the
 * shared state: event handlers, feeding, tooltips and the select button act on the previewed
 * index. Disable sets the index back to -1 and returns the portrait, so a closed screen ignores
 * player events and the next opening draws afresh.
 */
#include "ui/screens/character/UCharacterChangeUI.h"

#include "battle/stages/StageManager.h"
#include "core/ClientConst.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerCharacters.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIAnimator.h"
#include "ui/framework/UISound.h"
#include "ui/framework/USpineGUIContainer.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/character/UCharacterChangeElement.h"
#include "ui/screens/character/UCharacterStoryUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
// Keys for LocalizingManager. The fixed captions are written in OnRefresh; kLockedKey, kSelectKey,
// kSelectedKey and kMaxLevelKey depend on the character and are written while a preview is drawn.
constexpr std::int32_t kTitleKey = 1138;
constexpr std::int32_t kDescriptionKey = 526;
constexpr std::int32_t kPassiveCaptionKey = 1007;
constexpr std::int32_t kSkillCaptionKey = 1008;
constexpr std::int32_t kUpgradeKey = 16;
constexpr std::int32_t kStoryKey = 463;
constexpr std::int32_t kGuideTitleKey = 310;
constexpr std::int32_t kGuideTextKey = 312;
constexpr std::int32_t kDefaultAttackCaptionKey = 483;
constexpr std::int32_t kSkillLockKey = 525;
constexpr std::int32_t kLockedKey = 163;
constexpr std::int32_t kSelectKey = 2044;
constexpr std::int32_t kSelectedKey = 2046;
constexpr std::int32_t kMaxLevelKey = 247;
// The state of the picture's animator that stands for the figure's attack.
constexpr std::string_view kFigureAttack = "attack";
constexpr engine::Vector3 kPortraitScale{0.7575761f, 0.8359463f, 1.0f};
// Colours of the cost text. kLackColor goes with every greyed upgrade button, so it also shows at
// the top level, where stones may still be left.
const engine::Color kCostColor = engine::Color::white();
const engine::Color kLackColor{1, 0, 0, 1};

// The path serves only the error text; the search starts at the object passed in. A missing label
// throws during InitReference, so the fields filled from here are not null afterwards.
engine::ui::Label& FirstLabel(engine::GameObject& object, std::string_view path)
{
    auto* label = object.GetComponentInChildren<engine::ui::Label>(true);
    if (!label)
        throw std::runtime_error(
            fmt::format("screen 'UCharacterChangeUI': '{}' has no label below it", path));
    return *label;
}

// The portrait's own picture, tinted for owned and locked characters.
engine::SpriteRenderer* PortraitBody(const SpineGraphicController& controller)
{
    // Null when the controller has no graphic or the graphic has no sprite renderer; the caller
    // then skips the tint.
    engine::SkeletonAnimation* graphic = controller.targetGraphic();
    return graphic ? graphic->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}
} // namespace

// ---- screen ----------------------------------------------------------------------------------------

void UCharacterChangeUI::InitReference()
{
    Require<engine::ui::Button>(kExitPath).onClick.Add(
        engine::Delegate<void()>::Bind<&UCharacterChangeUI::Disable>(*this));
    _titleText = &FirstLabel(Child("Img_SelectTitle"), "Img_SelectTitle");
    _descriptionText = &FirstLabel(Child("Img_SelectDescription"), "Img_SelectDescription");
    Require<engine::ui::Button>(kPortraitPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&UCharacterChangeUI::OnClickCharacterFrame>(*this));
    _spinePivot = dynamic_cast<engine::RectTransform*>(&Child(kSpinePivotPath).transform());
    _figure = &Require<engine::ui::Image>(kFigurePath);
    _figureAnimator = &Require<UIAnimator>(kFigurePath);
    _nameText = &Require<engine::ui::Label>(kNamePath);
    _gradeText = &Require<engine::ui::Label>(kGradePath);

    // The path constants are string views, which have no operator+ with a literal, so a
    // std::string is made first.
    _passiveCaption = &Require<engine::ui::Label>(std::string(kPassiveRectPath) + "/Text_Name");
    _passiveButtonArr = Child(kPassiveRectPath).GetComponentsInChildren<CharacterPassiveButton>(true);
    // Each handler keeps its position by value but reads _characterIndex at the moment of the
    // press, so one subscription serves whichever character is previewed by then.
    for (std::size_t i = 0; i < _passiveButtonArr.size(); ++i)
        _passiveButtonArr[i]->onClick.Add(
            [this, i]
            {
                const Data::CharacterData* row = CharacterLooks::Row(_characterIndex);
                // Type and value sit in two parallel arrays, and both must reach this position.
                // With three entries in each, a press on the fourth button (i = 3) does nothing.
                if (row && i < row->StatusTypeArr.size() && i < row->PassiveValueArr.size())
                    OnPressedPassiveButton(row->StatusTypeArr[i], row->PassiveValueArr[i],
                                           static_cast<std::int32_t>(i));
            });

    const std::string skill(kSkillRectPath);
    _skillName = &Require<engine::ui::Label>(skill + "/Text_SkillTitle");
    _skillText = &Require<engine::ui::Label>(skill + "/Text_Skill");
    _skillIcon = &Require<engine::ui::Image>(kSkillIconPath);
    _skillLock = &Child(kSkillLockPath);
    _skillLockText = &Require<engine::ui::Label>(std::string(kSkillLockPath) + "/Text_UnlockLevel");
    _skillCaption = &Require<engine::ui::Label>("InfoScroll_Skill/Text_SkillSubject");
    _skillContent =
        dynamic_cast<engine::RectTransform*>(&Child("InfoScroll_Skill/Viewport/Content").transform());
    const std::string basic(kDefaultSkillRectPath);
    _defaultSkillName = &Require<engine::ui::Label>(basic + "/Text_SkillTitle");
    _defaultSkillText = &Require<engine::ui::Label>(basic + "/Text_defaultAttack");
    _defaultSkillIcon = &Require<engine::ui::Image>(basic + "/Img_NormalAttack/Img_Icon");
    _defaultSkillCaption = &Require<engine::ui::Label>("InfoScroll_DefaultSkill/Text_defaultAttackSubject");
    _defaultSkillContent =
        dynamic_cast<engine::RectTransform*>(&Child("InfoScroll_DefaultSkill/Viewport/Content").transform());

    _levelText = &FirstLabel(Child(kLevelPath), kLevelPath);
    _expText = &FirstLabel(Child(kExpPath), kExpPath);
    _expFill = &Require<engine::ui::Image>(kExpFillPath);

    Require<engine::ui::Button>(kStoryPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&UCharacterChangeUI::OnClickStory>(*this));
    _storyText = &Require<engine::ui::Label>(std::string(kStoryPath) + "/text");
    _selectButton = &Require<SwitchButton>(kSelectPath);
    _selectText = &FirstLabel(_selectButton->gameObject(), kSelectPath);
    // OnSelectCharacter is overloaded; the cast picks the version without parameters, which
    // confirms the choice. The list entries below bind the one that takes an index and only
    // previews.
    _selectButton->onClick.Add(engine::Delegate<void()>::Bind<static_cast<void (UCharacterChangeUI::*)()>(
                                   &UCharacterChangeUI::OnSelectCharacter)>(*this));
    _upgradeButton = &Require<SwitchButton>(kUpgradePath);
    _feed.Bind(*_upgradeButton);
    _upgradeText = &Require<engine::ui::Label>(std::string(kUpgradePath) + "/Text_enhance");
    _costText = &Require<engine::ui::Label>(kCostPath);
    using Handler = engine::Event<>::Handler;
    _upgradeDown = _upgradeButton->OnPointerDownEvent.Connect(
        Handler::Bind<&UCharacterChangeUI::OnClickDownUpgrade>(*this));
    _upgradeUp =
        _upgradeButton->OnPointerUpEvent.Connect(Handler::Bind<&UCharacterChangeUI::OnClickUpUpgrade>(*this));
    _upgradeExit =
        _upgradeButton->OnPointerExitEvent.Connect(Handler::Bind<&UCharacterChangeUI::OnExitUpgrade>(*this));
    _ownedStonesText = &Require<engine::ui::Label>(kOwnedStonesPath);

    _guide = &Child(kGuidePath);
    _guideTitle = &Require<engine::ui::Label>("GuideRect/DescriptionRect/Image_Subject/Text_Subject");
    _guideText = &Require<engine::ui::Label>("GuideRect/DescriptionRect/SecondRect/text");
    Require<engine::ui::Button>(kGuideExitPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&UCharacterChangeUI::OnClickGuideExit>(*this));
    Require<engine::ui::Button>(kGuideButtonPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&UCharacterChangeUI::OnClickGuide>(*this));

    // The lock paths and the lock text's path are set on the template, so they must be filled in
    // before InitReference runs.
    for (const std::string& path : _lockPaths)
        _Lock.push_back(&Child(path));
    _lockText = &Require<engine::ui::Label>(_lockTextPath);

    // One entry per character of the table, in table order.
    engine::Transform& list = Child(kListPath).transform();
    // Without a character table the list stays empty and the rest of the screen is still set up.
    if (const auto* table = DataManager::Find<CharacterTable>())
        for (const auto& [index, row] : table->GetDataDic())
        {
            engine::GameObject* made =
                engine::TemplateLibrary::Instantiate(UCharacterChangeElement::kTemplate, &list);
            auto* element = made ? made->GetComponent<UCharacterChangeElement>() : nullptr;
            // Catches both a template that could not be made and one without the entry component,
            // before anything is called on it.
            if (!element)
                throw std::runtime_error(fmt::format("screen '{}': the entry template '{}' lacks its entry",
                                                     gameObject().name(),
                                                     UCharacterChangeElement::kTemplate));
            // The table index in the name tells the entries apart, such as
            // UCharacterChangeElement8 for character 8.
            made->SetName(fmt::format("UCharacterChangeElement{}", index));
            element->Initialize(
                engine::Delegate<void(std::int64_t)>::Bind<static_cast<void (UCharacterChangeUI::*)(
                    std::int64_t)>(&UCharacterChangeUI::OnSelectCharacter)>(*this),
                index);
            _characterChangeElementArr.push_back(element);
        }

    // The events follow the characters also while the screen is closed.
    if (CharacterLooks::HasPlayer())
    {
        // Subscribed once, and only if a player exists by now. While the screen is closed the
        // handlers still run, but drop what they get because _characterIndex is -1.
        PlayerCharacters& characters = Player::SnapshotDataProperty().Characters();
        using Handler2 = engine::Event<std::int64_t, std::int64_t>::Handler;
        // The three events share one signature, yet their second number differs: the level here,
        // then the passive's position, then the experience. A handler bound to the wrong event
        // would still compile.
        _playerEvents.push_back(characters.OnChangedCharacterLevelEvent.Connect(
            Handler2::Bind<&UCharacterChangeUI::OnChangedCharacterLevel>(*this)));
        _playerEvents.push_back(
            characters.OnChangedPassive.Connect(Handler2::Bind<&UCharacterChangeUI::OnDrawPassive>(*this)));
        _playerEvents.push_back(characters.OnChangedExp.Connect(
            Handler2::Bind<&UCharacterChangeUI::OnChangedCharacterExp>(*this)));
    }
}

void UCharacterChangeUI::Enable()
{
    Open(Player::Data().MainCharacter(), false);
}

void UCharacterChangeUI::EnableInSeasonpass()
{
    Open(kSeasonCharacter, true);
}

// Draws everything while the object may still be inactive and activates it last, so the player
// does not see the previous character's data first.
void UCharacterChangeUI::Open(std::int64_t characterIndex, bool toSeasonPass)
{
    UISound::Play(UISound::Open);
    Refresh();
    for (UCharacterChangeElement* element : _characterChangeElementArr)
        element->Enable();
    // The selection below normally writes this text again through RedrawManaStoneTexts; it is set
    // here for the case where the selection returns early.
    _ownedStonesText->SetText(std::to_string(Player::Data().LibraryManaStoneCount()));
    // Returns early for the index already previewed. After a Disable the index is -1, so reopening
    // on the same character still redraws everything.
    OnSelectCharacter(characterIndex);
    // Both skill texts start at the top again, whatever the player had scrolled to before.
    _skillContent->SetAnchoredPosition({0, 0});
    _defaultSkillContent->SetAnchoredPosition({0, 0});
    // Written on every opening, so a normal one clears the flag left by an earlier visit from the
    // season pass.
    isToSeasonPass = toSeasonPass;
    gameObject().SetActive(true);
}

// May be called on a screen that is already closed: ReturnPortrait then finds no controller, and
// neither the sound nor the way back to the season pass is triggered.
void UCharacterChangeUI::Disable()
{
    _characterIndex = -1;
    ReturnPortrait();
    // The guide lies inside this screen and keeps its own active flag, so it would reappear with
    // the next opening if it were left on.
    _guide->SetActive(false);
    // Has to be read before SetActive(false) below, as both the closing sound and the return to
    // the season pass depend on it.
    const bool shown = gameObject().activeSelf();
    if (shown)
        UISound::Play(UISound::Close);
    // Only a screen that was open leads back; the back key closes every popup, open or not.
    if (shown && isToSeasonPass)
        if (UBaseSubUI* seasonPass = CharacterLooks::Screen<UBaseSubUI>(GameUI::Row::SeasonPassUI))
            seasonPass->Enable();
    gameObject().SetActive(false);
}

void UCharacterChangeUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _descriptionText->SetText(LocalizingManager::GetLocalizing(kDescriptionKey));
    _passiveCaption->SetText(LocalizingManager::GetLocalizing(kPassiveCaptionKey));
    _skillCaption->SetText(LocalizingManager::GetLocalizing(kSkillCaptionKey));
    _upgradeText->SetText(LocalizingManager::GetLocalizing(kUpgradeKey));
    _storyText->SetText(LocalizingManager::GetLocalizing(kStoryKey));
    _guideTitle->SetText(LocalizingManager::GetLocalizing(kGuideTitleKey));
    _guideText->SetText(LocalizingManager::GetLocalizing(kGuideTextKey));
    _defaultSkillCaption->SetText(LocalizingManager::GetLocalizing(kDefaultAttackCaptionKey));
    // The level put into this text is the same constant RedrawPassiveSkill compares with, so the
    // words and the lock change together.
    _skillLockText->SetText(
        LocalizingManager::GetLocalizing(kSkillLockKey, ClientConst::UniqueSkillActiveLevel));
}

void UCharacterChangeUI::LateUpdate()
{
    // Passes the frame's time and the previewed character to the feed. The first callback redraws
    // the button and stone counts, the second takes the same path as lifting the finger.
    _feed.Hold(
        engine::Time::deltaTime(), _characterIndex, [this] { RedrawFedStone(); },
        [this] { OnClickUpUpgrade(); });
}

// ---- previewing ------------------------------------------------------------------------------------

void UCharacterChangeUI::OnSelectCharacter(std::int64_t characterIndex)
{
    if (characterIndex == _characterIndex)
        return;
    const Data::CharacterData* row = CharacterLooks::Row(characterIndex);
    if (!row)
        return;
    // Taken over only once the row is found, so an unknown index leaves the current preview
    // untouched.
    _characterIndex = characterIndex;

    // Must come before the next controller is fetched: _controller holds a single portrait, and
    // overwriting it would leave the old one active under the pivot.
    ReturnPortrait();
    auto* portraits = CharacterLooks::Screen<USpineGUIContainer>(GameUI::Row::SpineContainer);
    // Null without a container, which is why each later use of the portrait is guarded; the rest
    // of the preview is drawn all the same.
    _controller = portraits ? portraits->GetGraphicController(row->SpineUIKey) : nullptr;
    if (_controller)
    {
        _controller->Active(true);
        _controller->SetParent(*_spinePivot);
        if (engine::RectTransform* holder = _controller->GraphicTransform())
        {
            holder->SetLocalPosition({0, 0, 0});
            holder->SetLocalScale(kPortraitScale);
        }
        _controller->PlayAnimation("idle", true);
    }

    const std::optional<std::int64_t> owned = CharacterLooks::OwnedLevel(characterIndex);
    // White is written as well as black, because _figure serves all characters and would otherwise
    // keep the black of a locked one shown before.
    const engine::Color tint = owned ? engine::Color::white() : engine::Color{0, 0, 0, 1};
    if (_controller)
        if (engine::SpriteRenderer* body = PortraitBody(*_controller))
            body->color = tint;
    _figure->SetSprite(ResultAssets::Sprite(row->WholeBodyPath));
    _figure->SetColor(tint);
    for (engine::GameObject* lock : _Lock)
        lock->SetActive(!owned);
    if (!owned)
        _lockText->SetText(LocalizingManager::GetLocalizing(kLockedKey));

    _nameText->SetText(LocalizingManager::GetLocalizing(row->NameKey));
    CharacterLooks::DrawGradeSign(*_gradeText, row->Grade);

    const bool isMain = characterIndex == Player::Data().MainCharacter();
    _selectText->SetText(LocalizingManager::GetLocalizing(isMain ? kSelectedKey : kSelectKey));
    // The main character is already chosen, so its button is off. An unowned character passes this
    // test as well and is switched off further down.
    _selectButton->SetImage(!isMain);
    _selectButton->SetInteractable(!isMain);

    for (std::size_t i = 0; i < _passiveButtonArr.size(); ++i)
        DrawPassiveButton(i, characterIndex);

    // Level 0 stands for not owned. SetLevelandRedrawRemainedEXP turns it into "Lv.0", "0/0" and
    // an empty bar.
    const std::int64_t level = owned.value_or(0);
    if (!owned)
    {
        // False blocks presses entirely, unlike the greyed button of an owned character. The
        // select button is set here after the isMain lines on purpose: they have just turned it on
        // for this character.
        SetButtonDisable(false);
        _selectButton->SetImage(false);
        _selectButton->SetInteractable(false);
    }
    else
        RedrawUpgradeButton(level);

    SetLevelandRedrawRemainedEXP(level);
    RedrawPassiveSkill(characterIndex, level);

    const Data::CharacterSkillData* unique = row->CharacterSkill();
    // A character without a unique skill gets empty texts, or those of the previous preview would
    // remain.
    _skillName->SetText(unique ? LocalizingManager::GetLocalizing(unique->NameKey) : std::string{});
    _skillText->SetText(unique ? LocalizingManager::GetLocalizing(unique->InfoKey) : std::string{});
    _defaultSkillName->SetText(LocalizingManager::GetLocalizing(row->MissileNameKey));
    _defaultSkillText->SetText(LocalizingManager::GetLocalizing(row->MissileInfoKey));
    _defaultSkillIcon->SetSprite(ResultAssets::Sprite(row->UniqueWeaponPath));

    // Every entry receives the index, not only the tapped one, so the entry selected before can
    // drop its mark too.
    for (UCharacterChangeElement* element : _characterChangeElementArr)
        element->SetElementState(characterIndex);
}

void UCharacterChangeUI::DrawPassiveButton(std::size_t position, std::int64_t characterIndex)
{
    const Data::CharacterData* row = CharacterLooks::Row(characterIndex);
    // The position can come straight from a player event, so its upper bound is checked here for
    // all callers.
    if (row && position < _passiveButtonArr.size())
        CharacterLooks::DrawPassive(*_passiveButtonArr[position], *row, position,
                                    CharacterLooks::OwnedLevel(characterIndex));
}

std::int32_t UCharacterChangeUI::GetRequiredLevel(std::int32_t i)
{
    return CharacterLooks::PassiveUnlockLevel(i);
}

void UCharacterChangeUI::OnPressedPassiveButton(eStatusType stat, float value, std::int32_t position)
{
    UTooltipUI* tooltip = HudLink::Tooltip();
    if (!tooltip || position < 0 || static_cast<std::size_t>(position) >= _passiveButtonArr.size())
        return;
    CharacterPassiveButton& button = *_passiveButtonArr[static_cast<std::size_t>(position)];
    auto& anchor = static_cast<engine::RectTransform&>(button.transform());
    // The button's own state picks the tooltip; the locked one also names the level that unlocks
    // this position.
    if (button.IsOn())
        tooltip->EnableUnLockedPassiveTooltip(stat, value, anchor);
    else
        tooltip->EnableLockedPassiveTooltip(stat, value, GetRequiredLevel(position), anchor);
}

void UCharacterChangeUI::SetLevelandRedrawRemainedEXP(std::int64_t level)
{
    if (level < 1)
    {
        _expText->SetText("0/0");
        _expFill->SetFillAmount(0.0f);
        _levelText->SetText(fmt::format("Lv.{}", level));
        return;
    }
    if (level >= PlayerCharacters::MaxLevel)
    {
        // At the top the bar is full: the experience left over feeds nothing.
        _levelText->SetText(LocalizingManager::GetLocalizing(kMaxLevelKey));
        // Passing the same number twice fills the bar: if the top level needs 500, the text reads
        // "500/500" and the fill is 1.
        const std::int64_t need = PlayerCharacters::RequiredExp(PlayerCharacters::MaxLevel);
        DrawExp(need, need);
        return;
    }
    _levelText->SetText(fmt::format("Lv.{}", level));
    const auto& exps = Player::Data().CharacterExpDictionary();
    // Experience is stored under the index written as a string. An index without such a string
    // counts as having no entry, and a missing entry is drawn as 0.
    const auto exp = ClientConst::HasLongToString(_characterIndex)
                         ? exps.find(ClientConst::LongToString(_characterIndex))
                         : exps.end();
    DrawExp(exp == exps.end() ? 0 : exp->second, PlayerCharacters::RequiredExp(level));
}

void UCharacterChangeUI::DrawExp(std::int64_t exp, std::int64_t need)
{
    _expText->SetText(fmt::format("{}/{}", exp, need));
    // 30 of 120 fills a quarter of the bar. A need of 0 leaves it empty instead of dividing by
    // zero.
    _expFill->SetFillAmount(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f);
}

void UCharacterChangeUI::RedrawPassiveSkill(std::int64_t characterIndex, std::int64_t level)
{
    const Data::CharacterData* row = CharacterLooks::Row(characterIndex);
    const Data::CharacterSkillData* unique = row ? row->CharacterSkill() : nullptr;
    // The skill opens on reaching the level itself: if that is 10, level 9 is locked and level 10
    // is not.
    const bool locked = level < ClientConst::UniqueSkillActiveLevel;
    _skillLock->SetActive(locked);
    if (unique)
        _skillIcon->SetSprite(ResultAssets::Sprite(locked ? unique->DisabledIconPath : unique->IconPath));
}

// ---- events --------------------------------------------------------------------------------------

void UCharacterChangeUI::OnChangedCharacterLevel(std::int64_t characterIndex, std::int64_t level)
{
    // Other characters may gain levels too, but the texts and the bar belong to the previewed one.
    if (characterIndex != _characterIndex)
        return;
    // The list shows the level fed just now too, not the one it opened with.
    for (UCharacterChangeElement* element : _characterChangeElementArr)
        if (element->CharacterIndex() == characterIndex)
            element->Enable();
    // The level comes from the event while the experience is read from the player's data. The
    // upgrade button is left alone here; RedrawFedStone updates it after feeding.
    SetLevelandRedrawRemainedEXP(level);
    RedrawPassiveSkill(characterIndex, level);
}

void UCharacterChangeUI::OnChangedCharacterExp(std::int64_t characterIndex, std::int64_t exp)
{
    if (characterIndex != _characterIndex)
        return;
    const std::int64_t level = CharacterLooks::OwnedLevel(characterIndex).value_or(0);
    // The level is capped before the lookup, and at the top the need is drawn for both numbers,
    // which matches the full bar of SetLevelandRedrawRemainedEXP.
    const std::int64_t need = PlayerCharacters::RequiredExp(std::min(level, PlayerCharacters::MaxLevel));
    DrawExp(level >= PlayerCharacters::MaxLevel ? need : exp, need);
}

void UCharacterChangeUI::OnDrawPassive(std::int64_t characterIndex, std::int64_t position)
{
    // A negative position would turn into a huge number in the cast, so it is dropped first;
    // DrawPassiveButton checks the upper end.
    if (characterIndex == _characterIndex && position >= 0)
        DrawPassiveButton(static_cast<std::size_t>(position), characterIndex);
}

// ---- feeding -------------------------------------------------------------------------------------

void UCharacterChangeUI::OnClickDownUpgrade()
{
    _feed.Down();
}

// Reached by the button's release event and also by the feed's callback in LateUpdate, so it has
// to cope with there being no press to end.
void UCharacterChangeUI::OnClickUpUpgrade()
{
    // Only a press of this button ends here: a finger that slid off has already let go.
    if (!_upgradeButton->interactable())
        return;
    const std::optional<float> held = _feed.Release();
    if (!held)
        return;
    // Checked after Release, so the press is over even when there is nothing to feed, and before
    // Tap, so no tap goes through without a stone.
    if (Player::Data().LibraryManaStoneCount() <= 0)
    {
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(eAssetType::ManaStone);
        // Greys a button that still looks on, but keeps it interactable, so that the next press
        // shows the notice again.
        if (_upgradeButton->IsOn())
            SetButtonDisable(true);
        return;
    }
    // Tap gets the time the button was held and the character to feed; the callback redraws once a
    // stone has gone in.
    _feed.Tap(*held, _characterIndex, [this] { RedrawFedStone(); });
}

void UCharacterChangeUI::OnExitUpgrade()
{
    _feed.Exit();
}

// The level is read anew rather than remembered, because the stone just fed may have raised it.
void UCharacterChangeUI::RedrawFedStone()
{
    // The stone that reaches the top level or spends the last one greys the button at once, as
    // opening there does; the texts are redrawn with it.
    RedrawUpgradeButton(CharacterLooks::OwnedLevel(_characterIndex).value_or(0));
}

void UCharacterChangeUI::RedrawUpgradeButton(std::int64_t level)
{
    // True keeps the greyed button pressable. OnClickUpUpgrade returns at once for a button that
    // is not interactable, so with false the notice about missing stones could not appear.
    if (level >= PlayerCharacters::MaxLevel || Player::Data().LibraryManaStoneCount() <= 0)
        SetButtonDisable(true);
    else
        SetButtonEnable();
}

void UCharacterChangeUI::SetButtonEnable()
{
    _upgradeButton->SetImage(true);
    RedrawManaStoneTexts();
    _costText->SetColor(kCostColor);
    _upgradeButton->SetInteractable(true);
}

// Changes look and input separately: the image is off in both cases, while the argument decides
// whether presses still get through.
void UCharacterChangeUI::SetButtonDisable(bool interactable)
{
    _upgradeButton->SetImage(false);
    RedrawManaStoneTexts();
    _costText->SetColor(kLackColor);
    _upgradeButton->SetInteractable(interactable);
}

// Writes both stone texts from one reading, so they cannot disagree. The cost shows stones owned
// over the price of one: 12 stones give "12/1".
void UCharacterChangeUI::RedrawManaStoneTexts()
{
    const std::int64_t stones = Player::Data().LibraryManaStoneCount();
    _ownedStonesText->SetText(std::to_string(stones));
    _costText->SetText(fmt::format("{}/1", stones));
}

// ---- selecting and the other buttons -------------------------------------------------------------

void UCharacterChangeUI::OnSelectCharacter()
{
    // The button is off for a character not owned; a main character the save does not own
    // could not fight.
    if (!CharacterLooks::OwnedLevel(_characterIndex))
        return;
    UISound::Play(UISound::Open);
    // Set before the restart, so that the stage starts again with the new main character.
    Player::Data().SetMainCharacter(_characterIndex);
    if (StageManager::HasInstance())
        StageManager::Instance().Restart();
    // The event is a single callable that may be unset, so it is tested before the call.
    if (const auto& redraw = Player::SnapshotDataProperty().Characters().OnChangedCharacterIndex_UIEvent)
        redraw();
    // Comes last because it resets _characterIndex to -1, which SetMainCharacter above still
    // needs. If the screen was opened from the season pass, this also leads back there.
    Disable();
}

void UCharacterChangeUI::OnClickCharacterFrame()
{
    // The whole-body picture and the borrowed portrait each play their attack; the picture does so
    // even when there is no portrait.
    _figureAnimator->Play(kFigureAttack);
    engine::SkeletonAnimation* graphic = _controller ? _controller->targetGraphic() : nullptr;
    if (!graphic)
        return;
    // The figures name their one attack plainly where the art has no numbered ones.
    const std::string named = _characterIndex == 1 ? "attack_1" : "attack_01";
    // Character 1 looks for "attack_1", others for "attack_01". If character 8's animations lack
    // "attack_01", it plays "attack".
    _controller->PlayAnimation(graphic->animations.contains(named) ? named : "attack", false);
}

void UCharacterChangeUI::OnClickStory()
{
    // Opens the story of the previewed character, which need not be the main one or even owned;
    // this popup stays open.
    if (auto* story = CharacterLooks::Screen<UCharacterStoryUI>(GameUI::Row::CharacterStory))
        story->Enable(_characterIndex);
}

void UCharacterChangeUI::OnClickGuide()
{
    UISound::Play(UISound::Open);
    _guide->SetActive(true);
}

void UCharacterChangeUI::OnClickGuideExit()
{
    UISound::Play(UISound::Close);
    _guide->SetActive(false);
}

// Gives the borrowed portrait back, both before another is taken and on closing. With nothing
// borrowed it does nothing, so it can be called repeatedly.
void UCharacterChangeUI::ReturnPortrait()
{
    if (!_controller)
        return;
    _controller->ResetParent();
    _controller->Active(false);
    // Cleared so that a later tap on the frame cannot animate a portrait that has been handed
    // back.
    _controller = nullptr;
}
