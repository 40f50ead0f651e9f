/*
 * Loads one screen from a JSON template and checks it from three sides: where the widgets land at
 * several screen sizes, which template fields reach them, and how they respond to clicks and
 * drags. A test calls Screen first, which sets the size and scale and runs the layout, and then
 * finds widgets by their path from the canvas. Expected positions are written in canvas units
 * times the scale, with y counted up from the bottom of the screen. A last test parses a faulty
 * template and checks the errors instead.
 */
#include "UiFixture.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;
using namespace engine::ui;

namespace
{

// The gallery screen: every widget kind in one template, laid out for a 1080x1920 reference.
class WidgetGalleryTest : public testing_support::UiFixture
{
protected:
    WidgetGalleryTest()
    {
        // This has to come before the template is instantiated: both roots are found as "Canvas",
        // and the paths in the tests must lead to the gallery's. The base fixture's canvas
        // pointers are not usable from here on.
        GameObject::DestroyImmediate(canvasObject); // the gallery brings its own canvas
        std::ifstream in(std::filesystem::path(IDLERPG_TEST_FIXTURES) / "ui/WidgetGallery.json");
        std::stringstream text;
        text << in.rdbuf();
        auto loaded = Template::Parse(text.str(), "ui/WidgetGallery");
        // Each error becomes a failure of its own; gtest's fatal assertions cannot be used in a
        // constructor.
        for (const auto& e : loaded.errors)
            ADD_FAILURE() << e;
        gallery = &loaded.value->Instantiate();
        scaler = gallery->GetComponent<CanvasScaler>();
    }
    // The screen size, and the scale the screens choose for it (fit the reference).
    void Screen(int w, int h)
    {
        // The tighter direction decides: 540x960 gives 0.5, and 2400x1080 gives the smaller of
        // 2.22 and 0.5625.
        scale = std::min(static_cast<float>(w) / 1080.0f, static_cast<float>(h) / 1920.0f);
        Input::SetScreenSize(w, h);
        scaler->SetScaleFactor(scale);
        Frames(2);
        W = static_cast<float>(w);
        H = static_cast<float>(h);
    }
    // The tolerance of a twentieth of a pixel absorbs float rounding at scales such as 0.5625.
    void ExpectScreenRect(const char* path, Rect want)
    {
        SCOPED_TRACE(path);
        const Rect got = driver.ScreenRect(path);
        EXPECT_NEAR(got.x, want.x, 0.05f);
        EXPECT_NEAR(got.y, want.y, 0.05f);
        EXPECT_NEAR(got.width, want.width, 0.05f);
        EXPECT_NEAR(got.height, want.height, 0.05f);
    }
    // The path must name an object that has a T. The check is an EXPECT because gtest's ASSERT
    // needs a function returning void.
    template <typename T>
    T& Get(const char* path)
    {
        GameObject* go = driver.Find(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->GetComponent<T>();
    }

    GameObject* gallery = nullptr;
    CanvasScaler* scaler = nullptr;
    // Screen sets these; W and H are in pixels, so dividing them by scale gives canvas units.
    float scale = 1, W = 0, H = 0;
};

TEST_F(WidgetGalleryTest, TheScreenLaysOutAtEveryReferenceSize)
{
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{2400, 1080}})
    {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Screen(w, h);
        const float s = scale;
        // All three screens come out 1920 units high, so this is 1770 each time. Only the width in
        // units changes: 1080, 1080 and about 4267.
        const float bodyH = H / s - 150; // canvas units below the header
        ExpectScreenRect("Canvas/Header", {0, H - 150 * s, W, 150 * s});
        ExpectScreenRect("Canvas/Body/PlayButton", {W / 2 - 200 * s, H - 310 * s, 400 * s, 120 * s});
        ExpectScreenRect("Canvas/Body/SoundToggle", {40 * s, H - 430 * s, 80 * s, 80 * s});
        ExpectScreenRect("Canvas/Body/SoundToggle/Check", {50 * s, H - 420 * s, 60 * s, 60 * s});
        ExpectScreenRect("Canvas/Body/Badge", {W - 140 * s, H - 450 * s, 100 * s, 100 * s});
        // From 40 units above the bottom up to 0.6 of the body: 0.6 x 1770 = 1062, so the list is
        // 1022 high. It ends 80 units short of the right edge, which leaves room for the bar, 40
        // wide with 20 on either side.
        const Rect list{40 * s, 40 * s, W - 120 * s, (0.6f * bodyH - 40) * s};
        ExpectScreenRect("Canvas/Body/List", list);
        // Rows are 100 high with 10 above each, so row n ends 110 x (n + 1) below the list's top:
        // 110 for Row0, 330 for Row2.
        ExpectScreenRect("Canvas/Body/List/Content/Row0",
                         {list.x + 10 * s, list.yMax() - 110 * s, list.width - 20 * s, 100 * s});
        ExpectScreenRect("Canvas/Body/List/Content/Row2",
                         {list.x + 10 * s, list.yMax() - 330 * s, list.width - 20 * s, 100 * s});
        ExpectScreenRect("Canvas/Body/ListBar", {W - 60 * s, 40 * s, 40 * s, (0.6f * bodyH - 40) * s});
        // The icons are 120 wide with gaps of 20, four to a row: 4 x 120 + 3 x 20 = 540, half of
        // which is the 270 below. Icon5 is therefore second in the second row. Two rows take 2 x
        // 120 + 20 = 260, the last term here.
        const float gridTop = (0.6f * bodyH + 20 + 260) * s;
        ExpectScreenRect("Canvas/Body/Icons/Icon0", {W / 2 - 270 * s, gridTop - 120 * s, 120 * s, 120 * s});
        ExpectScreenRect("Canvas/Body/Icons/Icon5", {W / 2 - 130 * s, gridTop - 260 * s, 120 * s, 120 * s});
        // The slider's handle sits at its value.
        EXPECT_NEAR(driver.Center("Canvas/Body/Volume/HandleArea/Handle").x, W / 2, 0.05f);
    }
}

