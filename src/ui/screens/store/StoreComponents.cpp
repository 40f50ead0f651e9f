/*
 * Binds the store's component classes to the names that templates use for them, and some of their
 * members to named template fields. Everything happens in one call to Register, which chains the
 * fields onto the class they belong to. Most bound members are written with a leading underscore
 * in C++ but without one in the field name. The class name and field name strings are separate
 * from the C++ identifiers, so renaming a member does not rename its field.
 */
#include "ui/screens/store/StoreComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "ui/screens/store/CharacterBrieflyInfoPopup.h"
#include "ui/screens/store/UAdvertisementUI.h"
#include "ui/screens/store/UOfferPopupUI.h"
#include "ui/screens/store/URosePopupUI.h"
#include "ui/screens/store/UStoreAssetElement.h"
#include "ui/screens/store/UStoreCurrencyContents.h"
#include "ui/screens/store/UStoreCurrencyElement.h"
#include "ui/screens/store/UStoreDailyContents.h"
#include "ui/screens/store/UStoreFirstPuchasingLayer.h"
#include "ui/screens/store/UStoreFreeGemLayer.h"
#include "ui/screens/store/UStorePackageContents.h"
#include "ui/screens/store/UStorePackageElement.h"
#include "ui/screens/store/UStorePercentInfoUI.h"
#include "ui/screens/store/UStoreSummonContents.h"
#include "ui/screens/store/UStoreSummonElement.h"
#include "ui/screens/store/UStoreUI.h"
#include "ui/screens/store/UStoreWeeklyContents.h"

void StoreComponents::Register()
{
    using engine::ComponentRegistry;
    // The field name need not match the member: "ani" fills _aniPaths.
    ComponentRegistry::Register<UStoreUI>("UStoreUI")
        .Field("labelColors", &UStoreUI::_labelColors)
        .Field("ani", &UStoreUI::_aniPaths);
    ComponentRegistry::Register<UStoreSummonContents>("UStoreSummonContents");
    // The capital in "SummonType" is part of the field name, while other fields start in lower
    // case. The spelling in the template has to match the string here.
    ComponentRegistry::Register<UStoreSummonElement>("UStoreSummonElement")
        .Field("SummonType", &UStoreSummonElement::_summonType);
    ComponentRegistry::Register<UStorePercentInfoUI>("UStorePercentInfoUI");
    ComponentRegistry::Register<UStorePackageContents>("UStorePackageContents");
    // Four classes here take a field called "Index", each bound to its own _index. The name is
    // registered per class, so they do not clash.
    ComponentRegistry::Register<UStorePackageElement>("UStorePackageElement")
        .Field("Index", &UStorePackageElement::_index);
    ComponentRegistry::Register<UStoreWeeklyContents>("UStoreWeeklyContents");
    ComponentRegistry::Register<UStoreDailyContents>("UStoreDailyContents");
    ComponentRegistry::Register<UStoreAssetElement>("UStoreAssetElement")
        .Field("Index", &UStoreAssetElement::_index);
    ComponentRegistry::Register<UStoreFreeGemLayer>("UStoreFreeGemLayer")
        .Field("buttonTextPos", &UStoreFreeGemLayer::buttonTextPos)
        .Field("adTextSize", &UStoreFreeGemLayer::adTextSize)
        .Field("freeTextSize", &UStoreFreeGemLayer::freeTextSize);
    ComponentRegistry::Register<UStoreCurrencyContents>("UStoreCurrencyContents");
    ComponentRegistry::Register<UStoreCurrencyElement>("UStoreCurrencyElement")
        .Field("Index", &UStoreCurrencyElement::_index);
    // The spelling of this string is the registered name. Correcting it here alone would break the
    // match with templates that use it.
    ComponentRegistry::Register<UStoreFirstPuchasingLayer>("UStoreFirstPuchasingLayer");
    // Both fields are localizing keys, not texts: UAdvertisementUI::OnRefresh looks them up
    // whenever it redraws.
    ComponentRegistry::Register<UAdvertisementUI>("UAdvertisementUI")
        .Field("titleKey", &UAdvertisementUI::_titleKey)
        .Field("describeKey", &UAdvertisementUI::_describeKey);
    ComponentRegistry::Register<UOfferPopupUI>("UOfferPopupUI")
        .Field("Index", &UOfferPopupUI::_index)
        .Field("titleKey", &UOfferPopupUI::_titleKey)
        .Field("explanationKey", &UOfferPopupUI::_explanationKey)
        .Field("warningKey", &UOfferPopupUI::_warningKey)
        .Field("infoKeys", &UOfferPopupUI::_infoKeys)
        .Field("figureCharacter", &UOfferPopupUI::_figureCharacter)
        .Field("sounds", &UOfferPopupUI::_sounds)
        .Field("adRemoval", &UOfferPopupUI::_adRemoval);
    ComponentRegistry::Register<URosePopupUI>("URosePopupUI");
    // The member is private and reachable here through the friend declaration in the popup. It
    // starts at 0, which remains if a template sets no value.
    ComponentRegistry::Register<CharacterBrieflyInfoPopup>("CharacterBrieflyInfoPopup")
        .Field("characterIndex", &CharacterBrieflyInfoPopup::characterIndex);
}
