#include "ui/framework/ScreenBindingCheck.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/framework/UBaseSubUI.h"

#include <filesystem>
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

class ScreenBindingCheckTest : public testing_support::EngineFixture
{
protected:
    ScreenBindingCheckTest() : previousRoot_(engine::Resources::Root())
    {
        engine::ComponentRegistry::Register<Needs>("Needs");
        engine::ComponentRegistry::Register<Hosts>("Hosts");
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

} // namespace
