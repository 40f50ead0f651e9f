/*
 * Reads named members out of a JSON object with strict types. A good document shows the values and
 * that undeclared members do no harm; the table of bad ones shows that a missing, mistyped or
 * out-of-range member throws JsonMemberError with the member's name. A document that is not an
 * object is refused when the reader is built.
 */
#include "data/loader/JsonMemberReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

TEST(JsonMemberReader, ReadsDeclaredMembersAndIgnoresTheRest)
{
    const auto document = nlohmann::json::parse(R"({"_count": 4, "_time": 0.5, "_speed": 3, "_keys": [1, 2],
                                                    "_notDeclared": "anything"})");
    const JsonMemberReader reader(document);
    EXPECT_EQ(reader.Int("_count"), 4);
    EXPECT_FLOAT_EQ(reader.Float("_time"), 0.5f);
    EXPECT_FLOAT_EQ(reader.Float("_speed"), 3.0f) << "an integer is a number too";
    EXPECT_EQ(reader.IntArray("_keys"), (std::vector<int32_t>{1, 2}));
}

TEST(JsonMemberReader, MissingOrMistypedMembersNameTheMember)
{
    struct Case
    {
        const char* document;
        const char* kind;
        const char* message;
    };
    // An int must be written as an integer, so even 1.0 is refused, and 3000000000 is above the
    // 32-bit limit of 2147483647. 1e300 fits a double but not a float. Array items count from 0,
    // so 2.5 in [1, 2.5] is item 1.
    const Case cases[] = {
        {R"({})", "int", "member \"_m\" is missing"},
        {R"({"_m": 1.5})", "int", "member \"_m\" must be a 32-bit integer, not 1.5"},
        {R"({"_m": 1.0})", "int", "must be a 32-bit integer"},
        {R"({"_m": "3"})", "int", "must be a 32-bit integer, not \"3\""},
        {R"({"_m": 3000000000})", "int", "must be a 32-bit integer"},
        {R"({"_m": true})", "float", "member \"_m\" must be a number, not true"},
        {R"({"_m": null})", "float", "must be a number"},
        {R"({"_m": 1e300})", "float", "out of the range of a 32-bit real"},
        {R"({"_m": 7})", "array", "must be an array of integers, not 7"},
        {R"({"_m": [1, 2.5]})", "array", "member \"_m\" item 1 must be a 32-bit integer, not 2.5"},
    };
    for (const Case& c : cases)
    {
        const auto document = nlohmann::json::parse(c.document);
        const JsonMemberReader reader(document);
        try
        {
            // Comparing through string_view compares the characters; two const char pointers would
            // be compared by address.
            if (std::string_view(c.kind) == "int")
                reader.Int("_m");
            else if (std::string_view(c.kind) == "float")
                reader.Float("_m");
            else
                reader.IntArray("_m");
            // Reached only when the read returned without throwing.
            ADD_FAILURE() << c.document << " was accepted";
        }
        catch (const JsonMemberError& e)
        {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.document;
        }
    }
}

TEST(JsonMemberReader, ADocumentIsAnObject)
{
    const auto array = nlohmann::json::parse("[1, 2]");
    EXPECT_THROW(JsonMemberReader{array}, JsonMemberError);
}

} // namespace
