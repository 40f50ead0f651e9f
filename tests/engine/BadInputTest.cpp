// Damaged outside files give a clear error naming the file; none crashes, blocks or fills the memory.
#include "engine/AudioBackend.h"
#include "engine/BoundedFile.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/QuotedText.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using namespace engine;
namespace fs = std::filesystem;

// Each level opens an object and its children array, and the innermost object is empty, so the
// text holds one object more than `levels` and twice `levels` plus one JSON containers. With 1 it
// gives {"name": "n", "children": [{}]}.
std::string NestedTemplate(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text;
}

// Passes if one error contains the text, whatever its place in the list; an empty list gives
// false.
bool Mentions(const std::vector<std::string>& errors, const std::string& what)
{
    for (const auto& e : errors)
        if (e.find(what) != std::string::npos)
            return true;
    return false;
}

TEST(BadInput, DeepTemplatesAreRefusedWithTheirPointer)
{
    // One level below the limit, because the empty innermost object counts too: this makes exactly
    // kMaxDepth objects.
    const auto atLimit = Template::Parse(NestedTemplate(Template::kMaxDepth - 1), "Templates/Deep");
    EXPECT_TRUE(atLimit.value) << (atLimit.errors.empty() ? "" : atLimit.errors.front());

    // With the limit of 64 this is 70 nested objects but just 139 JSON containers, below the JSON
    // reader's own 256, so the error has to come from the template's depth check.
    const auto past = Template::Parse(NestedTemplate(Template::kMaxDepth + 5), "Templates/Deep");
    ASSERT_FALSE(past.value);
    // Six objects lie past the limit, yet one error is expected: the first object too deep ends
    // the descent.
    ASSERT_EQ(past.errors.size(), 1u);
    // rfind with position 0 can match at the start alone, so this tests a prefix.
    EXPECT_EQ(past.errors[0].rfind("Templates/Deep: /children/0/children/0/", 0), 0u) << past.errors[0];
    EXPECT_NE(past.errors[0].find("objects nest deeper than 64 levels"), std::string::npos) << past.errors[0];

    // Far deeper text is refused before a tree is built from it.
    const auto huge = Template::Parse(NestedTemplate(100'000), "Templates/Deeper");
    ASSERT_FALSE(huge.value);
    EXPECT_TRUE(
        Mentions(huge.errors, "Templates/Deeper: invalid JSON in Templates/Deeper at line 1, column "))
        << huge.errors[0];
    EXPECT_TRUE(Mentions(huge.errors, "nested deeper than 256 levels")) << huge.errors[0];
}

// Any error of the JSON library is an error of the file, a number out of range included.
TEST(BadInput, EveryJsonErrorIsReportedWithTheFile)
{
    // In turn: a number too large for a double, a negative one in an array, a text that ends
    // inside an array, and a byte that is not valid UTF-8.
    for (const char* text : {R"({"name": 1e999})", R"([-1e400])", R"({"a": [1, 2)", "[\"\xff\"]"})
    {
        const auto parsed = JsonText::Parse(text, "Database/Json/X.json");
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_EQ(parsed.error.rfind("invalid JSON in Database/Json/X.json", 0), 0u) << parsed.error;
        // Both parsers must word the failure identically, so a caller may switch between them
        // without its messages changing.
        EXPECT_EQ(JsonText::ParseOrdered(text, "Database/Json/X.json").error, parsed.error) << text;

        const auto loaded = Template::Parse(text, "Templates/X");
        EXPECT_FALSE(loaded.value) << text;
        EXPECT_TRUE(Mentions(loaded.errors, "Templates/X: invalid JSON")) << text;
    }
    testing_support::TempDir assets;
    assets.Write("Templates/Big.json", R"({"name": "a", "layer": 1e999})");
    // The root is static state shared with other tests, so it is put back before the results are
    // checked and before the temporary folder goes out of scope.
    const auto previous = Resources::Root();
    Resources::SetRoot(assets.Path());
    const auto json = Resources::LoadJson("Templates/Big");
    Resources::SetRoot(previous);
    EXPECT_EQ(json.status, Resources::Status::Failed);
    // The caller asked for "Templates/Big", but the message names the file with its extension. The
    // colon follows the name directly because an out-of-range number is reported without a line
    // and column.
    EXPECT_EQ(json.message.rfind("invalid JSON in Templates/Big.json: ", 0), 0u) << json.message;
}

// A NUL ends the text for the JSON library, which would take what stands before it for the whole
// file: the text is refused at the NUL instead.
TEST(BadInput, ANulCharacterInJsonIsRefusedWhereItIs)
{
    using namespace std::string_literals;
    // The s suffix keeps the characters after the NUL; a plain literal turned into a string would
    // end there. The NUL stands after a complete document, inside a string on the second line, and
    // alone.
    for (const std::string& text :
         {"{\"report_saves\": false}\0{\"report_saves\": true}"s, "{\"a\": 1,\n \"b\": \"x\0y\"}"s, "\0"s})
    {
        const auto parsed = JsonText::Parse(text, "config.json");
        EXPECT_FALSE(parsed.Ok()) << parsed.value.dump();
        EXPECT_NE(parsed.error.find("invalid JSON in config.json at line"), std::string::npos)
            << parsed.error;
        // Bytes count from 1 over the whole text, not per line. The first text has 23 characters
        // before its NUL, so it reports byte 24; the text that is just a NUL reports byte 1.
        EXPECT_NE(parsed.error.find("(byte " + std::to_string(text.find('\0') + 1) + "): a NUL character"),
                  std::string::npos)
            << parsed.error;
        EXPECT_EQ(JsonText::ParseOrdered(text, "config.json").error, parsed.error);
    }
}

// Texts are read without the whitespace between their tokens; spaces inside strings stay, and
// tokens that only whitespace parts are still two tokens, refused where they stand in the file.
TEST(BadInput, WhitespaceBetweenTokensNeverJoinsThem)
{
    // The strings hold what could mislead a whitespace filter: an escaped quote that does not end
    // its string, an escaped backslash whose following quote does, and brackets inside quotes. The
    // library's reading of the untouched text is the reference.
    for (const char* text : {"{ \"a b\" :\r\n\t\" x\\t y \" , \"c\\\" d\" : [ 1 , -2.5e3 , true , null ] }",
                             "[\"\\\\\", \"]\" ,\"{\"]", "  \n 7 \n"})
    {
        const auto parsed = JsonText::Parse(text, "x.json");
        ASSERT_TRUE(parsed.Ok()) << text << ": " << parsed.error;
        EXPECT_EQ(parsed.value, nlohmann::json::parse(text)) << text;
    }
    struct Refused
    {
        const char* text;
        const char* at;
    };
    // Joined tokens would turn "[1\n  2]" into [12] and "[- 1]" into [-1]. The column is that of
    // the last character read: in "[true\tfalse]" the second word spans columns 7 to 11, so 11 is
    // reported, while "[- 1]" fails at the space in column 3.
    for (const Refused& r : {Refused{"[1\n  2]", "at line 2, column 3"}, Refused{"[true\tfalse]", "column 11"},
                             Refused{"{\"a\": 1\n\n \"b\": 2}", "at line 3, column 4"},
                             Refused{"[1 2", "column 4"}, Refused{"[- 1]", "column 3"}})
    {
        const auto parsed = JsonText::Parse(r.text, "x.json");
        EXPECT_FALSE(parsed.Ok()) << r.text << " read as " << parsed.value.dump();
        EXPECT_NE(parsed.error.find(r.at), std::string::npos) << r.text << ": " << parsed.error;
    }
}

// Stored documents keep their keys in order and are bounded in depth like every other document.
TEST(BadInput, OrderedDocumentsKeepTheirOrderAndTheDepthLimit)
{
    // Both levels have their keys out of alphabetical order, so a parser that sorts keys would
    // change the dumped text.
    const auto ordered = JsonText::ParseOrdered(R"({"b": 1, "a": {"d": 2, "c": 3}})", "store/doc");
    ASSERT_TRUE(ordered.Ok()) << ordered.error;
    EXPECT_EQ(ordered.value.dump(), R"({"b":1,"a":{"d":2,"c":3}})");

    // One bracket pair past the limit, and balanced, so depth is the sole reason to refuse it.
    const std::string deep =
        std::string(JsonText::kMaxDepth + 1, '[') + std::string(JsonText::kMaxDepth + 1, ']');
    const auto refused = JsonText::ParseOrdered(deep, "store/doc");
    EXPECT_TRUE(refused.value.is_null());
    EXPECT_NE(refused.error.find("nested deeper than 256 levels"), std::string::npos) << refused.error;
}

// Only regular files are read, and only up to a size: no FIFO blocks, no /dev/zero fills the memory.
TEST(BadInput, PreferencesThatAreNotAFileAreMovedAsideAtOnce)
{
    testing_support::TempDir folder;
    std::vector<std::string> warnings;
    auto previousSink = Log::SetSink([&](Log::Level, std::string_view m) { warnings.emplace_back(m); });
    const fs::path file = folder.Path() / PlayerPrefs::kFileName;
    // The second pass also proves the move: mkfifo fails if the symlink of the first pass still
    // has the name.
    for (int kind = 0; kind < 2; ++kind)
    {
        warnings.clear();
        // Reading /dev/zero never reaches an end, and opening a FIFO for reading normally waits
        // for a writer.
        if (kind == 0)
            fs::create_symlink("/dev/zero", file);
        else
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        EXPECT_FALSE(PlayerPrefs::Open(folder.Path()));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("not a regular file"), std::string::npos) << warnings[0];
        // symlink_status looks at the link itself; following it would find /dev/zero, which exists
        // wherever the link went.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    }
    Log::SetSink(std::move(previousSink));
    PlayerPrefs::Reset();

    std::string reason;
    const fs::path big = folder.Write("big", std::string(2000, 'x'));
    // The limit is inclusive: 2000 bytes are refused at 1999 and read at 2000.
    EXPECT_FALSE(BoundedFile::Read(big, 1999, reason));
    EXPECT_NE(reason.find("2000 bytes, more than the 1999 allowed"), std::string::npos) << reason;
    EXPECT_EQ(BoundedFile::Read(big, 2000, reason)->size(), 2000u);
}

// Every way into a file refuses a device or a FIFO at once, and reads nothing from it.
TEST(BadInput, EveryWayIntoAFileRefusesWhatIsNotARegularFile)
{
    testing_support::TempDir folder;
    const fs::path zero = folder.Path() / "zero";
    fs::create_symlink("/dev/zero", zero);
    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    using Way = std::function<bool(const fs::path&, std::string&)>;
    // The lambdas bring functions with different results to one shape: true for success, with the
    // reason in the second argument. ReadHead belongs here although 24 bytes of /dev/zero would be
    // quick to read, and Append because writing can reach a device or wait on a FIFO as well.
    const std::pair<const char*, Way> ways[] = {
        {"Read",
         [](const fs::path& f, std::string& r) { return BoundedFile::Read(f, 1 << 20, r).has_value(); }},
        {"ReadIfPresent", [](const fs::path& f, std::string& r)
         { return BoundedFile::ReadIfPresent(f, 1 << 20, r).has_value(); }},
        {"ReadHead",
         [](const fs::path& f, std::string& r) { return BoundedFile::ReadHead(f, 24, r).has_value(); }},
        {"Stream",
         [](const fs::path& f, std::string& r)
         {
             return BoundedFile::Stream(
                 f, 1 << 20, [](std::string_view) { return true; }, r);
         }},
        {"Open",
         [](const fs::path& f, std::string& r) { return BoundedFile::Open(f, 1 << 20, r) != nullptr; }},
        {"Append", [](const fs::path& f, std::string& r) { return BoundedFile::Append(f, "line\n", r); }},
    };
    for (const auto& [name, way] : ways)
        for (const fs::path& file : {zero, fifo})
        {
            // A fresh string for each call, so a reason left by an earlier one cannot satisfy the
            // check.
            std::string reason;
            EXPECT_FALSE(way(file, reason)) << name << " " << file;
            EXPECT_EQ(reason, "not a regular file") << name << " " << file;
        }

    std::string reason;
    // An absent file gives no value either way; the reason tells the two functions apart, empty
    // here and filled by Read below.
    EXPECT_FALSE(BoundedFile::ReadIfPresent(folder.Path() / "absent", 10, reason));
    EXPECT_EQ(reason, "") << "a missing file is no error here";
    EXPECT_FALSE(BoundedFile::Read(folder.Path() / "absent", 10, reason));
    EXPECT_NE(reason, "");
    const fs::path log = folder.Path() / "log";
    // The first call creates the file and the second adds to its end.
    ASSERT_TRUE(BoundedFile::Append(log, "one\n", reason)) << reason;
    ASSERT_TRUE(BoundedFile::Append(log, "two\n", reason)) << reason;
    // ReadHead cuts at its count instead of refusing a longer file as Read does, and a count
    // beyond the end gives the whole file.
    EXPECT_EQ(BoundedFile::ReadHead(log, 6, reason), "one\ntw");
    EXPECT_EQ(BoundedFile::ReadHead(log, 100, reason), "one\ntwo\n");
}

TEST(BadInput, TheNullAudioBackendKeepsABoundedLog)
{
    NullAudioBackend audio(0.5);
    // Far more clips than the log may hold, each started 0.1 after the one before.
    for (int i = 0; i < 5000; ++i)
    {
        audio.Play({"Sound/" + std::to_string(i)});
        audio.Advance(0.1);
    }
    EXPECT_EQ(audio.played().size(), NullAudioBackend::kLogLimit);
    EXPECT_EQ(audio.played().back().clip, "Sound/4999");
    // The oldest entries go first, so the log holds the clips from 5000 - kLogLimit up to 4999.
    EXPECT_EQ(audio.played().front().clip, "Sound/" + std::to_string(5000 - NullAudioBackend::kLogLimit));
    // Clips that ended are forgotten too.
    EXPECT_LE(audio.playingCount(), 6u);
}

TEST(BadInput, QuotedTextIsShortAndHoldsNoControlCharacters)
{
    struct Case
    {
        std::string text;
        std::string shown;
    };
    // Control characters become visible escapes, including DEL and U+009B, which takes two bytes
    // in UTF-8, while the é beside it stays. Text is cut at 80 bytes with its full size added: in
    // the last case é fills bytes 80 and 81, so 79 are kept of 79 + 2 + 20 = 101.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1b]0;title\x07\x1b[2J\x7f", "\\x1B]0;title\\x07\\x1B[2J\\x7F"},
        {"\xc2\x9b"
         "2J \xc3\xa9",
         "\\u009B2J \xc3\xa9"},
        {std::string(100, 'a'), std::string(80, 'a') + "... (100 bytes)"},
        // The cut falls before a character that would be split.
        {std::string(79, 'a') + "\xc3\xa9" + std::string(20, 'b'), std::string(79, 'a') + "... (101 bytes)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuotedText::Of(c.text), c.shown);
    // With true, line breaks stay as they are while other control characters are still escaped.
    EXPECT_EQ(QuotedText::Escape("line\nnext\x1b", true), "line\nnext\\x1B");
}

} // namespace
