/*
 * Reads one script step from JSON and converts its loosely typed argument to what its method
 * needs. FromJson settles the method first, because the method decides whether an argument must be
 * there and which reader tests it. The step keeps the argument as it came, and the readers convert
 * it anew at each call. A malformed step throws std::invalid_argument, which
 * JsonFunction::FromJson catches to add the step number.
 */
#include "data/JsonFunctionProperty.h"

#include "core/Culture.h"
#include "engine/JsonText.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace
{

constexpr std::array<std::pair<std::string_view, eSequenceConfigure>, 2> SequenceNames = {{
    {"Async", eSequenceConfigure::Async},
    {"Await", eSequenceConfigure::Await},
}};

// A new method needs its entry here with the array size raised, and, if it takes an argument, a
// case in NeedsArgument and one in the switch of FromJson.
constexpr std::array<std::pair<std::string_view, eMethodConfigure>, 8> MethodNames = {{
    {"SetGuideMask", eMethodConfigure::SetGuideMask},
    {"Dialogue", eMethodConfigure::Dialogue},
    {"Wait", eMethodConfigure::Wait},
    {"CloseUIMask", eMethodConfigure::CloseUIMask},
    {"CloseDialogue", eMethodConfigure::CloseDialogue},
    {"SetPosition", eMethodConfigure::SetPosition},
    {"ActiveTimeFlow", eMethodConfigure::ActiveTimeFlow},
    {"ClosePopupUI", eMethodConfigure::ClosePopupUI},
}};

[[noreturn]] void Fail(std::string_view member, const std::string& message)
{
    throw std::invalid_argument(fmt::format("\"{}\": {}", member, message));
}

// An enumeration member given by its number or its name.
template <typename E, size_t N>
E ReadEnum(const nlohmann::json& step, std::string_view member,
           const std::array<std::pair<std::string_view, E>, N>& names)
{
    // A number is matched against the listed members' values and a text against their names, with
    // upper and lower case kept apart. A number that is in no entry is refused, so no unlisted
    // value gets cast into the enumeration.
    const auto found = step.find(member);
    if (found == step.end())
        Fail(member, "missing");
    if (found->is_number_integer())
    {
        const auto value = found->get<int64_t>();
        for (const auto& [name, member_value] : names)
        {
            if (static_cast<int64_t>(member_value) == value)
                return member_value;
        }
        Fail(member, fmt::format("{} is no member of its enumeration", value));
    }
    if (found->is_string())
    {
        const auto& text = found->get_ref<const std::string&>();
        for (const auto& [name, member_value] : names)
        {
            if (name == text)
                return member_value;
        }
        Fail(member, fmt::format("\"{}\" is no member of its enumeration", text));
    }
    // Reached by other JSON types, including a number with a fraction part such as 1.0, which the
    // library does not count as an integer.
    Fail(member, fmt::format("expected a member's number or name, found {}", found->dump()));
}

bool NeedsArgument(eMethodConfigure method)
{
    switch (method)
    {
    case eMethodConfigure::SetGuideMask:
    case eMethodConfigure::Dialogue:
    case eMethodConfigure::Wait:
    case eMethodConfigure::SetPosition:
    case eMethodConfigure::ActiveTimeFlow:
        return true;
    default:
        return false;
    }
}

float ReadCoordinate(const nlohmann::json& position, std::string_view axis)
{
    const auto found = position.find(axis);
    if (found == position.end() || !found->is_number())
        Fail("Variable", fmt::format("the position needs the number \"{}\"", axis));
    return found->get<float>();
}

} // namespace

std::string JsonFunctionProperty::VariableText() const
{
    // A text is returned without its quotes, since dump would add them. The number 5 and the text
    // "5" therefore both give 5, and the readers below accept either form.
    return Variable.is_string() ? Variable.get<std::string>() : Variable.dump();
}

int32_t JsonFunctionProperty::IntVariable() const
{
    const std::string text = VariableText();
    const auto value = Culture::ParseInt(text);
    if (!value)
        Fail("Variable", fmt::format("{} is not a whole number", text));
    return *value;
}

