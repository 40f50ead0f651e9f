/*
 * Lets the player put a character to work at one plunder building or take it off again.
 * Enable(data) stores the building's row and its current worker and redraws the panel. A tile
 * click goes to OnSelectedCharacter, which sets the button's label and state; the button leads to
 * OnPressedEquipButton, which edits the slots in Player::Data().PlunderCharacters() and then tells
 * PlayerPlunder. Building numbers start at 1 and slots at 0, so building 3 uses slot 2, and a slot
 * holding 0 has no worker. InitReference has to run first, because it fetches the widgets and
 * makes the tiles.
 */
#include "ui/screens/content/plunder/UPlunderCharacterRectlUI.h"

#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/PlunderData.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/plunder/UPlunderCharacterElementUI.h"

#include <fmt/format.h>

// Has to run once: a second run would append another set of tiles to _elementUIs.
void UPlunderCharacterRectlUI::InitReference()
{
    _titleText = &Require<engine::ui::Label>(kTitle);
    _typeImage = &Require<engine::ui::Image>(kTypeRect);
    _requiredLevelText = &Require<engine::ui::Label>(kRequiredLevel);
    _buildingIcon = &Require<engine::ui::Image>(kBuildingIcon);
    _typeText = &Require<engine::ui::Label>(kTypeText);
    engine::Transform& typeText = _typeText->transform();
    // The icon is taken as the first child of the type text, so another child placed before it
    // would be picked instead. A missing icon gives null here, and the check below turns that into
    // an error.
    _typeIcon = typeText.childCount() > 0
                    ? typeText.GetChild(0).gameObject().GetComponent<engine::ui::Image>()
                    : nullptr;
    _content = &Child(kContent).transform();
    _equipButton = &Require<SwitchButton>(kEquip);
    _equipLabel = _equipButton->gameObject().GetComponentInChildren<engine::ui::Label>(true);
    if (!_typeIcon || !_equipLabel)
        throw std::runtime_error(fmt::format(
            "screen '{}': the type text lacks its icon or the equip button its label", gameObject().name()));
    _equipButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UPlunderCharacterRectlUI::OnPressedEquipButton>(*this));
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UPlunderCharacterRectlUI::Disable>(*this));

    // One tile per character of the table, made once; a panel bound on its own (the data check)
    // has no table to make them from.
    if (const CharacterTable* table = DataManager::Find<CharacterTable>())
        for (const auto& [index, row] : table->GetDataDic())
        {
            engine::GameObject* tile = engine::TemplateLibrary::Instantiate(kTileTemplate, _content);
            if (!tile)
                throw std::runtime_error(
                    fmt::format("screen '{}': no tile template '{}'", gameObject().name(), kTileTemplate));
            tile->SetName(fmt::format("Character{}", index));
            auto* element = tile->GetComponent<UPlunderCharacterElementUI>();
            if (!element)
                throw std::runtime_error(fmt::format("'{}' is no character tile", kTileTemplate));
            // The size before the push is the tile's own index in _elementUIs: the first tile gets
            // 0, the second 1. OnSelectedCharacter relies on this to get from a click back to the
            // tile.
            const int position = static_cast<int>(_elementUIs.size());
            element->Initialize(
                index, [this](std::int64_t character, int at) { OnSelectedCharacter(character, at); },
                position);
            _elementUIs.push_back(element);
        }
    RedrawButton(false);
}

// Gives null until the snapshot has both data and modules, so callers ask again at each use and
// test the result.
PlayerPlunder* UPlunderCharacterRectlUI::Plunder() const
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() ? &owner.Plunder() : nullptr;
}

void UPlunderCharacterRectlUI::RedrawButton(bool on)
{
    // A repeated state stops here, so clicking through tiles does not set the same button image
    // again and again.
    if (_equipButton->interactable() == on)
        return;
    _equipButton->SetInteractable(on);
    _equipButton->SetImage(on);
}

void UPlunderCharacterRectlUI::SetEquipLabel(std::int32_t key)
{
    _equipLabel->SetText(LocalizingManager::GetLocalizing(key));
}

// data.Index must lie between 1 and the number of slots, since it is used less 1 as a slot index.
// The row is kept by pointer after the call, so it has to stay alive while the panel may use it.
void UPlunderCharacterRectlUI::Enable(const Data::PlunderData& data)
{
    _currentData = &data;
    _currentEquippedCharacterIndex =
        Player::Data().PlunderCharacters()[static_cast<std::size_t>(data.Index - 1)];
    Redraw();
    // This label stands while no tile has been selected yet; with a selection, the call below
    // decides it anew.
    SetEquipLabel(kAssignKey);
    // The selection of an earlier opening is looked at again for this building (its label too).
    if (_currentSelectedArrayIndex >= 0)
        OnSelectedCharacter(_currentSelectedCharacterIndex, _currentSelectedArrayIndex);
    Enable();
}