TEST_F(WidgetGalleryTest, TemplateFieldsReachTheWidgets)
{
    Screen(1080, 1920);
    EXPECT_EQ(driver.Text("Canvas/Header/Title"), "Gallery");
    EXPECT_EQ(driver.Text("Canvas/Popup/Panel/Message"), "Reward received");
    auto& icon = Get<Image>("Canvas/Body/Icons/Icon3");
    EXPECT_EQ(icon.type(), ImageType::Filled);
    EXPECT_EQ(icon.fillMethod(), FillMethod::Radial360);
    EXPECT_FLOAT_EQ(icon.fillAmount(), 0.75f);
    EXPECT_FALSE(icon.fillClockwise());
    // The fallback is -1, so reading 0 proves that the template set the property.
    EXPECT_FLOAT_EQ(Get<Image>("Canvas/Header").material().GetFloat("_ShineLocation", -1), 0);
    EXPECT_EQ(Get<Button>("Canvas/Body/PlayButton").colors().pressedColor, (Color{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_TRUE(Get<Toggle>("Canvas/Body/SoundToggle").isOn());
    EXPECT_FLOAT_EQ(Get<Slider>("Canvas/Body/Volume").value(), 0.5f);
    EXPECT_EQ(Get<ScrollRect>("Canvas/Body/List").movementType(), MovementType::Clamped);
    EXPECT_FALSE(Get<Image>("Canvas/Body/Badge").IsDrawn()); // a hidden mask graphic
    EXPECT_TRUE(driver.IsVisible("Canvas/Body/Badge/Art"));
    EXPECT_TRUE(driver.IsVisible("Canvas/Body/List/Content/Row1"));
    // Row11 starts 11 x 110 + 10 = 1220 units below the list's top, past its height of 1022.
    EXPECT_FALSE(driver.IsVisible("Canvas/Body/List/Content/Row11")); // scrolled out of the list
}

TEST_F(WidgetGalleryTest, EveryWidgetAnswersTheDriver)
{
    Screen(540, 960);
    auto& title = Get<Label>("Canvas/Header/Title");
    Get<Button>("Canvas/Body/PlayButton").onClick += [&] { title.SetText("Playing"); };
    ASSERT_TRUE(driver.Click("Canvas/Body/PlayButton"));
    EXPECT_EQ(driver.Text("Canvas/Header/Title"), "Playing");
    // A click on the label inside the button is the button's.
    ASSERT_TRUE(driver.Click("Canvas/Body/PlayButton/Text"));

    ASSERT_TRUE(driver.Click("Canvas/Body/SoundToggle"));
    EXPECT_FALSE(Get<Toggle>("Canvas/Body/SoundToggle").isOn());
    EXPECT_FALSE(driver.IsVisible("Canvas/Body/SoundToggle/Check"));

    // Drags are in pixels, hence the scale. The 150 units move the value by 0.25, so the handle's
    // full travel is 600 units.
    ASSERT_TRUE(driver.DragWidget("Canvas/Body/Volume/HandleArea/Handle", {150 * scale, 0}));
    EXPECT_NEAR(Get<Slider>("Canvas/Body/Volume").value(), 0.75f, 1e-3f);

    auto& list = Get<ScrollRect>("Canvas/Body/List");
    auto& bar = Get<Scrollbar>("Canvas/Body/ListBar");
    // The bar reads 1 at the top of the list and falls as the content moves up.
    EXPECT_NEAR(bar.value(), 1, 1e-4f);
    ASSERT_TRUE(driver.DragWidget("Canvas/Body/List", {0, 300 * scale}));
    EXPECT_NEAR(list.content()->anchoredPosition().y, 300, 0.05f);
    EXPECT_LT(bar.value(), 1.0f);
    EXPECT_TRUE(driver.IsVisible("Canvas/Body/List/Content/Row4"));

    // The popup is hidden until shown, then its close button hides it.
    auto why = driver.CanClick("Canvas/Popup/Panel/Close");
    // The reason names the inactive ancestor, not the button that was asked about.
    EXPECT_NE(std::string(why.message()).find("'Canvas/Popup' is inactive"), std::string::npos)
        << why.message();
    // The popup is still inactive here, so the driver's Find has to reach hidden objects too.
    GameObject& popup = *driver.Find("Canvas/Popup");
    Get<Button>("Canvas/Popup/Panel/Close").onClick += [&] { popup.SetActive(false); };
    popup.SetActive(true);
    Frames(1);
    auto covered = driver.CanClick("Canvas/Body/PlayButton");
    EXPECT_NE(std::string(covered.message()).find("covered"), std::string::npos);
    ASSERT_TRUE(driver.Click("Canvas/Popup/Panel/Close"));
    EXPECT_FALSE(popup.activeSelf());

    // The tutorial darkens everything but the play button.
    driver.Find("Canvas/Tutorial")->SetActive(true);
    Frames(1);
    EXPECT_TRUE(driver.Click("Canvas/Body/PlayButton"));
    // The same toggle took a click earlier in this test, so only the overlay can be what blocks it
    // now.
    auto dimmed = driver.CanClick("Canvas/Body/SoundToggle");
    EXPECT_NE(std::string(dimmed.message()).find("'Canvas/Tutorial/Dim'"), std::string::npos)
        << dimmed.message();
}

TEST_F(WidgetGalleryTest, BadWidgetFieldsAreReportedWithTheirJsonPointer)
{
    const auto loaded =
        Template::Parse(R"({"name": "Bad", "rect": {}, "children": [{"name": "Icon", "rect": {},
        "components": [
          {"type": "Image", "fields": {"type": "Tiled", "fillAmount": "full"}},
          {"type": "Button", "fields": {"colors": {"pressed": [1, 1, 1, 1]}, "clickSound": 3}},
          {"type": "Label", "fields": {"alignment": "Middle", "text": 5}}]}]})",
                        "UI/Bad");
    // A single error is enough to withhold the value, yet parsing goes on and gathers the rest.
    ASSERT_FALSE(loaded.value);
    auto has = [&](const std::string& part)
    {
        for (const auto& e : loaded.errors)
            if (e.find(part) != std::string::npos)
                return true;
        return false;
    };
    // A message is made of the template's name, the JSON pointer to the field and the reason. For
    // an unknown key inside colors, the pointer stops at colors and the reason names the key.
    EXPECT_TRUE(has("UI/Bad: /children/0/components/0/fields/type: unknown image type 'Tiled'"));
    EXPECT_TRUE(has("/children/0/components/0/fields/fillAmount"));
    EXPECT_TRUE(has("/children/0/components/1/fields/colors: colors has no field 'pressed'"));
    EXPECT_TRUE(has("/children/0/components/1/fields/clickSound: 'Button' has no field 'clickSound'"));
    EXPECT_TRUE(has("/children/0/components/2/fields/alignment: unknown text alignment 'Middle'"));
    EXPECT_TRUE(has("/children/0/components/2/fields/text"));
    // Two for each of the three components; an exact count also catches repeated or follow-on
    // errors.
    EXPECT_EQ(loaded.errors.size(), 6u);
}

} // namespace
