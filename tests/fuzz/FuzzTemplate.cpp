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

void LoadTemplate(std::string_view input)
{
    const auto loaded = engine::Template::Parse(input, "Templates/Fuzz");
    if (!loaded.value)
        return;
    // A checked template must build without failing.
    engine::Engine engine(std::make_unique<engine::ManualClock>(1.0 / 60.0));
    engine::GameObject& object = loaded.value->Instantiate();
    (void)engine::Template::Serialize(object);
    engine.RunFrames(1);
}

} // namespace

int main(int argc, char** argv)
{
    engine::ComponentRegistry::RegisterEngineComponents();
    const auto words = fuzz::JsonWords(
        {"\"name\": ", "\"active\": false", "\"layer\": ", "\"children\": [", "\"components\": [",
         R"({"type": "BoxCollider2D", "fields": {"size": [1, 2], "isTrigger": true}})",
         R"({"type": "CircleCollider2D", "enabled": false})", R"("transform": {"position": [1, 2, 3]})",
         R"("rect": {"pivot": [0.5, 0.5], "sizeDelta": [10, 10]})", "99999999999", "\"\\ud800\"", "1.5",
         "-0"});
    return fuzz::RunFuzzer(argc, argv, "fuzz_template", words, LoadTemplate);
}
