/*
 * Loads a script from packaged JSON into a list of steps and tests the rows those steps name. Load
 * reads the file and passes it to FromJson, which builds the steps in array order. An error gains
 * context on its way out: the step number in FromJson, then the file in Load. CheckReferences runs
 * later, when the tables it looks into have been loaded.
 */
#include "data/JsonFunction.h"

#include "data/DialogueTable.h"
#include "data/UIMaskTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"
#include "engine/Resources.h"

#include <fmt/format.h>
#include <stdexcept>

JsonFunction JsonFunction::FromJson(const nlohmann::json& script)
{
    if (!script.is_object())
        throw std::invalid_argument("a script must be an object");
    const auto steps = script.find("JsonFunctionProperties");
    if (steps == script.end() || !steps->is_array())
        throw std::invalid_argument("\"JsonFunctionProperties\" must be an array of steps");
    JsonFunction function;
    function.JsonFunctionProperties.reserve(steps->size());
    for (size_t i = 0; i < steps->size(); ++i)
    {
        try
        {
            function.JsonFunctionProperties.push_back(JsonFunctionProperty::FromJson((*steps)[i]));
        }
        catch (const std::invalid_argument& e)
        {
            // Steps count from 0, here and in CheckReferences, so "step 2" is the third entry of
            // the array. One bad step refuses the whole script.
            throw std::invalid_argument(fmt::format("step {}: {}", i, e.what()));
        }
    }
    return function;
}

JsonFunction JsonFunction::Load(std::string_view path)
{
    if (path.empty())
        throw std::invalid_argument("no script path");
    const auto json = engine::Resources::LoadJson(path);
    if (!json)
        throw std::invalid_argument(json.message);
    try
    {
        return FromJson(json.value);
    }
    catch (const std::invalid_argument& e)
    {
        throw std::invalid_argument(fmt::format("script {}: {}", json.file, e.what()));
    }
}

void JsonFunction::CheckReferences(ReferenceCheck& check, int64_t key, std::string_view column) const
{
    // Either pointer is null when its table is not loaded, and the steps that name its rows are
    // then passed over.
    const auto* masks = DataManager::Find<UIMaskTable>();
    const auto* dialogues = DataManager::Find<DialogueTable>();
    for (size_t i = 0; i < JsonFunctionProperties.size(); ++i)
    {
        const JsonFunctionProperty& step = JsonFunctionProperties[i];
        // The method is compared first because IntVariable throws for an argument that is not a
        // whole number, such as a position. For the two kinds tested here,
        // JsonFunctionProperty::FromJson has already read the number once.
        if (step.MethodConfigure == eMethodConfigure::SetGuideMask && masks &&
            !masks->Item(step.IntVariable()))
            check.Fail(key, column,
                       fmt::format("step {} highlights mask row {}, which UIMaskTable lacks", i,
                                   step.IntVariable()));
        if (step.MethodConfigure == eMethodConfigure::Dialogue && dialogues &&
            !dialogues->Contains(step.IntVariable()))
            check.Fail(key, column,
                       fmt::format("step {} shows dialogue row {}, which DialogueTable lacks", i,
                                   step.IntVariable()));
    }
}
