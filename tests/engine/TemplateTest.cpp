/*
 * Parses JSON templates, builds object trees from them and checks the problems reported for bad
 * input. Parsing gives either a usable template or a list of errors, each starting with the source
 * name and a pointer into the JSON. References to other templates go through a resolver passed to
 * Parse, and the tests supply one that serves inline texts. Component types must be registered
 * before parsing, because type and field names are checked against the registry.
 */
#include "engine/Template.h"

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
namespace
{

// Has fields of three kinds to fill from JSON, plus a record of what its Awake could see.
struct Mover : Behaviour
{
    float speed = 1.0f;
    std::string label;
    Vector3 target;
    // Not registered as a field; -1 means that Awake has not run.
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

// The target gives two of its three numbers, which is accepted. The child with a "rect" gets a
// RectTransform.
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
    // The message is evaluated just on failure, so front() is not called on the empty error list
    // of a good template.
    ASSERT_TRUE(loaded.value) << loaded.errors.front();
    GameObject& a = loaded.value->Instantiate();
    GameObject& b = loaded.value->Instantiate();
    auto* mover = a.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 3.5f);
    EXPECT_EQ(mover->label, "hero");
    EXPECT_FLOAT_EQ(mover->target.y, 5.0f);
    // Counts direct children, Body and Hud; Head is one level further down.
    EXPECT_EQ(mover->childCountAtAwake, 2) << "Awake runs after the whole tree is built";
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.0f);
    ASSERT_NE(a.transform().Find("Body/Head"), nullptr);
    EXPECT_FALSE(a.transform().Find("Body/Head")->gameObject().activeSelf());
    EXPECT_NE(dynamic_cast<RectTransform*>(a.transform().Find("Hud")), nullptr);

    mover->speed = 9;
    // Each instance owns its values: the change to a does not reach b or the template.
    EXPECT_FLOAT_EQ(b.GetComponent<Mover>()->speed, 3.5f);

    // This overload copies a living object instead of a parsed template, so it gives 9 and not the
    // 3.5 of the JSON.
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
    // Parsing goes on after a problem and reports all four. The fields come in name order, colour
    // before speed, not in the order of the text, and the components come before the children.
    const std::vector<std::string> wanted = {"Templates/X: /components/0/fields/colour",
                                             "Templates/X: /components/0/fields/speed",
                                             "Templates/X: /components/1/type: unknown component type 'Nope'",
                                             "Templates/X: /children/0/transform/position"};
    ASSERT_EQ(loaded.errors.size(), wanted.size());
    // A search limited to position 0 tests whether the error starts with the wanted text, so the
    // rest of the wording may differ.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(loaded.errors[i].rfind(wanted[i], 0), 0u) << loaded.errors[i];
}

// A resolver over inline templates by path.
Template::Resolver Inline(std::map<std::string, std::string> texts)
{
    // Shared ownership keeps the parsed templates alive after this function returns, for as long
    // as the resolver or a copy of it exists.
    auto parsed = std::make_shared<std::map<std::string, std::shared_ptr<const Template>>>();
    for (const auto& [path, text] : texts)
    {
        // No resolver is passed here, so an inline text cannot itself hold a reference. A text
        // that does not parse is left out and later looks like an unknown path.
        auto loaded = Template::Parse(text, "Templates/" + path);
        if (loaded.value)
            (*parsed)[path] = std::make_shared<const Template>(std::move(*loaded.value));
    }
    return [parsed](const std::string& path) -> Template::Reference
    {
        auto it = parsed->find(path);
        // A null template with a message is how a resolver reports failure, and Parse adds that
        // message after the source and pointer.
        if (it == parsed->end())
            return {nullptr, "no template '" + path + "'"};
        return {it->second, {}};
    };
}

// Its rect values are the ones that references below partly replace. Text has an empty rect and
// serves to show that the children come along.
constexpr const char* kRow = R"({
  "name": "Row",
  "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -10],
           "sizeDelta": [-20, 100]},
  "components": [{"type": "Mover", "fields": {"label": "row"}}],
  "children": [{"name": "Text", "rect": {}}]
})";

