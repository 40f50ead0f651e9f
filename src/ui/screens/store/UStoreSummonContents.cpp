/*
 * Gathers the summon cards below the content into an array indexed by summon kind, then passes
 * opening, closing, refreshing and the odds opener on to them. InitReference has to run first,
 * since the other methods only walk the array it fills. A kind without a card leaves a null slot,
 * which each loop skips.
 */
#include "ui/screens/store/UStoreSummonContents.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/screens/store/UStoreSummonElement.h"

#include <fmt/format.h>
#include <stdexcept>

void UStoreSummonContents::InitReference()
{
    engine::Transform& content = Child(kContent).transform();
    for (int i = 0; i < content.childCount(); ++i)
    {
        auto* card = content.GetChild(i).gameObject().GetComponent<UStoreSummonElement>();
        if (card == nullptr)
            continue;
        // Initialized before its kind is used as an index, because the card's InitReference throws
        // on a kind outside the array.
        card->Initialize();
        UStoreSummonElement*& slot = _summonElementDic[static_cast<std::size_t>(card->SummonType())];
        if (slot != nullptr)
            throw std::runtime_error(fmt::format("screen '{}': two summon cards of kind {}",
                                                 gameObject().name(), static_cast<int>(card->SummonType())));
        slot = card;
    }
}

void UStoreSummonContents::Enable()
{
    Refresh();
    gameObject().SetActive(true);
    for (UStoreSummonElement* card : _summonElementDic)
        if (card)
            card->Enable();
}

void UStoreSummonContents::Disable()
{
    // The cards close before their parent, so each drops its gem connection and stops its
    // countdown.
    for (UStoreSummonElement* card : _summonElementDic)
        if (card)
            card->Disable();
    gameObject().SetActive(false);
}

void UStoreSummonContents::OnRefresh()
{
    for (UStoreSummonElement* card : _summonElementDic)
        if (card)
            card->Refresh();
}

void UStoreSummonContents::Register_MethodToElements_For_ShowPercentage(std::function<void(int)> show)
{
    for (UStoreSummonElement* card : _summonElementDic)
        if (card)
            card->RegisterMethod_For_ShowPercentUI(show);
}

UStoreSummonElement* UStoreSummonContents::Card(eSummonType type) const
{
    // A negative kind becomes a huge unsigned index, so the one upper bound check covers both
    // ends.
    const auto i = static_cast<std::size_t>(type);
    return i < _summonElementDic.size() ? _summonElementDic[i] : nullptr;
}
