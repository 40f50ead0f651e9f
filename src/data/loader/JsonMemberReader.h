#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads the declared members of a script document (a JSON object) into typed fields. Every member
// asked for is required; members nobody asks for are ignored. A missing member or one of the
// wrong type throws JsonMemberError naming the member, so a bad script fails its table's load.
class JsonMemberReader
{
public:
    // Throws JsonMemberError when `document` is not an object.
    explicit JsonMemberReader(const nlohmann::json& document);

    // A JSON integer within 32 bits (1.0 is not an integer).
    int32_t Int(std::string_view member) const;
    // Any JSON number, as a 32-bit real.
    float Float(std::string_view member) const;
    // An array of JSON integers within 32 bits.
    std::vector<int32_t> IntArray(std::string_view member) const;

private:
    const nlohmann::json& Member(std::string_view member) const;

    const nlohmann::json& _document;
};

class JsonMemberError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
