#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "ui/screens/store/UStoreAssetElement.h"
#include "ui/store/StoreFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

class StoreGoodsSlotsTest : public testing_support::StoreFixture
{
};

// A card shows every kind of goods its product gives or fails when it is bound (the data check
// binds every screen), never reading past its slots.
TEST_F(StoreGoodsSlotsTest, ACardWithFewerSlotsThanItsProductsGoodsFailsWhenBound)
{
    engine::GameObject* tab = engine::TemplateLibrary::Instantiate("UI/Screens/Store/WeeklyTab");
    ASSERT_NE(tab, nullptr);
    engine::Transform* card = tab->transform().Find("WeeklyLibraryPackage");
    ASSERT_NE(card, nullptr);
    engine::Transform* layer = card->Find("IconLayer");
    ASSERT_EQ(layer->childCount(), 4) << "one slot per kind of goods";
    engine::GameObject::DestroyImmediate(&layer->GetChild(3).gameObject());
    auto* element = card->gameObject().GetComponent<UStoreAssetElement>();
    try
    {
        element->Initialize();
        ADD_FAILURE() << "bound with a slot missing";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("WeeklyLibraryPackage"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("4 kinds of goods but the card has 3 slots"), std::string::npos)
            << e.what();
    }
    engine::GameObject::DestroyImmediate(tab);
}

} // namespace
