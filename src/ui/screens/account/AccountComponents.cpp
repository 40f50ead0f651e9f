/*
 * Ties each component class of the account screens to the name under which the registry knows it.
 */
#include "ui/screens/account/AccountComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/account/CouponLayer.h"
#include "ui/screens/account/LanguageCheckLayer.h"
#include "ui/screens/account/LanguageLayer.h"
#include "ui/screens/account/SelectAccountLayer.h"
#include "ui/screens/account/SignInLayer.h"
#include "ui/screens/account/SleepModeLayer.h"
#include "ui/screens/account/UDeleteAccountUI.h"
#include "ui/screens/account/UOptionUI.h"

// Each string matches its class name and is the key for lookup, so renaming one side must not
// silently change the other. A new layer needs both its include and a line here.
void AccountComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UOptionUI>("UOptionUI");
    ComponentRegistry::Register<SignInLayer>("SignInLayer");
    ComponentRegistry::Register<SelectAccountLayer>("SelectAccountLayer");
    ComponentRegistry::Register<LanguageLayer>("LanguageLayer");
    ComponentRegistry::Register<LanguageCheckLayer>("LanguageCheckLayer");
    ComponentRegistry::Register<CouponLayer>("CouponLayer");
    ComponentRegistry::Register<SleepModeLayer>("SleepModeLayer");
    ComponentRegistry::Register<UDeleteAccountUI>("UDeleteAccountUI");
}
