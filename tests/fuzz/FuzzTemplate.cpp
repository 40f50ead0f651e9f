// The object-template loader: parse, check and build whatever a template file holds.
#include "FuzzDriver.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Every reference names one small template (itself a reference at its root, so chains are tried).
engine::Template::Reference Resolve(const std::string&)
{
    // Built once on the first call and shared by later ones. The requested name is ignored, so any
    // reference in an input resolves to Row, whose own root refers to Leaf.
    static const auto row = []
    {
        auto leaf = engine::Template::Parse(R"({"name": "Row", "rect": {}, "children": [{"name": "Text"}]})",
                                            "Templates/Leaf");
        auto leafValue = std::make_shared<const engine::Template>(std::move(*leaf.value));
        // The resolver answers with the Leaf parsed above, so Leaf has to exist before Row is
        // parsed.
        auto row = engine::Template::Parse(R"({"template": "Leaf", "active": false})", "Templates/Row",
                                           [leafValue](const std::string&) {
                                               return engine::Template::Reference{leafValue, {}};
                                           });
        return std::make_shared<const engine::Template>(std::move(*row.value));
    }();
    return {row, {}};
}

// A template that Parse refuses is a normal outcome and ends here. Once it is accepted, building
// it, serializing it and running a frame must not throw, since nothing is caught.
void LoadTemplate(std::string_view input)
{
    const auto loaded = engine::Template::Parse(input, "Templates/Fuzz", &Resolve);
    if (!loaded.value)
        return;
    // A checked template must build without failing.
    engine::Engine engine(std::make_unique<engine::ManualClock>(1.0 / 60.0));
    // The engine is created first and is local, so each accepted input is built in a new one.
    engine::GameObject& object = loaded.value->Instantiate();
    (void)engine::Template::Serialize(object);
    engine.RunFrames(1);
}

} // namespace

int main(int argc, char** argv)
{
    // Component types are registered before the first input is parsed, because the words below
    // name some of them, such as BoxCollider2D.
    engine::ComponentRegistry::RegisterEngineComponents();
    const auto words = fuzz::JsonWords(
        {"\"name\": ", "\"active\": false", "\"layer\": ", "\"children\": [", "\"components\": [",
         R"({"type": "BoxCollider2D", "fields": {"size": [1, 2], "isTrigger": true}})",
         R"({"type": "CircleCollider2D", "enabled": false})", R"("transform": {"position": [1, 2, 3]})",
         R"("rect": {"pivot": [0.5, 0.5], "sizeDelta": [10, 10]})", "99999999999", "\"\\ud800\"", "1.5", "-0",
         R"("template": "Row")", R"({"template": "Row", "rect": {"sizeDelta": [1, 2]}})"});
    return fuzz::RunFuzzer(argc, argv, "fuzz_template", words, LoadTemplate);
}
