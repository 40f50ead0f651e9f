// The save document decoder and the mail readers on whatever a stored document holds.
#include "FuzzDriver.h"
#include "engine/JsonText.h"
#include "player/CloudMessage.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// Exceptions that leave this function are findings for the driver, so only expected refusals are
// caught.
void ReadSave(std::string_view input)
{
    // A fixed current time keeps the result dependent on the input alone.
    const DateTime now = *SnapshotDocument::ParseDateText("2024-03-07T16:05:09.0000000Z");
    (void)engine::JsonText::Parse(input, "Fuzz.json");
    // The last argument turns parse exceptions off, and text that is not JSON comes back as a
    // discarded value.
    const auto document = SnapshotDocument::Json::parse(input, nullptr, false);
    if (!document.is_discarded())
    {
        const auto result = SnapshotDocument::Read(document, now);
        (void)result.ErrorText();
        // What was read writes back and reads again the same way.
        if (result.Ok() && !SnapshotDocument::Read(SnapshotDocument::Write(*result.Data), now).Ok())
            throw std::logic_error("a document that was read does not read back after writing");
        // invalid_argument is how the mail reader refuses a document. Any other exception type
        // escapes.
        try
        {
            (void)CloudMessage::FromDocument(document);
        }
        catch (const std::invalid_argument&)
        {
        }
    }
    // The "@@" mail text is not JSON, so it is tried on every input, outside the check above.
    std::string error;
    (void)CloudMessage::TryParse(input, error);
}

} // namespace

int main(int argc, char** argv)
{
    // Several numbers sit just past a limit: 9223372036854775808 is INT64_MAX + 1, and 3.5e38 is
    // above the largest float.
    const auto words = fuzz::JsonWords(
        {"\"Gold\": ", "\"PlayerTotalTime\": ", "\"RewardAmount\": [", "1e300", "\"NaN\"", "\"Infinity\"",
         "18446744073709551615", "9223372036854775808", "-1", "\"2024-03-07T16:05:09.0000000Z\"",
         "\"TraitArray\": [", "\"SkillLevelDictionary\": {", "|", "3.5e38", "@@"});
    return fuzz::RunFuzzer(argc, argv, "fuzz_save", words, ReadSave);
}
