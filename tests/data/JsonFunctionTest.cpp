/*
 * Turns JSON scripts into lists of steps and checks both the values read and the exact complaints.
 * A step names its sequence and method by number or name, and its argument stays raw JSON until a
 * typed accessor such as IntVariable reads it. The argument is nevertheless judged during
 * FromJson, so a bad one stops the load. Load adds the file side: it refuses paths that leave the
 * assets folder and reports unreadable files with the same exception type, std::invalid_argument.
 */
#include "data/JsonFunction.h"

#include "TableFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

// Gives the message of the std::invalid_argument that FromJson throws. Other exceptions, among
// them a parse error in the script text itself, pass through and fail the test, so scripts handed
// in must be valid JSON.
std::string ErrorOf(std::string_view script)
{
    try
    {
        JsonFunction::FromJson(nlohmann::json::parse(script));
    }
    catch (const std::invalid_argument& e)
    {
        return e.what();
    }
    // A marker no expected message equals, so a script that is wrongly accepted shows up in the
    // comparison.
    return "<no error>";
}

TEST(JsonFunction, StepsReadWithNumbersOrNamesAndTheirArguments)
{
    // The five steps mix numbers and names for the enumerations and give arguments as a number, as
    // text and as JSON inside text. Unknown members are present both in a step and beside the
    // list.
    const JsonFunction function = JsonFunction::FromJson(nlohmann::json::parse(R"({
        "JsonFunctionProperties": [
            {"SequenceConfigure": 1, "MethodConfigure": "Dialogue", "Variable": 12},
            {"SequenceConfigure": "Async", "MethodConfigure": 2, "Variable": "1.5", "IsInvokeEvent": true},
            {"SequenceConfigure": "Await", "MethodConfigure": "SetPosition",
             "Variable": "{\"TargetPath\": \"UMainUI/Menu\", \"Position\": {\"X\": 4, \"Y\": -2.5}}"},
            {"SequenceConfigure": "Await", "MethodConfigure": "ActiveTimeFlow", "Variable": "FALSE"},
            {"SequenceConfigure": "Await", "MethodConfigure": "CloseUIMask", "Note": "members we do not know are ignored"}
        ],
        "Author": "ignored as well"
    })"));
    const auto& steps = function.JsonFunctionProperties;
    ASSERT_EQ(steps.size(), 5u);
    // The number 1 and the name Await select the same member.
    EXPECT_EQ(steps[0].SequenceConfigure, eSequenceConfigure::Await);
    EXPECT_EQ(steps[0].MethodConfigure, eMethodConfigure::Dialogue);
    EXPECT_EQ(steps[0].IntVariable(), 12);
    EXPECT_FALSE(steps[0].IsInvokeEvent);
    EXPECT_EQ(steps[1].MethodConfigure, eMethodConfigure::Wait);
    // The argument is the text "1.5", so the accessor has to take numbers written as strings as
    // well as JSON numbers.
    EXPECT_DOUBLE_EQ(steps[1].SecondsVariable(), 1.5);
    EXPECT_TRUE(steps[1].IsInvokeEvent);
    // This argument is a string that itself holds a JSON object, so it is parsed a second time to
    // get at the path and the coordinates.
    const SetAnchorPositionStructure position = steps[2].PositionVariable();
    EXPECT_EQ(position.TargetPath, "UMainUI/Menu");
    EXPECT_FLOAT_EQ(position.Position.x, 4.0f);
    EXPECT_FLOAT_EQ(position.Position.y, -2.5f);
    // The text is FALSE in capitals; letter case does not count.
    EXPECT_FALSE(steps[3].BoolVariable());
    EXPECT_EQ(steps[4].MethodConfigure, eMethodConfigure::CloseUIMask);
    // CloseUIMask takes no argument, so a missing Variable is accepted and left null. For Dialogue
    // the same gap is an error.
    EXPECT_TRUE(steps[4].Variable.is_null());
    EXPECT_TRUE(JsonFunction::FromJson(nlohmann::json::parse(R"({"JsonFunctionProperties": []})"))
                    .JsonFunctionProperties.empty());
}

