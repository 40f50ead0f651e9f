#include "ui/framework/ScreenBindingCheck.h"

#include "data/LocalizingManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "engine/sdl/SdlFontChain.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/framework/UBaseSubUI.h"

#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// A screen that needs one child by path, and one that binds the screen below it as its owner does.
struct Needs : UBaseSubUI
{
    void InitReference() override { (void)Child("Box/Button"); }
    void Enable() override {}
    void Disable() override {}
};
struct Hosts : UBaseSubUI
{
    void InitReference() override { Require<UBaseSubUI>("Row").Initialize(); }
    void Enable() override {}
    void Disable() override {}
};
// A screen that gives its caption a larger font in Japanese when it binds.
struct Japanese : UBaseSubUI
{
    void InitReference() override
    {
        if (LocalizingManager::GetCurrentLanguage() == eLanguage::Japan)
            Require<engine::ui::Label>("Caption").SetFontSize(100);
    }
    void Enable() override {}
    void Disable() override {}
};

class ScreenBindingCheckTest : public testing_support::EngineFixture
{
protected:
    ScreenBindingCheckTest() : previousRoot_(engine::Resources::Root())
    {
        engine::ComponentRegistry::Register<Needs>("Needs");
        engine::ComponentRegistry::Register<Hosts>("Hosts");
        engine::ComponentRegistry::Register<Japanese>("Japanese");
        engine::ComponentRegistry::RegisterEngineComponents();
        engine::Resources::SetRoot(assets.Path());
        engine::TemplateLibrary::Clear();
        previousSink_ =
            engine::Log::SetSink([this](engine::Log::Level l, std::string_view text)
                                 { errors += l == engine::Log::Level::Error ? std::string(text) : ""; });
    }
    ~ScreenBindingCheckTest() override
    {
        engine::Log::SetSink(std::move(previousSink_));
        engine::TemplateLibrary::Clear();
        engine::Resources::SetRoot(previousRoot_);
    }
    void Write(const std::string& path, const std::string& text) const
    {
        assets.Write("Templates/" + path + ".json", text);
    }

    testing_support::TempDir assets;
    std::string errors;

private:
    std::filesystem::path previousRoot_;
    engine::Log::Sink previousSink_;
};

TEST_F(ScreenBindingCheckTest, APathALayoutLacksIsNamedOnceAtTheTemplateThatLacksIt)
{
    // A row whose box has a misspelt button, shown by a screen and by a screen two references up.
    Write("UI/Rows/Box", R"({"name": "Box", "children": [{"name": "Buton"}]})");
    Write("UI/Rows/Row", R"({"name": "Row", "components": [{"type": "Needs"}],
                            "children": [{"template": "UI/Rows/Box"}]})");
    Write("UI/Screens/Host", R"({"name": "Host", "components": [{"type": "Hosts"}],
                                "children": [{"template": "UI/Rows/Row"}]})");
    Write("UI/Screens/Outer", R"({"name": "Outer", "components": [{"type": "Hosts"}],
                                 "children": [{"name": "Row", "template": "UI/Screens/Host"}]})");
    // A screen whose layout holds its path through a reference, and one that lacks it itself.
    Write("UI/Screens/Sound", R"({"name": "Sound", "components": [{"type": "Needs"}],
                                 "children": [{"name": "Box", "template": "UI/Rows/Fine"}]})");
    Write("UI/Rows/Fine", R"({"name": "Fine", "children": [{"name": "Button"}]})");
    Write("UI/Popups/Bare", R"({"name": "Bare", "components": [{"type": "Needs"}]})");
    // Outside the screens' folder nothing is bound.
    Write("Effect/Bare", R"({"name": "Bare", "components": [{"type": "Needs"}]})");

    const std::vector<std::string> problems = ScreenBindingCheck::Run();

    const std::vector<std::string> wanted = {
        "Templates/UI/Popups/Bare: screen 'Bare' has no child 'Box/Button'",
        "Templates/UI/Rows/Row: screen 'Row' has no child 'Box/Button'",
    };
    EXPECT_EQ(problems, wanted);
    EXPECT_EQ(errors, "") << "a folder without the game canvas builds no canvas";
}

// A label that cuts its text (Ellipsis here) at a box lower than one line of its font draws
// nothing: it is named, in the languages where it is too low, measured with the game's fonts.
TEST_F(ScreenBindingCheckTest, ALabelWhoseBoxHoldsNoLineOfItsFontIsNamed)
{
    engine::SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    engine::ui::Label::SetFontMetrics(&fonts);
    const float line = fonts.LineHeight(90);
    ASSERT_EQ(line, std::floor(line)) << "one line of font 90 is a whole number of units";
    const auto labelled = [](const std::string& name, const std::string& rect, const std::string& fields,
                             const std::string& extra = "")
    {
        return R"({"name": ")" + name + R"(", "rect": )" + rect +
               R"(, "components": [{"type": "Label", "fields": {"text": "Lv.12", "fontSize": 90)" + fields +
               "}}" + extra + "]}";
    };
    const auto box = [](float height)
    {
        return R"({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [600, )" +
               std::to_string(height) + "]}";
    };
    const std::string stretched = R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
    const std::string cut = R"(, "overflow": "Ellipsis")";
    Write("UI/Rows/Short", labelled("Short", box(line - 1), cut));
    Write("UI/Rows/OneLine", labelled("OneLine", box(line), R"(, "overflow": "Truncate")"));
    Write("UI/Rows/Spills", labelled("Spills", box(10), R"(, "overflow": "Overflow")"));
    Write("UI/Rows/Grows",
          labelled("Grows", box(0), cut,
                   R"(, {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})"));
    // A stretched label is as high as the canvas a screen is shown in.
    Write("UI/Screens/Whole", R"({"name": "Whole", "rect": )" + stretched + R"(, "children": [)" +
                                  labelled("Text", stretched, cut) + "]}");
    // A screen that binds a larger font in one language, in a box one unit too low for it.
    Write("UI/Screens/Bound", R"({"name": "Bound", "components": [{"type": "Japanese"}], "children": [)" +
                                  labelled("Caption", box(line), cut) + "]}");
    // A label of a scene is measured too.
    Write("Scene/Title",
          R"({"name": "Title", "children": [)" + labelled("Press", box(line - 10), cut) + "]}");

    const std::vector<std::string> problems = ScreenBindingCheck::Run();
    engine::ui::Label::SetFontMetrics(nullptr);

    const std::string one = fmt::format("{:g}", line);
    const std::vector<std::string> wanted = {
        "Templates/UI/Rows/Short: label 'Short' (font 90) is " + fmt::format("{:g}", line - 1) +
            " high, one line takes " + one,
        "Templates/Scene/Title: label 'Title/Press' (font 90) is " + fmt::format("{:g}", line - 10) +
            " high, one line takes " + one,
        "Templates/UI/Screens/Bound: label 'Bound/Caption' (font 100) is " + one + " high, one line takes " +
            fmt::format("{:g}", std::ceil(fonts.LineHeight(100))) + " (in ja)",
    };
    EXPECT_EQ(problems, wanted);
}

} // namespace
