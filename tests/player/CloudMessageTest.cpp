/*
 * Checks the two written forms of a mail, the "@@" separated string and the JSON document, and
 * what reading refuses or repairs in each. Most tests start from the mail GiftMail builds, change
 * a few fields, write it and read it back. The constructor and FromDocument report bad input with
 * invalid_argument, TryParse with an error text, and FromStored by returning nothing.
 */
#include "player/CloudMessage.h"

#include "SnapshotSamples.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using snapshot_samples::Utc;

// A valid mail with one reward. The 250 ms in RegistDate tell the two forms apart: the string form
// drops them and the document keeps them.
CloudMessage GiftMail()
{
    CloudMessage mail;
    mail.Index = 1;
    mail.Type = 0;
    mail.RegistDate = Utc(2024, 3, 7, 16, 5, 9) + std::chrono::milliseconds(250);
    mail.ValidDate = Utc(2024, 4, 7, 4, 0, 0);
    mail.Title = 136;
    mail.Message = 0;
    mail.RewardIndex = std::vector<std::int64_t>{1};
    mail.RewardAmount = std::vector<std::int64_t>{3500};
    return mail;
}

// Compares field by field, so a failure shows which one differs. A field added to CloudMessage has
// to be added here as well, or the round-trip tests will not notice its loss.
void ExpectSameMail(const CloudMessage& a, const CloudMessage& b)
{
    EXPECT_EQ(a.Index, b.Index);
    EXPECT_EQ(a.RegistDate, b.RegistDate);
    EXPECT_EQ(a.ValidDate, b.ValidDate);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.Message, b.Message);
    EXPECT_EQ(a.RequireAdvertisement, b.RequireAdvertisement);
    EXPECT_EQ(a.RewardIndex, b.RewardIndex);
    EXPECT_EQ(a.RewardAmount, b.RewardAmount);
    EXPECT_EQ(a.IsReceived, b.IsReceived);
}

TEST(CloudMessage, WritesTheStringFormAndReadsItBack)
{
    const CloudMessage mail = GiftMail();
    const std::string text = mail.ParseString();
    // The parts are index, type, sent date, end date, title, message, advertisement flag, received
    // flag, reward kinds and amounts. Dates use month/day/year and a 12-hour clock, so 16:05:09
    // becomes 4:05:09 PM.
    EXPECT_EQ(text, "1@@0@@3/7/2024 4:05:09 PM@@4/7/2024 4:00:00 AM@@136@@0@@False@@False@@1@@3500");

    CloudMessage back(text);
    CloudMessage expected = mail;
    expected.RegistDate = Utc(2024, 3, 7, 16, 5, 9); // fractions of a second are not written
    ExpectSameMail(back, expected);
}

TEST(CloudMessage, RewardListsArePresentEmptyOrAbsent)
{
    CloudMessage none = GiftMail();
    none.RewardIndex.reset();
    none.RewardAmount.reset();
    none.Message = 77;
    none.IsReceived = true;
    // Absent lists leave out their separators too, so the text ends after the eighth part.
    EXPECT_EQ(none.ParseString(), "1@@0@@3/7/2024 4:05:09 PM@@4/7/2024 4:00:00 AM@@136@@77@@False@@True");
    CloudMessage readNone(none.ParseString());
    EXPECT_FALSE(readNone.RewardIndex.has_value());
    EXPECT_FALSE(readNone.RewardAmount.has_value());
    EXPECT_EQ(readNone.Message, 77);
    EXPECT_TRUE(readNone.IsReceived);

    CloudMessage empty = GiftMail();
    empty.RewardIndex = std::vector<std::int64_t>{};
    empty.RewardAmount = std::vector<std::int64_t>{};
    // Empty lists keep their separators: the four trailing @ signs make two empty parts. That is
    // what lets a reader tell an empty list from an absent one.
    EXPECT_TRUE(empty.ParseString().ends_with("False@@False@@@@"));
    CloudMessage readEmpty(empty.ParseString());
    EXPECT_EQ(readEmpty.RewardIndex, std::vector<std::int64_t>{});
    EXPECT_EQ(readEmpty.RewardAmount, std::vector<std::int64_t>{});
}