double JsonFunctionProperty::SecondsVariable() const
{
    const std::string text = VariableText();
    const auto value = Culture::ParseDouble(text);
    // Written as not at least 0 so that NaN, which fails every comparison, is refused too. Both 0
    // and 86400 pass.
    if (!value || !(*value >= 0) || *value > 86400)
        Fail("Variable", fmt::format("{} is not a number of seconds from 0 to a day", text));
    return *value;
}

bool JsonFunctionProperty::BoolVariable() const
{
    const std::string text = VariableText();
    const auto value = Culture::ParseBool(text);
    if (!value)
        Fail("Variable", fmt::format("{} is neither True nor False", text));
    return *value;
}

SetAnchorPositionStructure JsonFunctionProperty::PositionVariable() const
{
    // The argument may be an object or a text that holds one. Working on a copy leaves Variable as
    // it was loaded, and the iterators below point into this copy, so it must last until the
    // result is built.
    nlohmann::json argument = Variable;
    if (Variable.is_string())
    {
        auto parsed = engine::JsonText::Parse(Variable.get<std::string>(), "Variable");
        if (!parsed.Ok())
            Fail("Variable", "the text holds no JSON object");
        argument = std::move(parsed.value);
    }
    if (!argument.is_object())
        Fail("Variable", "expected an object with \"TargetPath\" and \"Position\"");
    const auto path = argument.find("TargetPath");
    // The order matters: get_ref throws the library's own type error on a value that is not a
    // text, which the handlers for std::invalid_argument would not catch.
    if (path == argument.end() || !path->is_string() || path->get_ref<const std::string&>().empty())
        Fail("Variable", "\"TargetPath\" must be a path text");
    const auto position = argument.find("Position");
    if (position == argument.end() || !position->is_object())
        Fail("Variable", "\"Position\" must be an object with \"X\" and \"Y\"");
    return SetAnchorPositionStructure(
        path->get<std::string>(),
        engine::Vector2(ReadCoordinate(*position, "X"), ReadCoordinate(*position, "Y")));
}

JsonFunctionProperty JsonFunctionProperty::FromJson(const nlohmann::json& step)
{
    if (!step.is_object())
        throw std::invalid_argument("a step must be an object");
    JsonFunctionProperty property;
    property.SequenceConfigure = ReadEnum(step, "SequenceConfigure", SequenceNames);
    property.MethodConfigure = ReadEnum(step, "MethodConfigure", MethodNames);
    const auto variable = step.find("Variable");
    // An argument is stored even for a method that needs none, such as CloseDialogue, and is then
    // not tested. It may be absent for those methods alone.
    if (variable != step.end())
        property.Variable = *variable;
    else if (NeedsArgument(property.MethodConfigure))
        Fail("Variable", "missing; this kind of step needs an argument");
    const auto invoked = step.find("IsInvokeEvent");
    // When the member is absent, the property keeps its initial value. Texts and numbers such as
    // "true" or 1 are refused.
    if (invoked != step.end())
    {
        if (!invoked->is_boolean())
            Fail("IsInvokeEvent", fmt::format("expected true or false, found {}", invoked->dump()));
        property.IsInvokeEvent = invoked->get<bool>();
    }
    // Read the argument once so that a malformed one stops the load instead of a running script.
    switch (property.MethodConfigure)
    {
    // The results are dropped here; the calls matter for the exception they throw on a bad
    // argument. The reader chosen for a method should be the one used when the step runs, or a bad
    // argument could get past the load.
    case eMethodConfigure::SetGuideMask:
    case eMethodConfigure::Dialogue:
        property.IntVariable();
        break;
    case eMethodConfigure::Wait:
        property.SecondsVariable();
        break;
    case eMethodConfigure::SetPosition:
        property.PositionVariable();
        break;
    case eMethodConfigure::ActiveTimeFlow:
        property.BoolVariable();
        break;
    default:
        break;
    }
    return property;
}
