/*
 * Borrows one animated figure at a time from the interface's figure container and hands it back.
 * Place looks up the character row, asks the container for the figure by the row's SpineUIKey,
 * then shows, parents, scales and animates it; Return undoes this. The held controller pointer is
 * the only state, and null means nothing is borrowed.
 */
#include "ui/screens/store/OfferFigure.h"

#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/USpineGUIContainer.h"

void OfferFigure::Place(std::int64_t characterIndex, engine::Transform& pivot, float scale)
{
    // Comes before the lookups, so a failed lookup leaves no figure rather than the previous
    // character's.
    Return();
    const auto* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = table ? table->Item(characterIndex) : nullptr;
    if (!row || !UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return;
    auto* pool = dynamic_cast<USpineGUIContainer*>(
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::SpineContainer));
    _controller = pool ? pool->GetGraphicController(row->SpineUIKey) : nullptr;
    if (!_controller)
        return;
    _controller->Active(true);
    _controller->SetParent(pivot);
    if (engine::RectTransform* holder = _controller->GraphicTransform())
    {
        holder->SetLocalPosition({0, 0, 0});
        holder->SetLocalScale({scale, scale, 1.0f});
    }
    _controller->PlayAnimation("idle", true);
}

void OfferFigure::Return()
{
    if (!_controller)
        return;
    if (engine::RectTransform* holder = _controller->GraphicTransform())
        holder->SetLocalScale({1.0f, 1.0f, 1.0f});
    _controller->ResetParent();
    _controller->Active(false);
    // Clearing the pointer makes a second Return do nothing.
    _controller = nullptr;
}