TEST(JsonFunction, MalformedStepsStopTheLoadNamingTheStepAndMember)
{
    struct Case
    {
        std::string_view script;
        std::string_view error;
    };
    // Messages count steps from 0. In the case with two steps the first is good, so the complaint
    // must name step 1. Later cases show that the method decides what Variable may be: 74.5 is
    // refused where a row number is needed, -1 where seconds are, and "yes" where True or False
    // is.
    const Case cases[] = {
        {R"([1, 2])", "a script must be an object"},
        {R"({"Steps": []})", "\"JsonFunctionProperties\" must be an array of steps"},
        {R"({"JsonFunctionProperties": [7]})", "step 0: a step must be an object"},
        {R"({"JsonFunctionProperties": [{"MethodConfigure": 3}]})", "step 0: \"SequenceConfigure\": missing"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 0, "MethodConfigure": 3},
                                        {"SequenceConfigure": 2, "MethodConfigure": 3}]})",
         "step 1: \"SequenceConfigure\": 2 is no member of its enumeration"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 0, "MethodConfigure": "Talk"}]})",
         "step 0: \"MethodConfigure\": \"Talk\" is no member of its enumeration"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 0, "MethodConfigure": 8}]})",
         "step 0: \"MethodConfigure\": 8 is no member of its enumeration"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 0.5, "MethodConfigure": 3}]})",
         "step 0: \"SequenceConfigure\": expected a member's number or name, found 0.5"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": "Dialogue"}]})",
         "step 0: \"Variable\": missing; this kind of step needs an argument"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 0, "Variable": 74.5}]})",
         "step 0: \"Variable\": 74.5 is not a whole number"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 2, "Variable": "soon"}]})",
         "step 0: \"Variable\": soon is not a number of seconds from 0 to a day"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 2, "Variable": -1}]})",
         "step 0: \"Variable\": -1 is not a number of seconds from 0 to a day"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 6, "Variable": "yes"}]})",
         "step 0: \"Variable\": yes is neither True nor False"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 5,
                                         "Variable": {"TargetPath": "A/B"}}]})",
         "step 0: \"Variable\": \"Position\" must be an object with \"X\" and \"Y\""},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 5, "Variable": "{oops"}]})",
         "step 0: \"Variable\": the text holds no JSON object"},
        {R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 3, "IsInvokeEvent": "true"}]})",
         "step 0: \"IsInvokeEvent\": expected true or false, found \"true\""},
    };
    // Compares the whole message, not a part of it, so a change of wording in the parser has to be
    // made here too.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.script), c.error) << c.script;
}

TEST(JsonFunction, ScriptsLoadOnlyFromInsideTheAssetsFolder)
{
    data_test::TableFolder folder;
    folder.File("Database/Json/Guide/Guide_01.json",
                R"({"JsonFunctionProperties": [{"SequenceConfigure": 1, "MethodConfigure": 4}]})");
    // The text ends inside the array, which makes the file present but not parsable.
    folder.File("Database/Json/Broken.json", R"({"JsonFunctionProperties": [)");
    // The path leaves off the .json ending that the file has on disk.
    EXPECT_EQ(JsonFunction::Load("Database/Json/Guide/Guide_01").JsonFunctionProperties.size(), 1u);

    struct Case
    {
        std::string_view path;
        std::string_view error;
    };
    // The first path is refused for its '..' part before the question of whether such a file
    // exists matters. The last three are not about leaving the folder: an absent file, broken JSON
    // and no path.
    const Case cases[] = {
        {"../Database/Json/Guide/Guide_01", "contains '..'"},
        {"Database/../../outside", "contains '..'"},
        {"/etc/passwd", "is absolute"},
        {"Database/Json/Guide/Guide_99", "not found"},
        {"Database/Json/Broken", "invalid JSON"},
        {"", "no script path"},
    };
    for (const Case& c : cases)
    {
        try
        {
            // Broken JSON must arrive here as std::invalid_argument too; an exception of another
            // type would escape the catch and fail the test.
            JsonFunction::Load(c.path);
            ADD_FAILURE() << c.path << " loaded";
        }
        catch (const std::invalid_argument& e)
        {
            // Only a part of the message is looked for, unlike the step errors above, which are
            // compared whole.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.path << ": " << e.what();
        }
    }
}

} // namespace
