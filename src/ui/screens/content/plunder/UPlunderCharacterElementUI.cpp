/*
 * Draws one character's tile and reports taps on it with the character index and tile position.
 * Initialize fixes the character and fills in what does not depend on a building: grade, portrait
 * and bonus type. Redraw then sets that character against one building and the player's data to
 * choose the level, badge, sprites and whether the button is enabled. Ownership is not stored
 * separately but read from the active state of the disabled overlay, so PlayerOwnedCharacter has a
 * meaning only after a Redraw.
 */
#include "ui/screens/content/plunder/UPlunderCharacterElementUI.h"

#include "core/ClientConst.h"
#include "data/CharacterData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/PlunderData.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchButton.h"
#include "ui/results/ResultAssets.h"

#include <fmt/format.h>

namespace
{
const engine::Color kNotOwnedColor{1.0f, 100.0f / 255.0f, 0.0f, 1.0f};
}

void UPlunderCharacterElementUI::Initialize(std::int64_t characterIndex, Selected onSelected, int position)
{
    // The widgets written below are assigned in InitReference, which must have run by the time
    // this call returns.
    UBaseSubUI::Initialize();
    _characterIndex = characterIndex;
    // The player's level dictionary is searched by string, so the text form is built once here and
    // not on each Redraw.
    _characterIndexString = fmt::format("{}", characterIndex);
    _position = position;
    _onSelected = std::move(onSelected);
    const CharacterTable* table = DataManager::Find<CharacterTable>();
    // A missing table or row leaves the grade, portrait and bonus type as they were, while an
    // unknown grade skips only the grade text.
    if (const Data::CharacterData* row = table ? table->Item(characterIndex) : nullptr)
    {
        const auto& grades = ClientConst::GradeSignAttributes();
        if (const auto grade = grades.find(row->Grade); grade != grades.end())
        {
            _gradeText->SetText(grade->second.Name);
            _gradeText->SetColor(grade->second.ColorCode);
        }
        _icon->SetSprite(ResultAssets::Sprite(row->IconPath));
        _characterBonusType = row->BonusType;
    }
}

void UPlunderCharacterElementUI::InitReference()
{
    _button = &Require<SwitchButton>("");
    _elementImg = &Require<engine::ui::Image>("");
    _icon = &Require<engine::ui::Image>(kIcon);
    _borderImg = &Require<engine::ui::Image>(kBorder);
    _invasionStateText = &Require<engine::ui::Label>(kInvasionStateText);
    _disabledBG = &Child(kDisabledBG);
    _typeIcon = &Require<engine::ui::Image>(kTypeIcon);
    _levelText = &Require<engine::ui::Label>(kLevelText);
    _gradeText = &Require<engine::ui::Label>(kGradeText);
    _selectingUI = &Child(kSelectingUI);
    // Saved because Redraw recolours the badge for a character that is not owned and needs the
    // template's colour back once it is.
    _badgeColor = _invasionStateText->color();
    _button->onClick.Add(
        [this]
        {
            if (_onSelected)
                _onSelected(_characterIndex, _position);
        });
    _selectingUI->SetActive(false);
}

void UPlunderCharacterElementUI::OnRefresh()
{
    _invasionStateText->SetText(LocalizingManager::GetLocalizing(kWorkingKey));
}

void UPlunderCharacterElementUI::Enable()
{
    gameObject().SetActive(true);
}

void UPlunderCharacterElementUI::Disable()
{
    gameObject().SetActive(false);
}

bool UPlunderCharacterElementUI::PlayerOwnedCharacter() const
{
    return !_disabledBG->activeSelf();
}

void UPlunderCharacterElementUI::TurnOnOffSelectingUI(bool on)
{
    _selectingUI->SetActive(on);
}

void UPlunderCharacterElementUI::SetLook(std::size_t state)
{
    // The sprite lists are set from outside and may hold fewer than three entries, so each is
    // checked on its own; a state without an entry keeps the sprite already shown.
    if (state < _borderSpr.size())
        _borderImg->SetSprite(_borderSpr[state]);
    if (state < _elementSpr.size())
        _elementImg->SetSprite(_elementSpr[state]);
}

void UPlunderCharacterElementUI::Redraw(const Data::PlunderData& data)
{
    // Comes before the badge is written, since OnRefresh puts the working text there and would
    // replace the not-owned text if it ran last.
    Refresh();
    _typeIcon->SetSprite(ResultAssets::Sprite(_characterBonusType == data.BonusType
                                                  ? PlunderTable::GetIconPath(_characterBonusType)
                                                  : PlunderTable::GetDisabledIconPath(_characterBonusType)));
    const auto& levels = Player::Data().CharacterLevelDictionary();
    const auto level = levels.find(_characterIndexString);
    // Having no entry in the level dictionary is what counts as not owned.
    if (level == levels.end())
    {
        _disabledBG->SetActive(true);
        _invasionStateText->gameObject().SetActive(true);
        _invasionStateText->SetText(LocalizingManager::GetLocalizing(kNotOwnedKey));
        _invasionStateText->SetColor(kNotOwnedColor);
        _levelText->SetText("Lv 0");
        _button->SetEnabled(false);
        SetLook(0);
        return;
    }
    _disabledBG->SetActive(false);
    _levelText->SetText(fmt::format("Lv {}", level->second));
    _button->SetEnabled(true);
    SetLook(0);
    // Clears what an earlier Redraw may have left, such as the not-owned text and colour; the
    // badge comes back only if the loop finds the character at work.
    _invasionStateText->gameObject().SetActive(false);
    _invasionStateText->SetText(LocalizingManager::GetLocalizing(kWorkingKey));
    _invasionStateText->SetColor(_badgeColor);
    const auto& characters = Player::Data().PlunderCharacters();
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] == _characterIndex)
        {
            _invasionStateText->gameObject().SetActive(true);
            // Position i in the list stands for the building with Index i + 1. For a building with
            // Index 3, a character found at i = 2 gets look 1 (here) and one found at i = 0 gets
            // look 2 (elsewhere).
            SetLook(static_cast<std::int64_t>(i) + 1 == data.Index ? 1 : 2);
            break;
        }
}
