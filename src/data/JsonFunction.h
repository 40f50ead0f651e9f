#pragma once

#include "data/JsonFunctionProperty.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class ReferenceCheck;

// A tutorial or opening script: its steps in the order they run. The guide and opening tables
// read one per row from packaged JSON; the tutorial and opening managers run it.
class JsonFunction
{
public:
    std::vector<JsonFunctionProperty> JsonFunctionProperties;

    // Reads a script: an object whose "JsonFunctionProperties" is an array of steps. Members the
    // script does not know are ignored. Throws std::invalid_argument naming the step and member.
    static JsonFunction FromJson(const nlohmann::json& script);
    // Reads the packaged script at a resource path (relative to the assets folder; paths that
    // leave it are refused). Throws std::invalid_argument with what went wrong.
    static JsonFunction Load(std::string_view path);

    // Every mask row and dialogue row that the steps name exists; defects go to the row and column
    // of the table that named the script.
    void CheckReferences(ReferenceCheck& check, int64_t key, std::string_view column) const;
};
