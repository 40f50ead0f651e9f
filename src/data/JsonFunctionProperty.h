#pragma once

#include "core/Enums.h"
#include "data/SetAnchorPositionStructure.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One step of a tutorial or opening script, as read from its JSON text. Steps are checked when
// the script loads, so the typed readers of the argument below do not fail on shipped scripts.
struct JsonFunctionProperty
{
    eSequenceConfigure SequenceConfigure = eSequenceConfigure::Async;
    eMethodConfigure MethodConfigure = eMethodConfigure::CloseUIMask;
    // The step's argument; every kind reads it through its text form.
    nlohmann::json Variable;
    // Set when the step has finished; cleared each time it starts.
    bool IsInvokeEvent = false;

    // The text form of the argument: a text as it stands, any other value as JSON.
    std::string VariableText() const;
    // The argument of SetGuideMask (a mask row) and Dialogue (a dialogue row).
    int32_t IntVariable() const;
    // The argument of Wait, in seconds.
    double SecondsVariable() const;
    // The argument of ActiveTimeFlow.
    bool BoolVariable() const;
    // The argument of SetPosition, given as an object or as a text holding the object.
    SetAnchorPositionStructure PositionVariable() const;

    // Reads one step; throws std::invalid_argument naming the member at fault.
    static JsonFunctionProperty FromJson(const nlohmann::json& step);
};
