/*
 * Shows, hides and counts package cards, and sizes their grid from that count. Enable asks the
 * purchase store about each card and counts the shown ones that sit in the grid; from then until
 * Disable, OnChangedPurchasing corrects a single card and the same count. ResizeGrid turns the
 * count into columns and a width, so it has to run after the count changes. ScrollTo works on
 * cards already shown and measures them after a layout rebuild.
 */
#include "ui/screens/store/UStorePackageContents.h"

#include "data/PurchasingData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/store/UStorePackageElement.h"

#include <algorithm>
#include <cmath>

namespace
{
PlayerPurchasing& Store()
{
    return Player::SnapshotDataProperty().Purchasing();
}
} // namespace

void UStorePackageContents::InitReference()
{
    _packageElement = gameObject().GetComponentsInChildren<UStorePackageElement>(true);
    for (UStorePackageElement* card : _packageElement)
        card->Initialize();
    _contentSizeFilter = &Require<engine::ui::ContentSizeFitter>(kContent);
    _refreshFilter = &Require<engine::ui::GridLayoutGroup>(kGrid);
    _scroll = &Require<engine::ui::ScrollRect>("");
    // The size before columns are added. ResizeGrid starts from it each time, so repeated resizing
    // does not pile up.
    _sizeDelta = _refreshFilter->rectTransform().sizeDelta();
}

bool UStorePackageContents::InGrid(const UStorePackageElement& card) const
{
    return card.transform().parent() == &_refreshFilter->transform();
}

void UStorePackageContents::Enable()
{
    Refresh();
    _enalbeCount = 0;
    // Held once: a new connection replaces the one of an earlier opening.
    _purchases = Store().OnChangedPurchasing.Connect(
        engine::Delegate<void(std::int64_t)>::Bind<&UStorePackageContents::OnChangedPurchasing>(*this));
    const auto open = [this](eAssetType type, engine::RectTransform& anchor) { OpenTooltip(type, anchor); };
    for (UStorePackageElement* card : _packageElement)
    {
        if (Store().IsPossiblePurchasing(card->Data().ProductID))
        {
            card->Enable(open);
            if (InGrid(*card))
                ++_enalbeCount;
        }
        else
            card->Disable();
    }
    ResizeGrid();
    gameObject().SetActive(true);
    engine::ui::LayoutRebuilder::Rebuild(_contentSizeFilter->rectTransform());
}

// Purchases made while the tab is closed are not followed; the next Enable asks the store about
// every card again.
void UStorePackageContents::Disable()
{
    _tooltip.Close();
    _purchases.Disconnect();
    gameObject().SetActive(false);
}

void UStorePackageContents::OnChangedPurchasing(std::int64_t index)
{
    const auto found = std::ranges::find(_packageElement, index, &UStorePackageElement::Index);
    if (found == _packageElement.end())
        return;
    UStorePackageElement& card = **found;
    // Read before the card is switched, because the count may move only when its visibility really
    // changes: a product with purchases left is just redrawn.
    const bool wasShown = card.gameObject().activeSelf();
    const bool possible = Store().IsPossiblePurchasing(card.Data().ProductID);
    if (possible)
        card.Enable();
    else
        card.Disable();
    if (InGrid(card) && wasShown != possible)
        _enalbeCount += possible ? 1 : -1;
    ResizeGrid();
}

float UStorePackageContents::GridWidth() const
{
    return _refreshFilter->rectTransform().sizeDelta().x;
}

void UStorePackageContents::ResizeGrid()
{
    // Cards over rows, rounded up: 5 cards in 2 rows give (5 + 2 - 1) / 2 = 3 columns. At least
    // one row is assumed, which keeps the division valid.
    const int rows = std::max(_refreshFilter->constraintCount(), 1);
    const int columns = (_enalbeCount + rows - 1) / rows;
    // A column of the grid is its cell and the gap after it.
    const float column = _refreshFilter->cellSize().x + _refreshFilter->spacing().x;
    _refreshFilter->rectTransform().SetSizeDelta(
        {_sizeDelta.x + column * static_cast<float>(columns), _sizeDelta.y});
}

engine::RectTransform* UStorePackageContents::ScrollTo(std::string_view name)
{
    const auto found = std::ranges::find_if(
        _packageElement, [name](const UStorePackageElement* card)
        { return card->gameObject().name() == name && card->gameObject().activeInHierarchy(); });
    if (found == _packageElement.end())
        return nullptr;
    engine::RectTransform& content = _contentSizeFilter->rectTransform();
    engine::ui::LayoutRebuilder::Rebuild(content);
    auto& card = static_cast<engine::RectTransform&>((*found)->transform());
    const float x = content.InverseTransformPoint(card.position()).x - content.rect().xMin();
    const float w = content.rect().width;
    const float v = _scroll->viewport() ? _scroll->viewport()->rect().width : w;
    // The card's distance from the content's left edge, less a fifth of the content width, over
    // the width that does not fit: x 1600, w 3000 and v 1000 give (1600 - 600) / 2000 = 0.5.
    // Content no wider than the viewport stays where it is.
    if (w > v)
        _scroll->SetHorizontalNormalizedPosition(std::clamp((x - 0.2f * w) / (w - v), 0.0f, 1.0f));
    return &card;
}
