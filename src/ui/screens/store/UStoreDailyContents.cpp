/*
 * Adds the free gem layer to the weekly tab, binding it before the base's own setup and enabling
 * it after the base has opened.
 */
#include "ui/screens/store/UStoreDailyContents.h"

#include "ui/screens/store/UStoreFreeGemLayer.h"

void UStoreDailyContents::InitReference()
{
    _freeGemLayer = &Require<UStoreFreeGemLayer>(kFreeGem);
    _freeGemLayer->Initialize();
    UStoreWeeklyContents::InitReference();
}

void UStoreDailyContents::Enable()
{
    UStoreWeeklyContents::Enable();
    _freeGemLayer->Enable();
}