TEST_F(TemplateTest, AReferenceIsBuiltInItsPlaceWithTheValuesItOverrides)
{
    const auto resolve = Inline({{"UI/Rows/Row", kRow}});
    // The first reference overrides nothing and the second overrides the name, active state, layer
    // and two rect values. The plain object after them shows that references keep their place
    // among the siblings.
    auto loaded = Template::Parse(R"({"name": "Screen", "rect": {}, "children": [
        {"template": "UI/Rows/Row"},
        {"name": "Second", "template": "UI/Rows/Row", "active": false, "layer": 5,
         "rect": {"anchoredPosition": [30, 40], "sizeDelta": [-60, 200]}},
        {"name": "After"}]})",
                                  "Templates/UI/Screen", resolve);
    ASSERT_TRUE(loaded.value) << loaded.errors.front();
    // The tree is Screen, Row and Text, so the levels inside the referenced template count towards
    // the height.
    EXPECT_EQ(loaded.value->height(), 3);
    // The screen itself counts as one and the row it refers to as the second; using the row twice
    // does not lengthen the chain.
    EXPECT_EQ(loaded.value->chainLength(), 2);
    GameObject& screen = loaded.value->Instantiate();

    ASSERT_EQ(screen.transform().childCount(), 3);
    GameObject& first = screen.transform().GetChild(0).gameObject();
    GameObject& second = screen.transform().GetChild(1).gameObject();
    EXPECT_EQ(first.name(), "Row") << "without a name the referenced root keeps its own";
    EXPECT_EQ(second.name(), "Second");
    EXPECT_EQ(screen.transform().GetChild(2).gameObject().name(), "After");
    for (GameObject* row : {&first, &second})
    {
        ASSERT_NE(row->GetComponent<Mover>(), nullptr);
        EXPECT_EQ(row->GetComponent<Mover>()->label, "row");
        EXPECT_NE(row->transform().Find("Text"), nullptr);
    }
    EXPECT_EQ(first.GetComponent<Mover>()->childCountAtAwake, 1) << "hooks wait for the referenced tree";
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(first.layer(), 0);
    EXPECT_EQ(second.layer(), 5);
    // The casts rely on the "rect" in the row template, which gives both roots a RectTransform.
    auto& a = static_cast<RectTransform&>(first.transform());
    auto& b = static_cast<RectTransform&>(second.transform());
    EXPECT_FLOAT_EQ(a.anchoredPosition().y, -10.0f);
    EXPECT_FLOAT_EQ(b.anchoredPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(b.anchoredPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(b.sizeDelta().y, 200.0f);
    // A rect override works value by value: the position and size are replaced, while the anchors
    // and pivot stay as the row has them.
    EXPECT_FLOAT_EQ(b.anchorMin().y, 1.0f) << "values the reference leaves out are the template's";
    EXPECT_FLOAT_EQ(b.pivot().y, 1.0f);
}

TEST_F(TemplateTest, ATemplateMayBeAReferenceAtItsRoot)
{
    // The whole template is one reference with overrides, which makes it a variant of the row: the
    // new name and size apply, and the position of -10 comes from the original.
    auto loaded =
        Template::Parse(R"({"template": "UI/Rows/Row", "name": "Wide", "rect": {"sizeDelta": [0, 300]}})",
                        "Templates/UI/Rows/WideRow", Inline({{"UI/Rows/Row", kRow}}));
    ASSERT_TRUE(loaded.value) << loaded.errors.front();
    GameObject& row = loaded.value->Instantiate();
    EXPECT_EQ(row.name(), "Wide");
    EXPECT_NE(row.GetComponent<Mover>(), nullptr);
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(row.transform()).sizeDelta().y, 300.0f);
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(row.transform()).anchoredPosition().y, -10.0f);
}

TEST_F(TemplateTest, ReferencesThatCannotBeBuiltAreProblemsAtTheirPointer)
{
    // 63 levels of objects, the deepest a reference one level down can take.
    std::string deep = R"({"name": "L"})";
    // Starts from one level and wraps it 62 times, with a depth limit of 64, which gives 63.
    for (int i = 1; i < Template::kMaxDepth - 1; ++i)
        deep = R"({"name": "L", "children": [)" + deep + "]}";
    const auto resolve = Inline({{"UI/Rows/Row", kRow}, {"Deep", deep}});
    struct Case
    {
        const char* text;
        bool withResolver;
        // Null marks a case that must parse without errors.
        const char* wanted;
    };
    // The first case uses a path that exists in the table, so its failure comes from the absent
    // resolver alone. The last two cases mark the limit: one level above Deep gives 1 + 63 = 64
    // and is accepted, two give 65 and are refused. A bad override is reported where it stands in
    // the referring text, not in the row template.
    const Case cases[] = {
        {R"({"children": [{"template": "UI/Rows/Row"}]})", false,
         "Templates/S: /children/0/template: 'UI/Rows/Row' is not looked up here"},
        {R"({"children": [{"template": "UI/Missing"}]})", true,
         "Templates/S: /children/0/template: no template 'UI/Missing'"},
        {R"({"children": [{"template": 5}]})", true,
         "Templates/S: /children/0/template: the path of a template was expected"},
        {R"({"children": [{"template": ""}]})", true,
         "Templates/S: /children/0/template: the path of a template was expected"},
        {R"({"children": [{"template": "UI/Rows/Row", "children": [{"name": "Extra"}]}]})", true,
         "Templates/S: /children/0: a reference to a template holds no components or children"},
        {R"({"children": [{"template": "UI/Rows/Row", "rect": {"pivot": [1]}}]})", true,
         "Templates/S: /children/0/rect/pivot"},
        {R"({"children": [{"template": "Deep"}]})", true, nullptr},
        {R"({"children": [{"children": [{"template": "Deep"}]}]})", true,
         "Templates/S: /children/0/children/0/template: objects nest deeper than 64 levels with 'Deep'"},
    };
    for (const Case& c : cases)
    {
        auto loaded = Template::Parse(c.text, "Templates/S", c.withResolver ? resolve : Template::Resolver{});
        if (!c.wanted)
        {
            EXPECT_TRUE(loaded.value)
                << c.text << ": " << (loaded.errors.empty() ? "" : loaded.errors.front());
            continue;
        }
        EXPECT_FALSE(loaded.value) << c.text;
        // One bad reference must give one error, without further problems that merely follow from
        // it.
        ASSERT_EQ(loaded.errors.size(), 1u) << c.text;
        EXPECT_EQ(loaded.errors[0].rfind(c.wanted, 0), 0u) << loaded.errors[0];
    }
}

} // namespace
} // namespace engine
