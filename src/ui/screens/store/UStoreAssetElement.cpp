/*
 * Hands its own child paths to the shared card code, which does the binding and drawing.
 */
#include "ui/screens/store/UStoreAssetElement.h"

void UStoreAssetElement::InitReference()
{
    BindCard({kSales, kName, kLeftCount, kPrice, kBuy});
}

void UStoreAssetElement::Draw()
{
    DrawCard(false);
}
