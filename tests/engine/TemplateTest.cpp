#include "engine/Template.h"

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

struct Mover : Behaviour
{
    float speed = 1.0f;
    std::string label;
    Vector3 target;
    int childCountAtAwake = -1;
    void Awake() override { childCountAtAwake = transform().childCount(); }
};

class TemplateTest : public testing_support::EngineFixture
{
protected:
    TemplateTest()
    {
        ComponentRegistry::Register<Mover>("Mover")
            .Field("speed", &Mover::speed)
            .Field("label", &Mover::label)
            .Field("target", &Mover::target);
    }
};

constexpr const char* kHero = R"({
  "name": "Hero",
  "transform": {"position": [1, 2, 0], "scale": [2, 2, 1]},
  "components": [{"type": "Mover", "fields": {"speed": 3.5, "label": "hero", "target": [4, 5]}}],
  "children": [
    {"name": "Body", "children": [{"name": "Head", "active": false}]},
    {"name": "Hud", "rect": {"sizeDelta": [40, 8]}}
  ]
})";

TEST_F(TemplateTest, InstantiateBuildsAnIndependentDeepCopy)
{
    auto loaded = Template::Parse(kHero, "Templates/Hero");
    ASSERT_TRUE(loaded.value) << loaded.errors.front();
    GameObject& a = loaded.value->Instantiate();
    GameObject& b = loaded.value->Instantiate();
    auto* mover = a.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 3.5f);
    EXPECT_EQ(mover->label, "hero");
    EXPECT_FLOAT_EQ(mover->target.y, 5.0f);
    EXPECT_EQ(mover->childCountAtAwake, 2) << "Awake runs after the whole tree is built";
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.0f);
    ASSERT_NE(a.transform().Find("Body/Head"), nullptr);
    EXPECT_FALSE(a.transform().Find("Body/Head")->gameObject().activeSelf());
    EXPECT_NE(dynamic_cast<RectTransform*>(a.transform().Find("Hud")), nullptr);

    mover->speed = 9;
    EXPECT_FLOAT_EQ(b.GetComponent<Mover>()->speed, 3.5f);

    GameObject& clone = Template::Instantiate(a);
    EXPECT_FLOAT_EQ(clone.GetComponent<Mover>()->speed, 9.0f) << "a live copy takes the current values";
    EXPECT_NE(clone.transform().Find("Body/Head"), nullptr);
}

TEST_F(TemplateTest, ProblemsAreReportedWithTheSourceAndAPointer)
{
    const char* broken = R"({"name": "X", "components": [
        {"type": "Mover", "fields": {"speed": "fast", "colour": 1}},
        {"type": "Nope"}],
      "children": [{"transform": {"position": [1]}}]})";
    auto loaded = Template::Parse(broken, "Templates/X");
    EXPECT_FALSE(loaded.value);
    const std::vector<std::string> wanted = {"Templates/X: /components/0/fields/colour",
                                             "Templates/X: /components/0/fields/speed",
                                             "Templates/X: /components/1/type: unknown component type 'Nope'",
                                             "Templates/X: /children/0/transform/position"};
    ASSERT_EQ(loaded.errors.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(loaded.errors[i].rfind(wanted[i], 0), 0u) << loaded.errors[i];
}

TEST_F(TemplateTest, LibraryLoadsByPathOnceAndReportsBrokenOnesOnce)
{
    testing_support::TempDir assets;
    assets.Write("Templates/Actor/Hero.json", kHero);
    assets.Write("Templates/Broken.json", R"({"components": [{"type": "Nope"}]})");
    const auto previousRoot = Resources::Root();
    Resources::SetRoot(assets.Path());
    TemplateLibrary::Clear();
    int errors = 0;
    auto previous = Log::SetSink([&](Log::Level l, std::string_view) { errors += l == Log::Level::Error; });

    GameObject* hero = TemplateLibrary::Instantiate("Actor/Hero");
    EXPECT_EQ(TemplateLibrary::Get("Actor/Hero"), TemplateLibrary::Get("Actor/Hero"));
    EXPECT_EQ(TemplateLibrary::Get("Broken"), nullptr);
    EXPECT_EQ(TemplateLibrary::Get("Broken"), nullptr);
    EXPECT_EQ(TemplateLibrary::Get("Missing"), nullptr);
    const auto problems = TemplateLibrary::CheckAll();

    Log::SetSink(std::move(previous));
    TemplateLibrary::Clear();
    Resources::SetRoot(previousRoot);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(errors, 2) << "the broken and the missing template, once each";
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Templates/Broken"), std::string::npos) << problems[0];
}

} // namespace
} // namespace engine