void UPlunderCharacterRectlUI::Enable()
{
    if (PlayerPlunder* plunder = Plunder())
        plunder->CharacterSelectUI(true);
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void UPlunderCharacterRectlUI::Disable()
{
    // UPlunderDetailUI::Disable calls this whether or not the panel is open. Without the test,
    // closing the detail would also play the panel's close sound and report the end of a selection
    // that never began.
    if (!gameObject().activeSelf())
        return;
    UISound::Play(UISound::Close);
    if (PlayerPlunder* plunder = Plunder())
        plunder->CharacterSelectUI(false);
    gameObject().SetActive(false);
}

void UPlunderCharacterRectlUI::Redraw()
{
    if (!_currentData)
        return;
    const Data::PlunderData& data = *_currentData;
    _titleText->SetText(LocalizingManager::GetLocalizing(kAssignKey));
    _typeText->SetText(LocalizingManager::GetLocalizing(kTypeTextKey));
    _requiredLevelText->SetText(LocalizingManager::GetLocalizing(
        kRequiredLevelKey, static_cast<std::int64_t>(data.CharacterRequiredLevel)));
    _typeImage->SetSprite(ResultAssets::Sprite(PlunderTable::GetSpritePath(data.BonusType)));
    _typeIcon->SetSprite(ResultAssets::Sprite(PlunderTable::GetIconPath(data.BonusType)));
    _buildingIcon->SetSprite(ResultAssets::Sprite(data.IconPath));
    for (UPlunderCharacterElementUI* tile : _elementUIs)
        tile->Redraw(data);
}

// Enable(data) also calls this with the kept selection. The position then equals the current one,
// so the highlight is left alone and just the label and the button are worked out for the new
// building.
void UPlunderCharacterRectlUI::OnSelectedCharacter(std::int64_t characterIndex, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= _elementUIs.size() || !_currentData)
        return;
    if (position != _currentSelectedArrayIndex)
    {
        if (_currentSelectedArrayIndex >= 0)
            _elementUIs[static_cast<std::size_t>(_currentSelectedArrayIndex)]->TurnOnOffSelectingUI(false);
        _currentSelectedArrayIndex = position;
        _currentSelectedCharacterIndex = characterIndex;
        _elementUIs[static_cast<std::size_t>(position)]->TurnOnOffSelectingUI(true);
    }
    // With worker 7 and selection 7 the button offers release and is enabled without asking about
    // ownership. With worker 0 or 5 it offers assignment, and it is enabled if the tile says the
    // player owns the character.
    if (_currentEquippedCharacterIndex == _currentSelectedCharacterIndex)
    {
        SetEquipLabel(kReleaseKey);
        RedrawButton(true);
        return;
    }
    SetEquipLabel(kAssignKey);
    RedrawButton(_elementUIs[static_cast<std::size_t>(_currentSelectedArrayIndex)]->PlayerOwnedCharacter());
}

// One button both assigns and releases. Take slots {0, 7, 0}, building 3 and selection 7: slot 1
// is cleared, previous becomes 2, slot 2 gets 7, and buildings 3 and 2 are told. A second press
// clears slot 2 and tells building 3 alone.
void UPlunderCharacterRectlUI::OnPressedEquipButton()
{
    PlayerPlunder* plunder = Plunder();
    if (_currentSelectedArrayIndex < 0 || !_currentData || !plunder)
        return;
    auto& characters = Player::Data().PlunderCharacters();
    const std::int64_t building = _currentData->Index;
    // 0 can mean "no other building" because building numbers start at 1.
    std::int64_t previous = 0;
    if (_currentEquippedCharacterIndex == _currentSelectedCharacterIndex)
    {
        characters[static_cast<std::size_t>(building - 1)] = 0;
        _currentEquippedCharacterIndex = 0;
        SetEquipLabel(kAssignKey);
    }
    else
    {
        _currentEquippedCharacterIndex = _currentSelectedCharacterIndex;
        // The old slot is cleared before the new one is written; the other way round, the search
        // could find the new slot and empty it. Stopping at the first match relies on a character
        // holding at most one slot.
        for (std::size_t i = 0; i < characters.size(); ++i)
            if (characters[i] == _currentSelectedCharacterIndex)
            {
                characters[i] = 0;
                previous = static_cast<std::int64_t>(i) + 1;
                break;
            }
        characters[static_cast<std::size_t>(building - 1)] = _currentSelectedCharacterIndex;
        SetEquipLabel(kReleaseKey);
    }
    // Told after both slots are written, so reading the slots during either call gives the
    // finished assignment.
    plunder->OnDisposedCharacterToBuilding(building);
    if (previous != 0)
        plunder->OnDisposedCharacterToBuilding(previous);
    Redraw();
}
