/*
 * Builds one tile for each level row when the list is bound, then keeps those tiles for good.
 * Opening the list redraws their states and the texts from the player's current level before it
 * becomes visible; closing it just hides it, so the tiles are still there for the next opening.
 */
#include "ui/screens/content/plunder/UPlunderLevelRewardListUI.h"

#include "data/LocalizingManager.h"
#include "data/PlunderLevelTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UISound.h"
#include "ui/screens/content/plunder/UPlunderLevelRewardElementUI.h"

#include <fmt/format.h>

// To be run once: another run would add a second close handler and a second set of tiles. The
// texts are set before the table is looked up, so a list without a table still has them.
void UPlunderLevelRewardListUI::InitReference()
{
    _contentTr = &Child(kContent).transform();
    _titleText = &Require<engine::ui::Label>(kTitle);
    _infoText = &Require<engine::ui::Label>(kInfo);
    _levelText = &Require<engine::ui::Label>(kLevel);
    _nameText = &Require<engine::ui::Label>(kName);
    _buttonText = Child(kOk).GetComponentInChildren<engine::ui::Label>(true);
    if (!_buttonText)
        throw std::runtime_error(fmt::format("screen '{}': '{}' has no text", gameObject().name(), kOk));
    Require<engine::ui::Button>(kOk).onClick.Add(
        engine::Delegate<void()>::Bind<&UPlunderLevelRewardListUI::Disable>(*this));
    SetTexts();
    // A list bound on its own (the data check) has no table to make its tiles from.
    const PlunderLevelTable* table = DataManager::Find<PlunderLevelTable>();
    if (!table)
        return;
    // Stops at the first level the table lacks, so the tiles have no gaps and Tile(i) is level i +
    // 1. A table with rows 1 to 30 gives 30 tiles, and ElementsCount caps a longer one.
    for (std::int64_t level = 1; level <= ElementsCount; ++level)
    {
        const Data::PlunderLevelData* row = table->Item(level);
        if (!row)
            break;
        // The tile is parented to the scroll content as it is made. A template that cannot be
        // made, or that lacks the element component, ends the binding with an exception instead of
        // leaving a hole in the list.
        engine::GameObject* tile = engine::TemplateLibrary::Instantiate(kTileTemplate, _contentTr);
        auto* element = tile ? tile->GetComponent<UPlunderLevelRewardElementUI>() : nullptr;
        if (!element)
            throw std::runtime_error(
                fmt::format("screen '{}': '{}' is no level tile", gameObject().name(), kTileTemplate));
        tile->SetName(fmt::format("Level{}", level));
        element->Initialize(*row);
        _elemenets.push_back(element);
    }
}

// Called at binding and again at each opening, because the player's level may have changed in
// between. Without player data the level is left blank.
void UPlunderLevelRewardListUI::SetTexts()
{
    _buttonText->SetText(LocalizingManager::GetLocalizing(kButtonKey));
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _infoText->SetText(LocalizingManager::GetLocalizing(kInfoKey));
    _nameText->SetText(LocalizingManager::GetLocalizing(kNameKey));
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // The level as it is, whatever the cached number texts hold.
    _levelText->SetText(owner.HasData() ? fmt::format("{}", owner.Data().PlunderPlayerLevel())
                                        : std::string());
}

// The object is activated last, so the tiles and texts are already up to date when the list
// appears.
void UPlunderLevelRewardListUI::Enable()
{
    for (UPlunderLevelRewardElementUI* tile : _elemenets)
        tile->Redraw();
    SetTexts();
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

// Also the handler of the OK button. The sound depends on the list being active, so hiding one
// that is already closed stays silent; the test has to come before SetActive(false).
void UPlunderLevelRewardListUI::Disable()
{
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}