TEST(CloudMessage, ReadsWhatOtherWritersProduced)
{
    struct Case
    {
        const char* text;
        std::int64_t message;
        std::optional<std::vector<std::int64_t>> rewards, amounts;
    };
    // The first case has an empty message part, which reads as 0, and flags in other letter cases.
    const Case cases[] = {
        {"5@@1@@3/7/2024 4:05:09 PM@@3/8/2024 4:05:09 PM@@10@@@@false@@TRUE", 0, std::nullopt, std::nullopt},
        {"5@@1@@3/7/2024 4:05:09 PM@@3/8/2024 4:05:09 PM@@10@@0@@False@@False@@1|2@@5|7", 0,
         std::vector<std::int64_t>{1, 2}, std::vector<std::int64_t>{5, 7}},
        // Parts after the amounts are ignored.
        {"5@@1@@3/7/2024 4:05:09 PM@@3/8/2024 4:05:09 PM@@10@@3@@False@@False@@1@@5@@extra", 3,
         std::vector<std::int64_t>{1}, std::vector<std::int64_t>{5}},
        // Dates an older version wrote in the device's culture.
        {"5@@1@@2024/3/7 下午 04:05:09@@8/3/2024 4:05:09 CH@@10@@0@@False@@False", 0, std::nullopt,
         std::nullopt},
        // A single list cannot be told apart: a mail without rewards.
        {"5@@1@@3/7/2024 4:05:09 PM@@3/8/2024 4:05:09 PM@@10@@0@@False@@False@@1", 0, std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases)
    {
        CloudMessage mail(c.text);
        EXPECT_EQ(mail.Index, 5) << c.text;
        EXPECT_EQ(mail.Type, 1);
        // All cases expect 8 March. In the fourth the date is written day first, as 8/3/2024,
        // where the others have 3/8/2024.
        EXPECT_EQ(mail.ValidDate, Utc(2024, 3, 8, 16, 5, 9));
        EXPECT_EQ(mail.Message, c.message);
        // These are optionals, so an absent list and an empty one do not compare equal.
        EXPECT_EQ(mail.RewardIndex, c.rewards);
        EXPECT_EQ(mail.RewardAmount, c.amounts);
    }
}

TEST(CloudMessage, MalformedTextMakesNoMail)
{
    // After the empty text, each case has one defect: seven parts instead of at least eight, a bad
    // index, a bad date, a bad flag, and an empty item between two bars in a list.
    const char* cases[] = {
        "",
        "1@@0@@3/7/2024 4:05:09 PM@@4/7/2024 4:00:00 AM@@136@@0@@False",
        "x@@0@@3/7/2024 4:05:09 PM@@4/7/2024 4:00:00 AM@@136@@0@@False@@False",
        "1@@0@@someday@@4/7/2024 4:00:00 AM@@136@@0@@False@@False",
        "1@@0@@3/7/2024 4:05:09 PM@@4/7/2024 4:00:00 AM@@136@@0@@maybe@@False",
        "1@@0@@3/7/2024 4:05:09 PM@@4/7/2024 4:00:00 AM@@136@@0@@False@@False@@1||2@@5",
    };
    for (const char* text : cases)
    {
        std::string error;
        EXPECT_FALSE(CloudMessage::TryParse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty());
        // The constructor must refuse the same texts that TryParse reports through its error
        // string.
        EXPECT_THROW(CloudMessage{text}, std::invalid_argument);
    }
}

TEST(CloudMessage, DamagedStoredMailIsDroppedWithAWarning)
{
    std::vector<std::string> warnings;
    auto previous = engine::Log::SetSink(
        [&](engine::Log::Level level, std::string_view message)
        {
            if (level == engine::Log::Level::Warning)
                warnings.emplace_back(message);
        });
    EXPECT_FALSE(CloudMessage::FromStored("12", "12@@0@@garbage").has_value());
    EXPECT_TRUE(CloudMessage::FromStored("1", GiftMail().ParseString()).has_value());
    // The sink refers to the local warnings list, so it is restored before the ASSERT below, which
    // would leave the test early on failure.
    engine::Log::SetSink(std::move(previous));
    ASSERT_EQ(warnings.size(), 1u);
    // The one warning names the key of the dropped mail. The valid mail logs none.
    EXPECT_NE(warnings[0].find("\"12\""), std::string::npos);
}

TEST(CloudMessage, PublicMailDocumentRoundTrips)
{
    CloudMessage mail = GiftMail();
    mail.RequireAdvertisement = true;
    const auto document = mail.ToDocument();
    // The document form writes seven fraction digits, so 250 ms appear as .2500000.
    EXPECT_EQ(document["RegistDate"], "2024-03-07T16:05:09.2500000Z");
    ExpectSameMail(CloudMessage::FromDocument(document), mail);

    // Fields missing from a document are accepted and lists stay absent, but a field that is
    // present must have the right type: the string "9" is not taken as a number.
    auto partial = CloudMessage::FromDocument(engine::OrderedJson::parse(R"({"Index": 9, "Title": 3})"));
    EXPECT_EQ(partial.Index, 9);
    EXPECT_FALSE(partial.RewardIndex.has_value());
    EXPECT_THROW(CloudMessage::FromDocument(engine::OrderedJson::parse(R"({"Index": "9"})")),
                 std::invalid_argument);
}

// List items have the range of single numbers: above INT64_MAX is refused, never wrapped.
TEST(CloudMessage, RewardListItemsBeyondSixtyFourBitsAreRefused)
{
    // The largest 64-bit signed value is still accepted, so the refusals below start exactly one
    // above it.
    const auto fine =
        CloudMessage::FromDocument(engine::OrderedJson::parse(R"({"Index": 9223372036854775807})"));
    EXPECT_EQ(fine.Index, INT64_MAX);
    // Converted without a check, 18446744073709551615 would turn into -1. It stands second in its
    // list, so items after the first are checked as well.
    for (const char* document : {R"({"Index": 1, "RewardAmount": [9223372036854775808]})",
                                 R"({"Index": 1, "RewardIndex": [1, 18446744073709551615]})"})
    {
        try
        {
            (void)CloudMessage::FromDocument(engine::OrderedJson::parse(document));
            // Reached only if no exception was thrown, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << document;
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_NE(std::string(e.what()).find("an array of integers"), std::string::npos) << e.what();
        }
    }
}

// A mail from the server is checked when it is read: what a grant or the read layer would trip
// over is refused, and rewards beyond the read layer's slots are dropped with a warning.
TEST(CloudMessage, OutsideMailIsCheckedWhenRead)
{
    // Forty rewards of kind 1 with amounts 1 to 40. Because the amounts count up, the last one
    // kept shows where the list was cut.
    const std::string rewards40 = []
    {
        std::string types, amounts;
        for (int i = 0; i < 40; ++i)
        {
            types += (i ? "," : "") + std::string("1");
            amounts += (i ? "," : "") + std::to_string(i + 1);
        }
        return R"({"Index": 7, "Title": 3, "RewardIndex": [)" + types + R"(], "RewardAmount": [)" + amounts +
               "]}";
    }();
    // A title of 100 KiB, which must be refused for being text instead of a number.
    const std::string hugeTitle = R"({"Index": 7, "Title": ")" + std::string(100 * 1024, 'x') + R"("})";
    struct Case
    {
        std::string document;
        const char* refusal; // empty: read
    };
    // Limits are tried on both sides where a kind has its own: kinds 12 and 8 are read at 10000,
    // and kind 12 is refused at 10001. Kind 1 is refused at 10000001, one above its limit.
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold exactly.
    const Case cases[] = {
        {rewards40, ""},
        {R"({"Index": 7, "RewardIndex": [1, 0], "RewardAmount": [5]})", "2 reward kinds but 1 amounts"},
        {R"({"Index": 7, "RewardIndex": [1]})", "1 reward kinds but 0 amounts"},
        {R"({"Index": 7, "RewardIndex": [99], "RewardAmount": [5]})", "which a mail does not pay"},
        {R"({"Index": 7, "RewardIndex": [-1], "RewardAmount": [5]})", "which a mail does not pay"},
        {R"({"Index": 7, "RewardIndex": [1], "RewardAmount": [-5]})", "outside 0 to"},
        {R"({"Index": 7, "RewardIndex": [1], "RewardAmount": [9007199254740993]})", "outside 0 to"},
        {hugeTitle, "expected an integer"},
        // Each kind to what it drives: one flying icon or one dungeon run per key would be too many.
        {R"({"Index": 7, "RewardIndex": [12, 8], "RewardAmount": [10000, 10000]})", ""},
        {R"({"Index": 7, "RewardIndex": [12], "RewardAmount": [10001]})", "outside 0 to 10000 for kind 12"},
        {R"({"Index": 7, "RewardIndex": [8], "RewardAmount": [1000000]})", "outside 0 to 10000 for kind 8"},
        {R"({"Index": 7, "RewardIndex": [1], "RewardAmount": [10000001]})",
         "outside 0 to 10000000 for kind 1"},
        {R"({"Index": 7, "RewardIndex": [17], "RewardAmount": [2]})", "outside 0 to 1 for kind 17"},
        {R"({"Index": 7, "RewardIndex": [20], "RewardAmount": [201]})", "outside 0 to 200 for kind 20"},
        {R"({"Index": 7, "Type": 2})", "the mail type is 2, not 0 or 1"},
        {R"({"Index": 7, "RegistDate": "2024-03-07T16:05:09Z", "ValidDate": "2024-03-07T16:05:08Z"})",
         "its validity ends (2024-03-07T16:05:08.0000000Z) before it was sent"},
    };
    for (const Case& c : cases)
    {
        const auto document = engine::OrderedJson::parse(c.document);
        // A case without a refusal text only has to be read. The forty rewards are the exception
        // and go on to the check of what was kept.
        if (std::string(c.refusal).empty() && c.document != rewards40)
        {
            EXPECT_NO_THROW((void)CloudMessage::FromDocument(document)) << c.document;
            continue;
        }
        if (std::string(c.refusal).empty())
        {
            const CloudMessage mail = CloudMessage::FromDocument(document);
            ASSERT_EQ(mail.RewardIndex->size(), CloudMessage::kMaxRewards);
            EXPECT_EQ(mail.RewardAmount->size(), CloudMessage::kMaxRewards);
            // An amount of 8 at the end means the first eight rewards were kept and the later ones
            // dropped.
            EXPECT_EQ(mail.RewardAmount->back(), 8);
            continue;
        }
        try
        {
            (void)CloudMessage::FromDocument(document);
            ADD_FAILURE() << c.refusal;
        }
        catch (const std::invalid_argument& e)
        {
            // Only a part of the message is compared, so its wording around that part may change.
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
    // The stored form is checked the same way: a damaged mail is dropped, not indexed past its end.
    CloudMessage mismatched = GiftMail();
    // The mail now has one kind but two amounts, written as "1@@3500|5". Both lists are readable,
    // so the refusal comes from comparing their lengths.
    mismatched.RewardAmount->push_back(5);
    EXPECT_FALSE(CloudMessage::FromStored("1", mismatched.ParseString()).has_value());
}

} // namespace
